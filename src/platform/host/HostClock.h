// The host's time of day, as the real frontends give it to the machine.
#pragma once

#include <cstdint>
#include <ctime>

namespace platform {

// Local time of day, in hundredths of a second since midnight.
std::uint32_t LocalHundredthsSinceMidnight();
// How far the time of day is into its second, in nanoseconds.
std::uint32_t NanosecondsIntoSecond();

// The local date and time, to the second.
std::tm LocalDateAndTime();
// The local date and time of the moment `when`.
std::tm LocalTimeOf(std::time_t when);
// How far the local time is ahead of UTC now, in seconds.
std::int32_t LocalUtcOffsetSeconds();

}  // namespace platform
