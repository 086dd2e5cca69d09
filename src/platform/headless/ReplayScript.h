// The script language of palimex-replay (see docs/replay.md): set-up lines,
// then a timeline of waits, input and output lines.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/headless/HeadlessFrontend.h"
#include "platform/machine/Machine.h"

namespace platform::replay {

// A fault of the script itself, named by its line.
struct ScriptError : std::runtime_error {
  ScriptError(int line, const std::string& message)
      : std::runtime_error("line " + std::to_string(line) + ": " + message), Line(line) {}
  int Line;
};

struct WaitStep {
  std::uint64_t DurationMs;
};
struct KeysStep {
  std::vector<Key> Keys;
};
struct MouseStep {
  int Column;
  int Row;
  std::uint8_t Buttons;
};
struct ShiftStep {
  std::uint8_t Flags;
};
struct BreakStep {};
// Types what the screen shows in `Length` cells from (Column, Row), without
// the blanks at its ends, as a pupil copies a phrase.
struct CopyStep {
  int Column;
  int Row;
  int Length;
};
struct UntilStep {
  std::string Text;
  std::uint64_t LimitMs;
};  // Text in code page 437
struct PrinterStep {
  PrinterBehaviour Behaviour;
};

enum class Output { Screen, Attrs, Cursor, Pointer, Sound, Palette, Printer };
struct OutputStep {
  Output What;
};

using Step = std::variant<WaitStep, KeysStep, MouseStep, ShiftStep, BreakStep, CopyStep, UntilStep,
                          PrinterStep, OutputStep>;

struct TimelineLine {
  int Line;
  Step Action;
};

struct Script {
  std::vector<std::string> Args;
  HeadlessSettings Settings;
  std::vector<TimelineLine> Timeline;
};

Script ParseScript(std::string_view text);

// Splits a line into words as a shell would: blanks separate, single and
// double quotes group, a backslash escapes the next character outside single
// quotes. Throws std::invalid_argument on an unclosed quote.
std::vector<std::string> SplitWords(std::string_view line);

}  // namespace platform::replay
