// What the window knows of the display beneath SDL, which differs from one
// system to the next: on Linux the connection to X11 or Wayland, which a
// wait can watch, and Xlib's queue; on Windows nothing beyond SDL's own
// wait. And how a request to close reaches the window from outside it.
#pragma once

#include <SDL.h>

#include <optional>

namespace platform::window {

class DisplayLink {
 public:
  // Before SDL starts (see X11Errors.h).
  static void Prepare();
  // Once the window is made.
  void Attach(SDL_Window* window);
  // The descriptor of the connection to the display, which a wait for its
  // events can watch; none where SDL's own wait is the one to use.
  std::optional<int> Connection() const { return connection_; }
  // Drawing waits for the display's answer, and the events that came before
  // it wait in Xlib's queue, where a wait on the connection cannot see them:
  // true when some may be waiting there or in SDL's queues.
  bool EventsQueuedWhileDrawing() const;

 private:
  std::optional<int> connection_;
  void* x11_display_ = nullptr;
};

// Calls `note` when the system asks the program to close from outside the
// window: SIGTERM and SIGINT on Linux, the console's Ctrl+C, Ctrl+Break and
// close on Windows.
void CatchCloseRequests(void (*note)(int));

}  // namespace platform::window
