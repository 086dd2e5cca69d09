// The window frontend: the machine as a VGA text screen in an SDL window,
// with its keyboard, mouse and speaker. Nothing of SDL shows here.
#pragma once

#include <memory>

#include "platform/machine/Frontend.h"

namespace platform::window {

// A window frontend when a display can be opened (DISPLAY or WAYLAND_DISPLAY
// is set, the window module beside the program loads and SDL's video starts),
// else nothing. The window itself opens when the program first waits for
// input, so the usage text of "/?" opens none.
//
// SDL and the libraries it brings are in the window module alone, so that
// the program in a terminal never loads them (they would double its memory).
std::unique_ptr<Frontend> OpenWindowFrontend();

// The module's file name, next to the program's own file.
inline constexpr const char* kWindowModuleName = "palimex-window.so";

}  // namespace platform::window
