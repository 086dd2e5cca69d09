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
  return static_cast<std::uint32_t>((settings_.StartHundredths + elapsed_ms_ / 10) %
                                    std::uint64_t{kHundredthsPerDay});
}

std::tm HeadlessFrontend::DateAndTime() {
  std::tm day{};
  day.tm_year = settings_.StartDate.Year - 1900;
  day.tm_mon = settings_.StartDate.Month - 1;
  day.tm_mday = settings_.StartDate.Day;
  // Counted in UTC, where every day has its 86,400 seconds, as the virtual clock's have.
  const std::time_t now =
      timegm(&day) + static_cast<std::time_t>((settings_.StartHundredths + elapsed_ms_ / 10) / 100);
  std::tm when{};
  gmtime_r(&now, &when);
  return when;
}

void HeadlessFrontend::SpeakerChanged(std::uint32_t freq_hz) {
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
  taken.swap(tones_);
  return taken;
}

std::string FormatTimeOfDay(std::uint32_t hundredths) {
  char text[16];
  constexpr auto kPerHour = static_cast<std::uint32_t>(kHundredthsPerHour);
  constexpr auto kPerMinute = static_cast<std::uint32_t>(kHundredthsPerMinute);
  constexpr auto kPerSecond = static_cast<std::uint32_t>(kHundredthsPerSecond);
  std::snprintf(text, sizeof text, "%02u:%02u:%02u.%02u", hundredths / kPerHour,
                hundredths / kPerMinute % 60, hundredths / kPerSecond % 60,
                hundredths % kPerSecond);
  return text;
}

}  // namespace platform
