// The time of day as the PC's clock gives it, in hundredths of a second
// since midnight, and the durations between two readings of it: a reading
// after midnight starts again from 0, so a duration that runs past it wraps.
#pragma once

#include <cstdint>

namespace platform {

inline constexpr std::int32_t kHundredthsPerSecond = 100;
inline constexpr std::int32_t kHundredthsPerMinute = 60 * kHundredthsPerSecond;
inline constexpr std::int32_t kHundredthsPerHour = 60 * kHundredthsPerMinute;
inline constexpr std::int32_t kSecondsPerDay = 86'400;
inline constexpr std::int32_t kHundredthsPerDay = kSecondsPerDay * kHundredthsPerSecond;

constexpr std::int32_t SecondsBetween(std::int32_t earlier, std::int32_t later) {
  const std::int32_t seconds = later - earlier;
  return seconds < 0 ? seconds + kSecondsPerDay : seconds;
}
constexpr std::int32_t HundredthsBetween(std::int32_t earlier, std::int32_t later) {
  const std::int32_t hundredths = later - earlier;
  return hundredths < 0 ? hundredths + kHundredthsPerDay : hundredths;
}

}  // namespace platform
