/*
 * Registers one descriptor with a level-triggered epoll set in the constructor, so input that is
 * left unread makes the next Wait return true at once again.
 */
#include "platform/InputWait.h"

#include <sys/epoll.h>
#include <unistd.h>

namespace platform {

InputWait::InputWait(int fd) : epoll_fd_(epoll_create1(EPOLL_CLOEXEC)) {
  epoll_event watched{};
  watched.events = EPOLLIN;
  watched.data.fd = fd;
  epoll_ctl(epoll_fd_, EPOLL_CTL_ADD, fd, &watched);
}

InputWait::~InputWait() {
  if (epoll_fd_ >= 0) close(epoll_fd_);
}

bool InputWait::Wait(int timeout_ms) {
  epoll_event ready{};
  return epoll_wait(epoll_fd_, &ready, 1, timeout_ms) > 0;
}

}  // namespace platform
