// UTF-8 to and from the UTF-16 of the Windows API, and the few handles and
// tokens that the Windows side of the host room shares.
#pragma once

#include <windows.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace platform::windows {

std::wstring WideOf(std::string_view utf8);
std::string Utf8OfWide(std::wstring_view wide);

// The Windows handle of a C library descriptor.
HANDLE HandleOf(int fd);

// Closes a handle when it goes out of scope.
class ScopedHandle {
 public:
  explicit ScopedHandle(HANDLE handle) : handle_(handle) {}
  ~ScopedHandle() {
    if (IsValid()) CloseHandle(handle_);
  }
  ScopedHandle(const ScopedHandle&) = delete;
  ScopedHandle& operator=(const ScopedHandle&) = delete;
  HANDLE Get() const { return handle_; }
  bool IsValid() const { return handle_ != nullptr && handle_ != INVALID_HANDLE_VALUE; }

 private:
  HANDLE handle_;
};

// A file or folder opened for its attributes alone, sharing everything,
// its link followed or not.
HANDLE OpenForAttributes(const std::filesystem::path& path, bool follow_link);

// Whether this process's user may do `access` (FILE_WRITE_DATA, FILE_ADD_FILE...)
// to the file or folder, as its access control list says.
bool MayAccess(const std::filesystem::path& path, DWORD access);

}  // namespace platform::windows
