#include "platform/window/DisplayLink.h"

#include <csignal>

#include "platform/window/X11Errors.h"

// Last: X11's macros clash with names above.
#include <SDL_syswm.h>
#include <wayland-client-core.h>

namespace platform::window {

void DisplayLink::Prepare() {
  LetRefusedFocusPass();
}

void DisplayLink::Attach(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info)) return;
  switch (info.subsystem) {
    case SDL_SYSWM_X11:
      connection_ = ConnectionNumber(info.info.x11.display);
      x11_display_ = info.info.x11.display;
      break;
    case SDL_SYSWM_WAYLAND: connection_ = wl_display_get_fd(info.info.wl.display); break;
    default: break;
  }
}

// On X11 that queue is looked at; elsewhere SDL's queues are pumped.
bool DisplayLink::EventsQueuedWhileDrawing() const {
  return x11_display_ == nullptr ||
         XEventsQueued(static_cast<Display*>(x11_display_), QueuedAlready) > 0;
}

void CatchCloseRequests(void (*note)(int)) {
  struct sigaction close_action {};
  sigemptyset(&close_action.sa_mask);
  close_action.sa_flags = SA_RESTART;  // Xlib takes an interrupted read for a lost display
  close_action.sa_handler = note;
  for (const int signal_number : {SIGTERM, SIGINT})
    sigaction(signal_number, &close_action, nullptr);
}

}  // namespace platform::window
