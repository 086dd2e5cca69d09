// Folders that are mounts, as a school's share is, made on one machine with
// FUSE: bindfs shows a folder again at another place, and keeps the locks
// taken through each mount to that mount (as two PCs on a share that passes
// no lock), or with lock forwarding hands every lock to the folder as its
// daemon's own (as a share that takes every PC's lock for one owner's).
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace palimex::testing {

// Why no FUSE mount can be made here (no /dev/fuse, no bindfs, a trial
// mount refused), or nothing when one can.
std::optional<std::string> FuseUnavailable();

enum class LockForwarding { Off, On };

// `source` mounted at a fresh folder for as long as the object lives.
class BindfsMount {
 public:
  BindfsMount(const std::filesystem::path& source, LockForwarding forwarding);
  ~BindfsMount();
  BindfsMount(const BindfsMount&) = delete;
  BindfsMount& operator=(const BindfsMount&) = delete;

  bool Mounted() const { return mounted_; }
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
  bool mounted_ = false;
};

}  // namespace palimex::testing
