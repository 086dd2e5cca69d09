// The wait of a real frontend on its input: a terminal, or the display's
// connection. On Linux an epoll set made once, so that a wait is one system
// call with nothing to set up or take down each time (a poll() of a socket
// adds and removes itself from the socket's wait queue on every call); on
// Windows a wait on the console's input handle.
#pragma once

#include <chrono>
#include <cstdint>

namespace platform {

class InputWait {
 public:
  explicit InputWait(int fd);
  ~InputWait();
  InputWait(const InputWait&) = delete;
  InputWait& operator=(const InputWait&) = delete;

  // True when input is there, at once or within `timeout` (0 only looks),
  // to the microsecond. A signal that the frontend notes ends the wait too,
  // with false.
  bool Wait(std::chrono::microseconds timeout);

 private:
  // The epoll set (Linux), or the handle waited on (Windows).
  std::intptr_t waited_;
};

// Ends the waits at once, from a signal handler (async-signal-safe): a
// signal reaches whichever thread it likes, and one that comes just before
// a wait would otherwise be seen only at its end.
void WakeInputWaits();

}  // namespace platform
