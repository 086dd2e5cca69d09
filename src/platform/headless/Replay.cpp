/*
 * Plays a parsed script against a program that runs on the headless machine. The script has no
 * thread of its own: the program's polls and delays step the virtual clock, each step calls the
 * frontend's observer, and that plays timeline lines until one has to wait. Control then goes back
 * into the program until the next step. A script that runs out, or an `until` that fails, leaves
 * the program by an exception thrown through its own poll; a program that ends first has the
 * output lines still ahead printed at its final moment. Both endings meet in Run, while script
 * errors pass on to RunReplay and become an exit status.
 */
#include "platform/headless/Replay.h"

#include <cstdio>
#include <optional>

#include "platform/headless/HeadlessFrontend.h"
#include "platform/headless/ReplayScript.h"
#include "platform/machine/Cp437.h"
#include "platform/machine/Keys.h"
#include "platform/machine/ProgramExit.h"

namespace platform::replay {

namespace {

// Thrown from inside the program's polls when the script has run out.
struct ScriptEnded {};

// The mask keeps the value to two digits, which with the terminator fill the three chars: 5 gives
// "05", 0x1F gives "1F".
std::string Hex2(unsigned value) {
  char text[3];
  std::snprintf(text, sizeof text, "%02X", value & 0xFF);
  return text;
}

// Bits other than the two buttons are masked off first, so they can't turn a held button into
// "none".
const char* ButtonsName(std::uint8_t buttons) {
  switch (buttons & (kLeftButton | kRightButton)) {
    case kLeftButton: return "left";
    case kRightButton: return "right";
    case kLeftButton | kRightButton: return "both";
    default: return "none";
  }
}

// The characters of the whole screen, row after row, code 0 as a blank.
std::string ScreenText(const Machine& machine) {
  // No separators stand between rows, so cell (column, row) is at (row - 1) * kColumns + column -
  // 1. CopyStep and PrintScreen cut by that rule, and a search can match a text that runs over the
  // end of a row into the next.
  std::string text;
  text.reserve(kCells);
  for (int row = 1; row <= kRows; ++row) {
    for (int column = 1; column <= kColumns; ++column) {
      const std::uint8_t code = machine.CellAt(column, row).Char;
      text += static_cast<char>(code == 0 ? ' ' : code);
    }
  }
  return text;
}

// The frontend's callbacks hold this object's address, so a Runner has to stay where it was built
// for as long as the program runs.
class Runner {
 public:
  Runner(Script script, std::ostream& out, std::ostream& err)
      : script_(std::move(script)),
        frontend_(script_.Settings),
        machine_(frontend_),
        out_(out),
        err_(err) {
    frontend_.SetObserver([this](Machine&) { Advance(); });
    frontend_.SetConsole([this](std::string_view text) { out_ << text << std::flush; });
  }

  // Gives the program's own exit code, or 0 when the script ran out first. A ScriptError isn't
  // caught here, so after one `at_end` is not called.
  int Run(const std::filesystem::path& working_directory, const ProgramEntry& program,
          const FinalMachine& at_end) {
    ProgramExit exit;
    try {
      exit = RunToExit([&] { program(machine_, script_.Args, working_directory); });
    } catch (const ScriptEnded&) {
      // No outputs are left to print here: ScriptEnded is thrown only once the whole timeline has
      // been played.
      out_ << "== running\n";
      if (at_end) at_end(machine_);
      return 0;
    }
    if (!exit.Report.empty()) err_ << exit.Report << '\n';
    const int code = exit.Code;
    out_ << "== exit " << code << '\n';
    PrintRemainingOutputs();
    if (at_end) at_end(machine_);
    return code;
  }

 private:
  std::uint64_t Now() const { return frontend_.ElapsedMs(); }

  // Plays the timeline up to the present moment of the virtual clock.
  void Advance() {
    // Lines that need no waiting are carried out together at the same virtual moment. A line that
    // must wait keeps its place and is tried again at the next step of the clock.
    while (next_ < script_.Timeline.size()) {
      const TimelineLine& line = script_.Timeline[next_];
      if (!Apply(line)) return;
      ++next_;
      // Both belong to the line just finished. A kept deadline would cut the next wait short, and
      // a kept revision would let the next `until` reuse an answer about another text.
      deadline_.reset();
      checked_revision_.reset();
    }
    // Reached also at the first step of the clock when the timeline is empty.
    throw ScriptEnded{};
  }

