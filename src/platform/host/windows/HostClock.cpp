/*
 * Reads the host's local date, time and zone offset from the Win32 clock calls. Each function that
 * asks for the present takes its own reading, so two calls may straddle a second or midnight.
 */
#include "platform/host/HostClock.h"

#include "platform/host/windows/Wide.h"

namespace platform {

// The system's local time, to the millisecond, as DOS itself asked it.
std::uint32_t LocalHundredthsSinceMidnight() {
  SYSTEMTIME now{};
  GetLocalTime(&now);
  const std::uint32_t seconds = now.wHour * 3600u + now.wMinute * 60u + now.wSecond;
  return seconds * 100 + now.wMilliseconds / 10u;
}

std::tm LocalDateAndTime() {
  SYSTEMTIME now{};
  GetLocalTime(&now);
  std::tm local{};
  local.tm_year = now.wYear - 1900;
  local.tm_mon = now.wMonth - 1;
  local.tm_mday = now.wDay;
  local.tm_wday = now.wDayOfWeek;
  local.tm_hour = now.wHour;
  local.tm_min = now.wMinute;
  local.tm_sec = now.wSecond;
  // Minus one leaves it to mktime to find whether summer time holds; tm_yday is not filled and
  // stays 0.
  local.tm_isdst = -1;
  return local;
}

std::tm LocalTimeOf(std::time_t when) {
  std::tm local{};
  localtime_s(&local, &when);
  return local;
}

// The zone's bias is minutes behind UTC, summer time included.
std::int32_t LocalUtcOffsetSeconds() {
  TIME_ZONE_INFORMATION zone{};
  const DWORD kind = GetTimeZoneInformation(&zone);
  LONG bias = zone.Bias;
  if (kind == TIME_ZONE_ID_DAYLIGHT) bias += zone.DaylightBias;
  if (kind == TIME_ZONE_ID_STANDARD) bias += zone.StandardBias;
  // A bias of -60 with a daylight bias of -60 gives 7200, two hours east of UTC.
  return static_cast<std::int32_t>(-bias * 60);
}

std::uint32_t NanosecondsIntoSecond() {
  SYSTEMTIME now{};
  GetLocalTime(&now);
  return now.wMilliseconds * 1'000'000u;
}

}  // namespace platform
