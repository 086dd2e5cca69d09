// The copyright holder's name, a build-time setting. The program carries it
// only scrambled and puts it together at start-up.
#pragma once

#include "platform/machine/CountedString.h"

namespace shell {

platform::String AssembleHolderName();

}  // namespace shell