  // Carries out one line; false when it must wait for later.
  bool Apply(const TimelineLine& line) {
    return std::visit([&](const auto& step) { return Apply(step, line.Line); }, line.Action);
  }

  bool Apply(const WaitStep& step, int) {
    // Set at the first try only, as the same line comes back here at later steps. Counting from
    // script_time_ keeps waits from drifting: if the program delays 700 ms in one step during a
    // wait of 500, a second wait of 500 still ends at 1000, not at 1200.
    if (!deadline_) deadline_ = script_time_ + step.DurationMs;
    if (Now() < *deadline_) return false;
    script_time_ = *deadline_;
    return true;
  }
  bool Apply(const UntilStep& step, int line) {
    if (!deadline_) deadline_ = script_time_ + step.LimitMs;
    // The text is looked for before the limit is checked, so one that appears exactly at the
    // deadline still counts.
    if (ShowsText(step.Text)) {
      // From here the script follows the program's pace: later waits count from the moment the
      // text was seen, not from the deadline.
      script_time_ = Now();
      return true;
    }
    if (Now() >= *deadline_) throw ScriptError(line, "the text did not show in time");
    return false;
  }
  bool Apply(const KeysStep& step, int) {
    for (const Key key : step.Keys) machine_.PushKey(key);
    return true;
  }
  bool Apply(const MouseStep& step, int) {
    // Script cells count from 1 and mouse points from 0: column 1 is point 0, column 10 is 9 *
    // kMousePointsPerCell. PrintPointer turns this back.
    machine_.SetMouse((step.Column - 1) * kMousePointsPerCell, (step.Row - 1) * kMousePointsPerCell,
                      step.Buttons);
    return true;
  }
  bool Apply(const ShiftStep& step, int) {
    machine_.SetShiftFlags(step.Flags);
    return true;
  }
  bool Apply(const BreakStep&, int) {
    machine_.RaiseBreak();
    return true;
  }
  bool Apply(const CopyStep& step, int) {
    // Column 5 of row 2 starts at kColumns + 4. The parser has kept the length within the row, so
    // the cut can't reach the next one.
    const std::string shown = ScreenText(machine_).substr(
        static_cast<std::size_t>((step.Row - 1) * kColumns + step.Column - 1),
        static_cast<std::size_t>(step.Length));
    const std::size_t first = shown.find_first_not_of(' ');
    // A wholly blank stretch types nothing. Without this return the npos would go to substr as a
    // start and throw.
    if (first == std::string::npos) return true;
    // For "  ab c " the first non-blank is at 2 and the last at 5, so 4 characters are typed: "ab
    // c", with the inner blank kept.
    for (const char ch : shown.substr(first, shown.find_last_not_of(' ') + 1 - first)) {
      const auto code = static_cast<std::uint8_t>(ch);
      machine_.PushKey(Key{code, ScanCodeOfChar(code)});
    }
    return true;
  }
  bool Apply(const PrinterStep& step, int) {
    frontend_.Printer().Behave(step.Behaviour);
    return true;
  }
  bool Apply(const OutputStep& step, int) {
    Print(step.What);
    return true;
  }

  // Looks at the screen again only when it has changed.
  bool ShowsText(const std::string& text) {
    // The program may poll many times without drawing; the revision saves building and searching
    // the whole screen text at each of those steps.
    if (!checked_revision_ || *checked_revision_ != machine_.Revision()) {
      checked_revision_ = machine_.Revision();
      shows_text_ = ScreenText(machine_).find(text) != std::string::npos;
    }
    return shows_text_;
  }

  // Waits, input and printer changes still ahead are passed over, since no program is left to take
  // them. The outputs show the state at the exit.
  void PrintRemainingOutputs() {
    for (; next_ < script_.Timeline.size(); ++next_) {
      if (const auto* output = std::get_if<OutputStep>(&script_.Timeline[next_].Action)) {
        Print(output->What);
      }
    }
  }

