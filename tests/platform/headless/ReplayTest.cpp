// The runner's own rules: what it prints, when script lines take effect, and
// how a faulty script is reported.
#include <gtest/gtest.h>

#include "platform/machine/Cp437.h"
#include "platform/machine/Machine.h"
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
  };
  for (const auto& c : kCases) {
    const ScenarioResult result = RunScenario(c.Script);
    EXPECT_EQ(result.ExitCode, 125) << c.Script;
    // The message is searched for anywhere in the error output, so text around it does not matter.
    EXPECT_NE(result.Errors.find(c.Error), std::string::npos) << result.Errors;
  }
}

TEST(Replay, UntilWaitsForTheTextAndTheClockShowsWhenItCame) {
  const ScenarioResult result = RunScenario("until \"Cliquez sur un bouton\"\ncursor\n");
  // Times compare correctly as text because each field has two digits. The clock starts at
  // 09:00:00 when the script does not set it, so the text must show within a tenth of a second of
  // virtual time.
  EXPECT_LT(result.Get("cursor").Time, "09:00:00.10");
}

TEST(Replay, TimeOfDayFollowsTheVirtualClock) {
  const ScenarioResult result =
      RunScenario("clock 10:20:30.40\nwait 2.5\ncursor\nwait 0.01\ncursor\n");
  // 30.40 s plus 2.5 s gives 32.90, and another 0.01 s gives 32.91. The second argument of Get
  // picks among blocks of the same name, counting from 0.
  EXPECT_EQ(result.Get("cursor", 0).Time, "10:20:32.90");
  EXPECT_EQ(result.Get("cursor", 1).Time, "10:20:32.91");
}

TEST(Replay, AfterTheExitTheRemainingOutputLinesShowTheFinalState) {
  const ScenarioResult result =
      RunScenario("wait 1\nkey \"q\"\nwait 1\nkey \"x\"\ncursor\nwait 5\npointer\n");
  EXPECT_EQ(result.ExitCode, 0);
  // The program ends at the "x" key, so its exit block comes before those of cursor and pointer,
  // which the script asks for afterwards.
  ASSERT_EQ(result.Blocks.size(), 3u);
  EXPECT_EQ(result.Blocks[0].What, "exit");
  EXPECT_EQ(result.Blocks[0].Header, "0");
  EXPECT_EQ(result.Get("cursor").Header, "1 1 shown");
  // The "wait 5" between the two lines adds nothing: virtual time stands still once the program
  // has ended.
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
    for (int line = 1; line <= 6; ++line) {
      // Opened anew for each line, so a change of the printer's state is met at the next offer. A
      // null result means that there is no printer; a false WriteLine means that it refused the
      // line.
      const auto output = machine.Printer().Open();
      met.push_back(!output ? "absent"
                    : output->WriteLine("ligne " + std::to_string(line) + std::string(1, '\0') +
                                        std::string("é═"_cp.View()))
                        ? "taken"
                        : "refused");
      machine.Delay(100);
    }
    // Thrown at 600 ms, after six delays. The script's last printer line falls at 650 ms, so its
    // block is made after the exit.
    throw platform::ProgramExit{0, {}};
  };
  const TempDir dir;
  const ScenarioResult result = RunScenario(
      "printer fails-after 2\nwait 0.25\nprinter\nprinter absent\nwait 0.1\nprinter ready\nwait "
      "0.3\nprinter\n",
      dir.Path(), entry);
  // Offers come at 0, 100, 200, 300, 400 and 500 ms. The first two use up "fails-after 2" and the
  // third is refused; the printer is absent from 250 ms and ready again from 350 ms, so the fourth
  // finds none and the last two are taken.
  EXPECT_EQ(met,
            (std::vector<std::string>{"taken", "taken", "refused", "absent", "taken", "taken"}));
  EXPECT_EQ(result.Get("printer", 0).Time, "09:00:00.25");
  // The zero byte sent within each line does not show, and the code page 437 bytes come back as
  // UTF-8.
  EXPECT_EQ(result.Get("printer", 0).Lines, (std::vector<std::string>{"ligne 1 é═", "ligne 2 é═"}));
  EXPECT_EQ(result.Get("printer", 1).Lines, (std::vector<std::string>{"ligne 5 é═", "ligne 6 é═"}));
}

TEST(Replay, TheScriptRunningOutStopsTheProgram) {
  const ScenarioResult result = RunScenario("wait 1\n");
  EXPECT_EQ(result.ExitCode, 0);
  // The program had not ended by itself, so the final block says running and no exit block
  // appears; the run still counts as a success.
  EXPECT_EQ(result.Output, "== running\n");
}

}  // namespace
}  // namespace palimex::testing
