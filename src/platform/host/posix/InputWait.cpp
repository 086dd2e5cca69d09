/*
 * Waits a limited time for input on one descriptor, and lets a signal handler end the wait early.
 * An InputWait owns an epoll set that watches its descriptor and the read end of one pipe shared
 * by the whole process. WakeInputWaits writes a byte into that pipe; Wait drains it and reports
 * only whether the descriptor itself was ready.
 */
#include "platform/host/InputWait.h"

#include <fcntl.h>
#include <sys/epoll.h>
#include <unistd.h>

#include <array>
#include <csignal>

namespace platform {

namespace {

// The process's wake: a pipe that a signal handler writes a byte into and a
// wait drains, made with the first wait, before any handler can need it.
volatile std::sig_atomic_t g_wake_read = -1;
volatile std::sig_atomic_t g_wake_write = -1;

void MakeWakePipe() {
  if (g_wake_read >= 0) return;
  std::array<int, 2> fds{};
  // Non-blocking at both ends: the drain loop ends at an empty pipe, and a handler cannot hang on
  // a full one.
  if (pipe2(fds.data(), O_CLOEXEC | O_NONBLOCK) != 0) return;
  g_wake_write = fds[1];
  g_wake_read = fds[0];
}

void Watch(int epoll_fd, int fd) {
  epoll_event watched{};
  watched.events = EPOLLIN;
  watched.data.fd = fd;
  epoll_ctl(epoll_fd, EPOLL_CTL_ADD, fd, &watched);
}

}  // namespace

InputWait::InputWait(int fd) : waited_(epoll_create1(EPOLL_CLOEXEC)) {
  Watch(static_cast<int>(waited_), fd);
  MakeWakePipe();
  if (g_wake_read >= 0) Watch(static_cast<int>(waited_), g_wake_read);
}

InputWait::~InputWait() {
  if (waited_ >= 0) close(static_cast<int>(waited_));
}

bool InputWait::Wait(std::chrono::microseconds timeout) {
  std::array<epoll_event, 2> ready{};
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(timeout);
  const timespec length{seconds.count(), std::chrono::nanoseconds(timeout - seconds).count()};
  const int count = epoll_pwait2(static_cast<int>(waited_), ready.data(),
                                 static_cast<int>(ready.size()), &length, nullptr);
  bool input = false;
  // A timeout gives a count of 0 and an error -1; both skip the loop and answer false.
  for (int i = 0; i < count; ++i) {
    if (ready[static_cast<std::size_t>(i)].data.fd != g_wake_read) {
      input = true;
      continue;
    }
    std::array<char, 64> drained;
    while (read(g_wake_read, drained.data(), drained.size()) > 0) {
    }
  }
  return input;
}

void WakeInputWaits() {
  const int fd = g_wake_write;
  if (fd < 0) return;
  const char byte = 1;
  // A full pipe may drop this byte: those already in it end the wait.
  [[maybe_unused]] const ssize_t written = write(fd, &byte, 1);
}

}  // namespace platform
