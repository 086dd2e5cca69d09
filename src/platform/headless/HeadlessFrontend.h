// The frontend of tests and of palimex-replay: a virtual clock that moves by a
// fixed quantum at every poll and by exactly the asked time on a delay, a
// speaker that keeps a log of its tones, a scripted printer that keeps the
// lines it took, and a console that goes to a stream.
// At every step of the clock an observer may act on the machine, which is how
// a script delivers its keys, mouse and shift state on time.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/headless/ScriptedPrinter.h"
#include "platform/machine/Frontend.h"
#include "platform/machine/TimeOfDay.h"

namespace platform {

struct Tone {
  std::uint32_t FreqHz = 0;
  std::uint32_t DurationMs = 0;
  friend bool operator==(const Tone&, const Tone&) = default;
};

struct CalendarDate {
  int Year = 0;
  int Month = 0;  // 1 to 12
  int Day = 0;    // 1 to 31
};

struct HeadlessSettings {
  VideoAnswers Video = kVgaColour;
  SystemAnswers System{};
  std::uint32_t StartHundredths = 9 * kHundredthsPerHour;  // 09:00:00.00
  CalendarDate StartDate{2026, 9, 1};  // the virtual clock's day, the next ones past midnight
  bool MousePresent = true;
  PrinterBehaviour Printer{};
};

class HeadlessFrontend final : public Frontend {
 public:
  // Virtual time that one poll of input or time costs.
  static constexpr std::uint32_t kPollQuantumMs = 1;

  explicit HeadlessFrontend(HeadlessSettings settings)
      : settings_(settings), printer_(settings.Printer) {}

  // Called after every step of the virtual clock.
  void SetObserver(std::function<void(Machine&)> observer) { observer_ = std::move(observer); }
  void SetConsole(std::function<void(std::string_view)> console) { console_ = std::move(console); }

  void Poll(Machine& machine, PollKind kind) override;
  void Delay(Machine& machine, std::uint32_t delay_ms) override;
  void WaitOutside(Machine& machine, std::uint32_t wait_ms) override;
  std::uint32_t HundredthsSinceMidnight() override;
  std::tm DateAndTime() override;
  // The virtual clock counts in UTC.
  std::int32_t UtcOffsetSeconds() override { return 0; }
  void HundredthsMatter() override {}  // the virtual clock never waits
  void SpeakerChanged(std::uint32_t freq_hz) override;
  void ConsoleOutput(std::string_view cp437) override;
  ScriptedPrinter& Printer() override { return printer_; }
  VideoAnswers Video() const override { return settings_.Video; }
  SystemAnswers System() const override { return settings_.System; }
  bool MousePresent() const override { return settings_.MousePresent; }

  std::uint64_t ElapsedMs() const { return elapsed_ms_; }
  // The tones that have ended since the last call.
  std::vector<Tone> TakeTones();

 private:
  void Step(Machine& machine, std::uint32_t ms);

  HeadlessSettings settings_;
  std::function<void(Machine&)> observer_;
  std::function<void(std::string_view)> console_;
  std::uint64_t elapsed_ms_ = 0;
  std::uint32_t tone_hz_ = 0;
  std::uint64_t tone_start_ms_ = 0;
  std::vector<Tone> tones_;
  ScriptedPrinter printer_;
};

// "HH:MM:SS.hh" of a time of day in hundredths since midnight.
std::string FormatTimeOfDay(std::uint32_t hundredths);

}  // namespace platform
