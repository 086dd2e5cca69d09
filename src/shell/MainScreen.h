// The main screen: title bar, wallpaper bands, logo, version and copyright
// line, and the five buttons of the main menu.
#pragma once

#include <array>

#include "program/Program.h"
#include "ui/Button.h"
#include "ui/ButtonGroup.h"

namespace shell {

using program::Program;

// The main menu's five buttons live for the whole run; the group that refers
// to them is filled each time the main screen is drawn.
struct MainMenu {
  std::array<ui::BoxButton, 5> Buttons;
  ui::ButtonGroup Group;
};

// Draws the whole screen, builds the five buttons and fills the menu's group.
void DrawMainScreen(Program& program, MainMenu& menu);

}  // namespace shell
