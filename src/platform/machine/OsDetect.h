// Which DOS the program runs on, and whether a Windows of version 4 or later
// hosts it: the one thing that follows from it is whether long file names
// are available.
#pragma once

#include <cstdint>

#include "platform/machine/Machine.h"

namespace platform {

struct PlatformInfo {
  std::uint8_t DosMajor = 0;
  std::uint8_t DosMinor = 0;
  std::uint8_t WinMajor = 0;
  std::uint8_t WinMinor = 0;
  bool LongNamesAvailable = false;
};

// Silent: an unsupported query gives version 0.0.
PlatformInfo DetectPlatform(Machine& machine);

}  // namespace platform
