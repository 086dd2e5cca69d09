// A disk that takes no more bytes, for as long as the object lives: the
// process may not grow any file (the kernel's file-size limit set to 0, its
// signal ignored), so every write fails as it would on a full disk. A
// nearly full disk lets files grow to `room_bytes`: a write that crosses
// that size is cut short there, then fails, as on a disk that fills up in
// the middle of it.
#pragma once

#include <sys/resource.h>

#include <csignal>

namespace palimex::testing {

class FullDisk {
 public:
  explicit FullDisk(rlim_t room_bytes = 0) {
    ::getrlimit(RLIMIT_FSIZE, &saved_limit_);
    saved_handler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit none = saved_limit_;
    none.rlim_cur = room_bytes;
    ::setrlimit(RLIMIT_FSIZE, &none);
  }
  ~FullDisk() {
    ::setrlimit(RLIMIT_FSIZE, &saved_limit_);
    std::signal(SIGXFSZ, saved_handler_);
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

 private:
  rlimit saved_limit_{};
  void (*saved_handler_)(int) = SIG_DFL;
};

}  // namespace palimex::testing