  void Print(Output what) {
    const std::string time = FormatTimeOfDay(frontend_.HundredthsSinceMidnight());
    switch (what) {
      case Output::Screen: PrintScreen(time); break;
      case Output::Attrs: PrintAttrs(time); break;
      case Output::Cursor: PrintCursor(time); break;
      case Output::Pointer: PrintPointer(time); break;
      case Output::Sound: PrintSound(time); break;
      case Output::Palette: PrintPalette(time); break;
      case Output::Printer: PrintPrinter(time); break;
    }
    out_ << std::flush;
  }

  void PrintScreen(const std::string& time) {
    out_ << "== screen " << time << '\n';
    const std::string text = ScreenText(machine_);
    for (int row = 0; row < kRows; ++row) {
      // Rows are cut while a cell is still one byte; in UTF-8 a character may take several, and
      // fixed offsets would no longer fit.
      out_ << Cp437ToUtf8AsShown(
                  std::string_view(text).substr(static_cast<std::size_t>(row) * kColumns, kColumns))
           << '\n';
    }
  }
  void PrintAttrs(const std::string& time) {
    out_ << "== attrs " << time << '\n';
    for (int row = 1; row <= kRows; ++row) {
      for (int column = 1; column <= kColumns; ++column) {
        // Two digits a cell without separators: the attribute of column c starts at character 2 *
        // (c - 1) of its line.
        out_ << Hex2(machine_.CellAt(column, row).Attr);
      }
      out_ << '\n';
    }
  }
  void PrintCursor(const std::string& time) {
    out_ << "== cursor " << time << ' ' << machine_.WhereX() << ' ' << machine_.WhereY() << ' '
         << (machine_.Cursor().Visible() ? "shown" : "hidden") << '\n';
  }
  void PrintPointer(const std::string& time) {
    const MouseReading pointer = machine_.Pointer();
    out_ << "== pointer " << time << ' ' << pointer.X / kMousePointsPerCell + 1 << ' '
         << pointer.Y / kMousePointsPerCell + 1 << ' ' << ButtonsName(pointer.Buttons) << ' '
         << (machine_.PointerVisible() ? "shown" : "hidden") << '\n';
  }
  void PrintSound(const std::string& time) {
    out_ << "== sound " << time << '\n';
    // A tone still sounding is not listed yet, and a second `sound` shows just the tones that
    // ended after the first.
    for (const Tone& tone : frontend_.TakeTones()) {
      out_ << tone.FreqHz << ' ' << tone.DurationMs << '\n';
    }
  }
  void PrintPrinter(const std::string& time) {
    out_ << "== printer " << time << '\n';
    for (const std::string& line : frontend_.Printer().TakePrinted())
      out_ << Cp437ToUtf8AsShown(line) << '\n';
  }
  void PrintPalette(const std::string& time) {
    out_ << "== palette " << time;
    for (const std::uint8_t value : machine_.Palette()) out_ << ' ' << Hex2(value);
    out_ << '\n';
  }

  // These three are built in this order: the frontend takes its settings from the script, and the
  // machine takes the frontend.
  Script script_;
  HeadlessFrontend frontend_;
  Machine machine_;
  std::ostream& out_;
  std::ostream& err_;
  std::size_t next_ = 0;
  // The moment up to which the script has been played, in virtual milliseconds. It can lag behind
  // Now() when the program takes long steps.
  std::uint64_t script_time_ = 0;
  std::optional<std::uint64_t> deadline_;
  std::optional<std::uint64_t> checked_revision_;
  bool shows_text_ = false;
};

}  // namespace

int RunReplay(std::string_view script_text, const std::filesystem::path& working_directory,
              const ProgramEntry& program, std::ostream& out, std::ostream& err,
              const FinalMachine& at_end) {
  try {
    // The whole script is parsed before the Runner exists, so a badly written line is reported
    // without the program having started.
    Runner runner(ParseScript(script_text), out, err);
    return runner.Run(working_directory, program, at_end);
  } catch (const ScriptError& error) {
    err << "palimex-replay: " << error.what() << '\n';
    return kScriptErrorStatus;
  }
}

}  // namespace platform::replay
