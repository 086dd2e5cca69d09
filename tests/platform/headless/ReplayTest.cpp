// The runner's own rules: what it prints, when script lines take effect, and
// how a faulty script is reported.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "platform/headless/Replay.h"
#include "platform/machine/Cp437.h"
#include "platform/machine/Machine.h"
#include "platform/machine/OsDetect.h"
#include "platform/machine/Printer.h"
#include "platform/machine/ProgramExit.h"
#include "support/Scenario.h"

namespace palimex::testing {
namespace {

TEST(Replay, FaultyScriptsNameTheirLineAndEndWith125) {
  const struct {
    std::string_view Script, Error;
  } kCases[] = {
      {"wait 1\nfoo\n", "line 2: unknown line: foo"},
      {"wait 1\nadapter ega\n", "line 2: set-up lines come before the first wait or until"},
      {"# comment\n\nkey Enter Nope\n", "line 3: unknown key: Nope"},
      {"key \"open\n", "line 1: unclosed double quote"},
      {"wait soon\n", "line 1: not a number of seconds: soon"},
      {"mouse 81 1\n", "line 1: expected a number from 1 to 80: 81"},
      {"until \"Cliquez\" 5\nuntil \"nulle part\" 2\n", "line 2: the text did not show in time"},
      {"printer sometimes\n", "line 1: expected ready, absent or fails-after N: sometimes"},
      {"wait 1\nprinter fails-after\n", "line 2: wrong number of words for 'printer'"},
      {"adapter mda\n", "line 1: expected vga, ega or cga: mda"},
      {"display 300\n", "line 1: expected a number from 0 to 255: 300"},
      {"ega maybe\n", "line 1: expected present or absent: maybe"},
      {"dos seven\n", "line 1: expected MAJOR.MINOR: seven"},
      {"windows 4\n", "line 1: expected MAJOR.MINOR: 4"},
      {"clock 25:00:00.00\n", "line 1: expected HH:MM:SS.hh: 25:00:00.00"},
      {"clock 9h\n", "line 1: expected HH:MM:SS.hh: 9h"},
      {"key \"\xff\"\n", "line 1: the typed text is not UTF-8"},
      {"mouse 1 1 middle\n", "line 1: expected none, left, right or both: middle"},
      {"shift super\n", "line 1: unknown shift key: super"},
      {"until Cliquez\n", "line 1: until needs a double-quoted text"},
      {"until \"€\"\n", "line 1: a character of the text is not in code page 437"},
      {"break now\n", "line 1: wrong number of words for 'break'"},
      {"wait\n", "line 1: wrong number of words for 'wait'"},
      {"key scan:999\n", "line 1: unknown key: scan:999"},
      {"copy 1 6\n", "line 1: wrong number of words for 'copy'"},
      {"copy 70 6 20\n", "line 1: expected a number from 1 to 11: 20"},
  };
  for (const auto& c : kCases) {
    const ScenarioResult result = RunScenario(c.Script);
    EXPECT_EQ(result.ExitCode, 125) << c.Script;
    EXPECT_NE(result.Errors.find(c.Error), std::string::npos) << result.Errors;
  }
}

// The set-up lines that the platform's queries answer, and the keys a
// script names: what the program is told, as it reads it.
TEST(Replay, SetUpLinesAndKeyWordsReachTheMachine) {
  platform::PlatformInfo info;
  // Starts with the function code that stands for an answer, so the check after the run passes
  // only if the query gave something else.
  platform::DisplayCombination display{platform::kDisplayCombinationFunction, 1};
  std::vector<platform::Key> keys;
  std::uint8_t shift = 0;
  const platform::replay::ProgramEntry entry = [&](platform::Machine& machine,
                                                   const std::vector<std::string>&,
                                                   const std::filesystem::path&) {
    info = platform::DetectPlatform(machine);
    display = machine.DisplayCombinationQuery();
    // Lets the script's key and shift lines take effect. Half a second is over before the script's
    // wait 1, and so before the script runs out and stops the program.
    machine.Delay(500);
    shift = machine.ShiftFlags();
    while (machine.KeyPressed()) keys.push_back(machine.ReadKeyPair());
    throw platform::ProgramExit{0, {}};
  };
  const TempDir dir;
  // Once C++ has taken its own escapes away, the script reads "a\"b\\", which is four keys: a, a
  // double quote, b and a backslash.
  RunScenario(
      "dos 6.22\nwindows none\ndisplay none\n"
      "key scan:59 code:65 \"a\\\"b\\\\\" Ctrl+X Alt+X\nshift lshift rshift\nwait 1\n",
      dir.Path(), entry);
  EXPECT_FALSE(info.LongNamesAvailable);                               // DOS 6.22 without Windows
  EXPECT_NE(display.Function, platform::kDisplayCombinationFunction);  // no answer
  EXPECT_EQ(shift, platform::kLeftShift | platform::kRightShift);
  // One key for scan, one for code, four for the quoted text and two for the combinations. The
  // lines below index the list, so a wrong count ends the test.
  ASSERT_EQ(keys.size(), 8u);
  EXPECT_EQ(keys[0], (platform::Key{0, 59}));  // scan:59, F1
  EXPECT_EQ(keys[1].Char, 65);                 // code:65
  EXPECT_EQ(keys[2].Char, 'a');
  EXPECT_EQ(keys[3].Char, '"');  // backslash escapes in a quoted text
  EXPECT_EQ(keys[4].Char, 'b');
  EXPECT_EQ(keys[5].Char, '\\');
  // Both combinations keep the scan code of X, 0x2D; Ctrl gives the character 24, X being the 24th
  // letter, and Alt gives 0.
  EXPECT_EQ(keys[6], (platform::Key{24, 0x2D}));  // Ctrl+X
  EXPECT_EQ(keys[7], (platform::Key{0, 0x2D}));   // Alt+X
}

// What the screen shows, typed back: the blanks around it dropped, those
// inside kept, code page 437 codes as they stand.
TEST(Replay, CopyTypesWhatTheScreenShows) {
  std::string typed;
  const platform::replay::ProgramEntry entry = [&](platform::Machine& machine,
                                                   const std::vector<std::string>&,
                                                   const std::filesystem::path&) {
    // The two leading blanks put the l at column 12, inside columns 4 to 75 that the first copy
    // reads.
    machine.GotoXY(10, 6);
    machine.Write("  l'\x82t\x82  au lac ");
    machine.Delay(500);
    while (machine.KeyPressed()) typed += static_cast<char>(machine.ReadKeyPair().Char);
    throw platform::ProgramExit{0, {}};
  };
  const TempDir dir;
  // The first wait lets the text reach the screen before it is copied. The program reads its keys
  // at 0.5 s, before the script ends at 1.1 s. Row 7 is blank, so the second copy types nothing.
  RunScenario("wait 0.1\ncopy 4 6 72\ncopy 1 7 80\nwait 1\n", dir.Path(), entry);
  EXPECT_EQ(typed, "l'\x82t\x82  au lac");
}

TEST(Replay, UntilWaitsForTheTextAndTheClockShowsWhenItCame) {
  const ScenarioResult result = RunScenario("until \"Cliquez sur un bouton\"\ncursor\n");
  // Times have a fixed width, so comparing them as text orders them rightly. The clock starts at
  // 09:00:00.00: the text came within a tenth of a second.
  EXPECT_LT(result.Get("cursor").Time, "09:00:00.10");
}

TEST(Replay, TimeOfDayFollowsTheVirtualClock) {
  const ScenarioResult result =
      RunScenario("clock 10:20:30.40\nwait 2.5\ncursor\nwait 0.01\ncursor\n");
  // 30.40 and 2.5 seconds make 32.90; the second wait adds a single hundredth, the smallest step
  // shown.
  EXPECT_EQ(result.Get("cursor", 0).Time, "10:20:32.90");
  EXPECT_EQ(result.Get("cursor", 1).Time, "10:20:32.91");
}

TEST(Replay, AfterTheExitTheRemainingOutputLinesShowTheFinalState) {
  const ScenarioResult result =
      RunScenario("wait 1\nkey \"q\"\nwait 1\nkey \"x\"\ncursor\nwait 5\npointer\n");
  EXPECT_EQ(result.ExitCode, 0);
  ASSERT_EQ(result.Blocks.size(), 3u);
  EXPECT_EQ(result.Blocks[0].What, "exit");
  EXPECT_EQ(result.Blocks[0].Header, "0");
  EXPECT_EQ(result.Get("cursor").Header, "1 1 shown");
  // The wait 5 between the two lines passes no time once the program has ended.
  EXPECT_EQ(result.Get("cursor").Time, result.Get("pointer").Time);
}

// A line offered to the printer every 100 ms, while the script changes the
// printer: what each offer met, and the lines that the blocks show.
TEST(Replay, ThePrinterTakesRefusesOrIsAbsentAsTheScriptSays) {
  using namespace platform::literals;
  std::vector<std::string> met;
  const platform::replay::ProgramEntry entry = [&](platform::Machine& machine,
                                                   const std::vector<std::string>&,
                                                   const std::filesystem::path&) {
    // The offers fall at 0, 100 and so on up to 500 ms. The script changes the printer at 250 and
    // 350 ms, between two offers, so that the order is never in doubt.
    for (int line = 1; line <= 6; ++line) {
      // Opened anew for each line, so fails-after 2 counts lines over several openings. An absent
      // printer gives no output; a failing one opens and refuses the line.
      const auto output = machine.Printer().Open();
      // The code 0 comes from a string of its own, since a literal would end there; the printer
      // blocks show it as a blank.
      met.push_back(!output ? "absent"
                    : output->WriteLine("ligne " + std::to_string(line) + std::string(1, '\0') +
                                        std::string("é═"_cp.View()))
                        ? "taken"
                        : "refused");
      machine.Delay(100);
    }
    throw platform::ProgramExit{0, {}};
  };
  const TempDir dir;
  const ScenarioResult result = RunScenario(
      "printer fails-after 2\nwait 0.25\nprinter\nprinter absent\nwait 0.1\nprinter ready\nwait "
      "0.3\nprinter\n",
      dir.Path(), entry);
  EXPECT_EQ(met,
            (std::vector<std::string>{"taken", "taken", "refused", "absent", "taken", "taken"}));
  EXPECT_EQ(result.Get("printer", 0).Time, "09:00:00.25");
  EXPECT_EQ(result.Get("printer", 0).Lines, (std::vector<std::string>{"ligne 1 é═", "ligne 2 é═"}));
  EXPECT_EQ(result.Get("printer", 1).Lines, (std::vector<std::string>{"ligne 5 é═", "ligne 6 é═"}));
}

TEST(Replay, TheScriptRunningOutStopsTheProgram) {
  const ScenarioResult result = RunScenario("wait 1\n");
  EXPECT_EQ(result.ExitCode, 0);
  // The program had not ended by itself, so there is no exit block; this is no error, and the exit
  // code is 0.
  EXPECT_EQ(result.Output, "== running\n");
}

}  // namespace
}  // namespace palimex::testing
