/*
 * Imitates a full disk through the process's file size limit: the constructor lowers the soft
 * limit to room_bytes and ignores SIGXFSZ, so that a write past it fails instead of ending the
 * process, and the destructor restores both.
 */
#include "support/FullDisk.h"

#include <sys/resource.h>

#include <csignal>

namespace palimex::testing {

bool FullDisk::Possible() {
  return true;
}

FullDisk::FullDisk(std::uint64_t room_bytes) {
  rlimit saved{};
  ::getrlimit(RLIMIT_FSIZE, &saved);
  saved_limit_ = saved.rlim_cur;
  saved_maximum_ = saved.rlim_max;
  saved_handler_ = std::signal(SIGXFSZ, SIG_IGN);
  rlimit none = saved;
  none.rlim_cur = room_bytes;
  ::setrlimit(RLIMIT_FSIZE, &none);
}

FullDisk::~FullDisk() {
  const rlimit saved{saved_limit_, saved_maximum_};
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, saved_handler_);
}

}  // namespace palimex::testing
