// The host's time of day, as the real frontends give it to the machine.
#pragma once

#include <cstdint>

namespace platform {

// Local time of day, in hundredths of a second since midnight.
std::uint32_t LocalHundredthsSinceMidnight();

}  // namespace platform
