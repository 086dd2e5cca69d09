/*
 * Reads the system's real-time clock and breaks it down in the local time zone through
 * localtime_r, which fills the caller's own struct instead of a shared static one.
 */
#include "platform/host/HostClock.h"

#include <ctime>

namespace platform {

std::uint32_t LocalHundredthsSinceMidnight() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  tm local{};
  localtime_r(&now.tv_sec, &local);
  const auto seconds =
      static_cast<std::uint32_t>(local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec);
  // Rounded down to whole hundredths: 00:01:02 and 345,000,000 ns give 62 * 100 + 34 = 6234.
  return seconds * 100 + static_cast<std::uint32_t>(now.tv_nsec / 10'000'000);
}

std::tm LocalDateAndTime() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

std::tm LocalTimeOf(std::time_t when) {
  std::tm local{};
  localtime_r(&when, &local);
  return local;
}

// Seconds east of UTC, daylight saving included: 7200 at UTC+2.
std::int32_t LocalUtcOffsetSeconds() {
  return static_cast<std::int32_t>(LocalDateAndTime().tm_gmtoff);
}

std::uint32_t NanosecondsIntoSecond() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  return static_cast<std::uint32_t>(now.tv_nsec);
}

}  // namespace platform
