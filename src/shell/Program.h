// Everything the program keeps for one run: the toolkit's state, the shell's
// own state and the settings read by the modules. One Program lives from the
// start-up to the exit (or for one test scenario); it is passed down to every
// part of the program that needs it.
#pragma once

#include <array>
#include <cstdint>

#include "config/Settings.h"
#include "platform/CountedString.h"
#include "platform/OsDetect.h"
#include "shell/Captions.h"
#include "ui/Button.h"
#include "ui/ButtonGroup.h"
#include "ui/Toolkit.h"

namespace shell {

struct Program : ui::Toolkit {
  using ui::Toolkit::Toolkit;

  platform::PlatformInfo PlatformInfo;
  platform::String HolderName;
  shell::Captions Captions;

  // The five main-menu buttons live for the whole run; the group that refers
  // to them is filled each time the main screen is drawn.
  std::array<ui::BoxButton, 5> MainMenuButtons;
  ui::ButtonGroup MainMenuGroup;
  std::uint16_t MainMenuCommand = 0;

  // The settings in force, refilled from PALIMEX.CFG around the configuration.
  config::Settings CurrentConfig;
};

}  // namespace shell
