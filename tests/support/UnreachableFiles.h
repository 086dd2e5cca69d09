// Names of a working directory that lead to no usable file, as a school's
// shared folders can hold them: a loop of links, and a file in a folder that
// cannot be read, which the program must refuse whoever runs it (the kernel
// lets root read any folder).
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "support/Scenario.h"

namespace palimex::testing {

// `name` in `dir`, a link to itself.
inline void MakeLinkLoop(const std::filesystem::path& dir, std::string_view name) {
  std::filesystem::create_symlink(std::string(name), dir / name);
}

// A folder without any permission bit, holding one file. Its bits come back
// with Unlock or at the end, so that any user can read what it kept and
// remove it.
class LockedFolder {
 public:
  LockedFolder(std::filesystem::path folder, std::string_view name, std::string_view bytes)
      : folder_(std::move(folder)), file_(folder_ / name) {
    std::filesystem::create_directory(folder_);
    WriteBytes(file_, bytes);
    std::filesystem::permissions(folder_, std::filesystem::perms::none);
  }
  ~LockedFolder() { Unlock(); }
  LockedFolder(const LockedFolder&) = delete;
  LockedFolder& operator=(const LockedFolder&) = delete;

  void Unlock() {
    std::error_code ignored;
    std::filesystem::permissions(folder_, std::filesystem::perms::owner_all, ignored);
  }
  const std::filesystem::path& File() const { return file_; }

 private:
  std::filesystem::path folder_;
  std::filesystem::path file_;
};

}  // namespace palimex::testing
