// The main screen: title bar, wallpaper bands, logo, version and copyright
// line, and the five buttons of the main menu.
#pragma once

#include "shell/Program.h"

namespace shell {

// Draws the whole screen, builds the five buttons and fills MainMenuGroup.
void DrawMainScreen(Program& p);

}  // namespace shell
