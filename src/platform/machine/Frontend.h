// The outside world of the machine: a window, a terminal, or a scripted
// timeline for tests. The machine calls its frontend from inside every query
// of input or time, so the frontend can deliver input and present the screen
// there; the program itself never talks to a frontend.
#pragma once

#include <cstdint>
#include <ctime>
#include <optional>
#include <string_view>

namespace platform {

class Machine;
class Printer;

// What the machine was asked for when it called the frontend.
enum class PollKind : std::uint8_t {
  KeyCheck,  // is a key waiting?
  KeyWait,   // a key read found the buffer empty and waits
  Mouse,     // position and buttons
  Clock,     // time of day
  Shift,     // shift-state flags
};

// The answers of the video services' queries, which decide the adapter class.
struct VideoAnswers {
  // Active display code of the display-combination query; empty when the
  // query is not supported.
  std::optional<std::uint8_t> ActiveDisplay;
  bool EgaPresent = false;
  std::uint8_t EgaMemory = 0;  // 0 to 3, as an EGA reports its memory size
};

// The adapters that frontends answer as, by the display codes of the
// display-combination query: 8 a VGA with a colour analogue display, 4 an
// EGA with a colour display, 2 a CGA.
inline constexpr VideoAnswers kVgaColour{std::uint8_t{8}, true, 3};
inline constexpr VideoAnswers kEgaColour{std::uint8_t{4}, true, 3};
inline constexpr VideoAnswers kCga{std::uint8_t{2}, false, 0};

struct Version {
  std::uint8_t Major = 0;
  std::uint8_t Minor = 0;
};

// The answers of the DOS version and Windows identification queries.
struct SystemAnswers {
  Version Dos{7, 10};
  std::optional<Version> Windows;  // empty when the query is not supported
};

// What a host that keeps long file names answers: a DOS 7.10 under a Windows
// 4.10, whose long file names the program may use.
inline constexpr SystemAnswers kLongNameHost{{7, 10}, Version{4, 10}};

class Frontend {
 public:
  virtual ~Frontend() = default;

  // Called at every keyboard, mouse, shift-state or clock query: delivers the
  // input that has arrived into the machine, presents what the program drew
  // at a key query, and may wait for input when the program is idle.
  virtual void Poll(Machine& machine, PollKind kind) = 0;
  // Waits `delay_ms` milliseconds, delivering input meanwhile.
  virtual void Delay(Machine& machine, std::uint32_t delay_ms) = 0;
  // Waits `wait_ms` milliseconds of real time for something outside the
  // program (another PC's lock): a delay on the real frontends; the headless
  // one sleeps without moving its clock, so that replays sharing a folder
  // give what each gives alone.
  virtual void WaitOutside(Machine& machine, std::uint32_t wait_ms) { Delay(machine, wait_ms); }
  // Time of day, in hundredths of a second since midnight.
  virtual std::uint32_t HundredthsSinceMidnight() = 0;
  // The date and the time of day to the second, by the same clock.
  virtual std::tm DateAndTime() = 0;
  // How far that local time is ahead of UTC, in seconds.
  virtual std::int32_t UtcOffsetSeconds() = 0;
  // The program goes by the hundredths of the time it read last: until the
  // next wait, what it shows may change at the next hundredth, not only at
  // the next second.
  virtual void HundredthsMatter() = 0;
  // The speaker now sounds `freq_hz`, or is silent when it is 0.
  virtual void SpeakerChanged(std::uint32_t freq_hz) = 0;
  // Bytes for the console (the usage lines, "^C"), in code page 437.
  virtual void ConsoleOutput(std::string_view cp437) = 0;
  // "LPT1".
  virtual platform::Printer& Printer() = 0;

  virtual VideoAnswers Video() const = 0;
  virtual SystemAnswers System() const = 0;
  virtual bool MousePresent() const = 0;
};

}  // namespace platform
