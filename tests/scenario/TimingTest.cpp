// The program's pace, as the headless clock shows it: what goes by the time
// of day changes at its second, not a moment later.
#include <gtest/gtest.h>

#include <string>

#include "support/Scenario.h"

namespace palimex::testing {
namespace {

TEST(Timing, TheClockChangesAtItsSecond) {
  const ScenarioResult result = RunScenario(R"(
      clock 08:59:58.00
      wait 1.97
      screen
      wait 0.05
      screen
  )");
  EXPECT_EQ(result.Get("screen", 0).Text(70, 25, 10), "│  8:59:59");
  EXPECT_EQ(result.Get("screen", 1).Text(70, 25, 10), "│  9:00:00");
}

// Opened in the first second, the box turns its pages at 9 and 17 seconds.
TEST(Timing, TheAboutBoxTurnsItsPagesEveryEightSeconds) {
  const ScenarioResult result = RunScenario(R"(
      clock 09:00:00.00
      wait 1
      mouse 33 12 right
      wait 0.1
      mouse 33 12 none
      wait 7.85
      screen
      wait 0.1
      screen
      wait 7.9
      screen
      wait 0.1
      screen
  )");
  const char* const kPages[] = {"Apprendre à taper vite", "Palimex - 2.55", "Palimex - 2.55",
                                "Développement :"};
  for (std::size_t i = 0; i < std::size(kPages); ++i) {
    EXPECT_TRUE(result.Get("screen", i).Shows(kPages[i])) << result.Get("screen", i).Time;
  }
}

// Paused at 09:00:01, the training clicks then and at each second after.
TEST(Timing, ThePauseClicksOnceASecondAtItsSecond) {
  const TempDir dir;
  WriteDefaultConfig(dir.Path());
  WriteBytes(dir.Path() / "PROVERBE.PLX", "@Essai\r\nabc\r\n");
  std::string script = R"(
      clock 09:00:00.00
      wait 0.5
      key "f"
      wait 0.3
      key Enter
      wait 0.2
      key F1
      wait 0.5
      sound
  )";
  for (int second = 2; second <= 4; ++second)
    script += R"(
      wait 0.45
      sound
      wait 0.1
      sound
      wait 0.45
  )";
  const ScenarioResult result = RunScenario(script, dir.Path());
  EXPECT_EQ(result.Get("sound", 0).Lines, std::vector<std::string>{"1000 30"});
  for (std::size_t second = 0; second < 3; ++second) {
    const Block& before = result.Get("sound", 1 + 2 * second);
    const Block& after = result.Get("sound", 2 + 2 * second);
    EXPECT_TRUE(before.Lines.empty()) << before.Time;
    EXPECT_EQ(after.Lines, std::vector<std::string>{"1000 30"}) << after.Time;
  }
}

}  // namespace
}  // namespace palimex::testing
