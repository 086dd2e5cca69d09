// The wait of a real frontend on its input: a terminal, or the display's
// connection. An epoll set made once, so that a wait is one system call
// with nothing to set up or take down each time (a poll() of a socket adds
// and removes itself from the socket's wait queue on every call).
#pragma once

namespace platform {

class InputWait {
 public:
  explicit InputWait(int fd);
  ~InputWait();
  InputWait(const InputWait&) = delete;
  InputWait& operator=(const InputWait&) = delete;

  // True when input is there, at once or within `timeout_ms` (0 only looks).
  bool Wait(int timeout_ms);

 private:
  int epoll_fd_;
};

}  // namespace platform
