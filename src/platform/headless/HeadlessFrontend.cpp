/*
 * Runs the machine on a virtual clock that polls and delays push forward, so the time of day, the
 * date and the tone lengths do not depend on the host's speed. All three are worked out from the
 * same elapsed milliseconds. A wait outside the machine sleeps in real time and leaves that clock
 * alone.
 */
#include "platform/headless/HeadlessFrontend.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <thread>

#include "platform/machine/Cp437.h"
#include "platform/machine/TimeOfDay.h"

namespace platform {

namespace {}

void HeadlessFrontend::Step(Machine& machine, std::uint32_t ms) {
  elapsed_ms_ += ms;
  // Called after the clock has moved, so the observer already sees the new time.
  if (observer_) observer_(machine);
}

void HeadlessFrontend::Poll(Machine& machine, PollKind /*kind*/) {
  Step(machine, kPollQuantumMs);
}

void HeadlessFrontend::Delay(Machine& machine, std::uint32_t delay_ms) {
  // One millisecond at a time, so that scripted events land inside the delay.
  for (std::uint32_t i = 0; i < delay_ms; ++i) Step(machine, 1);
}

void HeadlessFrontend::WaitOutside(Machine& /*machine*/, std::uint32_t wait_ms) {
  std::this_thread::sleep_for(std::chrono::milliseconds(wait_ms));
}

std::uint32_t HeadlessFrontend::HundredthsSinceMidnight() {
  // Wraps at midnight: a start of 8,639,999 and 10 ms elapsed give 0.
  return static_cast<std::uint32_t>((settings_.StartHundredths + elapsed_ms_ / 10) %
                                    std::uint64_t{kHundredthsPerDay});
}

std::tm HeadlessFrontend::DateAndTime() {
  using namespace std::chrono;
  // Every day of the calendar has its 86,400 seconds, as the virtual clock's have.
  const sys_days start = year{settings_.StartDate.Year} /
                         static_cast<unsigned>(settings_.StartDate.Month) /
                         static_cast<unsigned>(settings_.StartDate.Day);
  // The same sum without the wrap, so that hours past midnight carry into the date: 8,640,000
  // hundredths are 86,400 seconds, the next day at 00:00:00.
  const sys_seconds now = start + seconds((settings_.StartHundredths + elapsed_ms_ / 10) / 100);
  const sys_days today = floor<days>(now);
  const year_month_day date{today};
  const hh_mm_ss time{now - today};
  std::tm when{};
  when.tm_year = static_cast<int>(date.year()) - 1900;
  when.tm_mon = static_cast<int>(static_cast<unsigned>(date.month())) - 1;
  when.tm_mday = static_cast<int>(static_cast<unsigned>(date.day()));
  when.tm_wday = static_cast<int>(weekday{today}.c_encoding());
  when.tm_yday = static_cast<int>((today - sys_days{date.year() / January / 1}).count());
  when.tm_hour = static_cast<int>(time.hours().count());
  when.tm_min = static_cast<int>(time.minutes().count());
  when.tm_sec = static_cast<int>(time.seconds().count());
  return when;
}

void HeadlessFrontend::SpeakerChanged(std::uint32_t freq_hz) {
  // A tone is recorded when the next change ends it; 0 is silence. 440 Hz set at 100 ms and 0 at
  // 350 ms record 440 Hz for 250 ms.
  if (tone_hz_ != 0) {
    tones_.push_back(Tone{tone_hz_, static_cast<std::uint32_t>(elapsed_ms_ - tone_start_ms_)});
  }
  tone_hz_ = freq_hz;
  tone_start_ms_ = elapsed_ms_;
}

void HeadlessFrontend::ConsoleOutput(std::string_view cp437) {
  if (console_) console_(Cp437ToUtf8(cp437, ControlCodes::AsControls));
}

std::vector<Tone> HeadlessFrontend::TakeTones() {
  std::vector<Tone> taken;
  // The swap empties the list; a tone still sounding is not in it yet.
  taken.swap(tones_);
  return taken;
}

std::string FormatTimeOfDay(std::uint32_t hundredths) {
  char text[16];
  constexpr auto kPerHour = static_cast<std::uint32_t>(kHundredthsPerHour);
  constexpr auto kPerMinute = static_cast<std::uint32_t>(kHundredthsPerMinute);
  constexpr auto kPerSecond = static_cast<std::uint32_t>(kHundredthsPerSecond);
  // 4,530,125 gives 12:35:01.25.
  std::snprintf(text, sizeof text, "%02u:%02u:%02u.%02u", hundredths / kPerHour,
                hundredths / kPerMinute % 60, hundredths / kPerSecond % 60,
                hundredths % kPerSecond);
  return text;
}

}  // namespace platform
