/*
 * Puts a handler in front of Xlib's that drops a refused focus request and forwards other errors.
 */
#include "platform/window/X11Errors.h"

#include <X11/Xlib.h>
#include <X11/Xproto.h>

namespace platform::window {

namespace {

XErrorHandler g_previous_handler = nullptr;

int HandleError(Display* display, XErrorEvent* error) {
  if (error->error_code == BadMatch && error->request_code == X_SetInputFocus) return 0;
  return g_previous_handler ? g_previous_handler(display, error) : 0;
}

}  // namespace

void LetRefusedFocusPass() {
  const XErrorHandler previous = XSetErrorHandler(HandleError);
  // A second call gets HandleError back; storing it would make the handler call itself endlessly.
  if (previous != HandleError) g_previous_handler = previous;
}

}  // namespace platform::window
