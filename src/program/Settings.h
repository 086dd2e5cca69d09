// The settings in force for the run, read by the modules.
#pragma once

#include "platform/machine/CountedString.h"

namespace program {

struct Settings {
  // A file of the working directory; the name is never followed elsewhere.
  platform::CountedString<12> PhraseFile = "PROVERBE.PLX";
  double Speed = 2.0;  // letters per second
  // Empty: no password is asked. Kept in the clear, as the shared file holds
  // it: never shown, printed or logged.
  platform::String Password;
};

}  // namespace program
