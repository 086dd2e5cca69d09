// A disk that takes no more bytes, for as long as the object lives: the
// process may not grow any file, so every write fails as it would on a full
// disk. A nearly full disk lets files grow to `room_bytes`: a write that
// crosses that size is cut short there, then fails, as on a disk that fills
// up in the middle of it. Linux makes it with the kernel's file-size limit
// (its signal ignored); Windows has no such limit (Possible() says so, and
// the test skips).
#pragma once

#include <cstdint>

namespace palimex::testing {

class FullDisk {
 public:
  static bool Possible();

  explicit FullDisk(std::uint64_t room_bytes = 0);
  ~FullDisk();
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

 private:
  std::uint64_t saved_limit_ = 0;
  std::uint64_t saved_maximum_ = 0;
  void (*saved_handler_)(int) = nullptr;
};

}  // namespace palimex::testing
