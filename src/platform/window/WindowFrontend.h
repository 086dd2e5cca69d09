// The window frontend: the machine as a VGA text screen in an SDL window,
// with its keyboard, mouse and speaker. Nothing of SDL shows here.
#pragma once

#include <memory>

#include "platform/Frontend.h"

namespace platform::window {

// A window frontend when a display can be opened (DISPLAY or WAYLAND_DISPLAY
// is set and SDL's video starts), else nothing. The window itself opens when
// the program first waits for input, so the usage text of "/?" opens none.
std::unique_ptr<Frontend> OpenWindowFrontend();

}  // namespace platform::window
