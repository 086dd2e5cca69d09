#include "platform/window/DisplayLink.h"

#include <windows.h>

#include <csignal>

namespace platform::window {

namespace {

void (*g_note)(int) = nullptr;

BOOL WINAPI NoteConsoleEvent(DWORD event) {
  if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT && event != CTRL_CLOSE_EVENT) return FALSE;
  g_note(SIGINT);
  return TRUE;
}

}  // namespace

void DisplayLink::Prepare() {}

// Windows gives no connection to wait on: SDL's wait is the one. A console
// that Windows opened for this program alone (started from the Start menu)
// is let go once the window is there, so that it does not stand beside it.
void DisplayLink::Attach(SDL_Window*) {
  DWORD process = 0;
  if (GetConsoleProcessList(&process, 1) == 1) FreeConsole();
}

bool DisplayLink::EventsQueuedWhileDrawing() const {
  return true;
}

void CatchCloseRequests(void (*note)(int)) {
  g_note = note;
  SetConsoleCtrlHandler(NoteConsoleEvent, TRUE);
}

}  // namespace platform::window
