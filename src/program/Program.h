// The state that the whole program shares for one run. One Program lives
// from the start-up to the exit (or for one test scenario); it is passed down
// to the modules that need it. A function that needs less takes the narrower
// piece: the toolkit, the settings, the machine.
#pragma once

#include <string>

#include "platform/machine/CountedString.h"
#include "platform/machine/OsDetect.h"
#include "program/Captions.h"
#include "program/Settings.h"
#include "ui/Toolkit.h"

namespace program {

struct Program : ui::Toolkit {
  using ui::Toolkit::Toolkit;

  platform::PlatformInfo PlatformInfo;
  platform::String HolderName;
  program::Captions Captions;

  // The settings in force, refilled from PALIMEX.CFG around the configuration.
  Settings CurrentConfig;

  // The journal's lines of trainings that could not be written yet (another
  // PC kept the journal locked): written at the next chance, never dropped
  // while the program runs.
  std::string UnwrittenJournal;
};

}  // namespace program
