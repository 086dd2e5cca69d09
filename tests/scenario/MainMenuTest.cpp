// The main menu as a user meets it: hot letters, clicks, the clock, and
// the ways out.
#include <gtest/gtest.h>

#include "support/Scenario.h"

namespace palimex::testing {
namespace {

// Two screens that differ at most in the clock, which keeps running (and
// which a redraw blanks until its next second).
void ExpectSameApartFromTheClock(const Block& a, const Block& b, std::string_view what) {
  // Rows count from 1 and Lines from 0, hence the minus one. A block short of a line makes at()
  // throw, so a truncated dump fails the test.
  for (int row = 1; row <= 24; ++row)
    EXPECT_EQ(a.Lines.at(row - 1), b.Lines.at(row - 1)) << what << " row " << row;
  // The clock's cell begins on column 70 of the last row, so the comparison stops after 69
  // columns. An attrs dump writes two hex digits a cell, which makes 2 x 69 = 138 characters.
  EXPECT_EQ(a.Lines.at(24).substr(0, a.What == "attrs" ? 138 : 69),
            b.Lines.at(24).substr(0, b.What == "attrs" ? 138 : 69))
      << what;
}

// The status line, row 25, counts too: a clock still being drawn would make the screen not blank.
bool ScreenIsBlank(const Block& screen) {
  for (int row = 1; row <= 25; ++row) {
    if (screen.Text(1, row, 80) != std::string(80, ' ')) return false;
  }
  return true;
}

TEST(MainMenu, QuitRunsTheExitSequence) {
  // The hot letter in either case, then a click, which needs both the press and the release to
  // choose the button.
  for (const std::string_view quit : {"key \"q\"", "key \"Q\"", R"(
      mouse 60 20 left
      wait 0.1
      mouse 60 20 none
  )"}) {
    const ScenarioResult result = RunScenario("wait 1\n" + std::string(quit) + R"(
        wait 1
        screen
        attrs
        cursor
        pointer
        palette
    )");
    EXPECT_EQ(result.ExitCode, 0) << quit;
    EXPECT_TRUE(ScreenIsBlank(result.Get("screen"))) << quit;
    EXPECT_EQ(result.Get("attrs").Attr(40, 12), 0x07) << quit;
    // The state is the last word of the header, taken from after its last space.
    EXPECT_EQ(result.Get("cursor").Header.substr(result.Get("cursor").Header.rfind(' ') + 1),
              "shown");
    EXPECT_EQ(result.Get("pointer").Header.substr(result.Get("pointer").Header.rfind(' ') + 1),
              "hidden");
    // The sixteen default palette registers of an EGA: leaving has to undo the program's own
    // colours.
    EXPECT_EQ(result.Get("palette").Header, "00 01 02 03 04 05 14 07 38 39 3A 3B 3C 3D 3E 3F");
  }
}

// The break alone changes nothing on the screen; it takes effect when a key is next read. "x"
// belongs to no button, so the end can't come from a menu choice.
TEST(MainMenu, CtrlBreakEndsTheProgramAtTheNextKeyWithoutTheExitSequence) {
  const ScenarioResult result = RunScenario(R"(
      wait 1
      break
      wait 1
      screen
      key "x"
      wait 1
      screen
      palette
  )");
  EXPECT_EQ(result.ExitCode, 255);
  EXPECT_EQ(result.Console, "^C\r\n");
  EXPECT_EQ(result.Get("screen", 0).Text(10, 5, 24), "Entraînement à la frappe");  // break alone
  EXPECT_EQ(result.Get("screen", 1).Text(10, 5, 24), "Entraînement à la frappe");
  // The first eight registers, 8 x 2 digits and 7 spaces. Entries 2, 5 and 6 still differ from the
  // defaults that a normal exit puts back.
  EXPECT_EQ(result.Get("palette").Header.substr(0, 23), "00 01 13 03 04 26 2C 07");
}

// "Quitter le logiciel" held down, looked at, then let go on.
constexpr std::string_view kQuitterHeldThenLetGo = R"(
    wait 1
    mouse 60 20 left
    wait 0.5
    screen
    attrs
    mouse 60 20 none
    wait 0.5
)";

TEST(MainMenu, AButtonHeldDownIsDrawnPressed) {
  const ScenarioResult result = RunScenario(kQuitterHeldThenLetGo);
  const Block& pressed = result.Get("screen");
  // The face moves one column right and one row down, onto its shadow.
  EXPECT_EQ(pressed.Text(57, 21, 19), "Quitter le logiciel");
  // The shift keeps the background half of the attribute, here blue, whatever the foreground.
  EXPECT_EQ(result.Get("attrs").Attr(54, 19) >> 4, 1);
  EXPECT_EQ(result.Get("attrs").Attr(77, 22), 0x30);
}

// No key is sent, so the exit can come from the release alone.
TEST(MainMenu, AButtonLetGoOnIsChosen) {
  const ScenarioResult result = RunScenario(kQuitterHeldThenLetGo);
  EXPECT_EQ(result.ExitCode, 0);
}

TEST(MainMenu, MovingOffBeforeLettingGoChoosesNothing) {
  const ScenarioResult result = RunScenario(R"(
      wait 1
      mouse 60 20 left
      wait 0.2
      mouse 2 2 left
      wait 0.2
      screen
      mouse 2 2 none
      wait 0.5
      screen
  )");
  // The mouse button is still down here, yet the label is back from column 57, row 21 to its
  // resting place.
  EXPECT_EQ(result.Get("screen", 0).Text(56, 20, 19), "Quitter le logiciel");
  EXPECT_EQ(result.Get("screen", 1).Text(56, 20, 19), "Quitter le logiciel");
  EXPECT_EQ(result.Get("running").What, "running");
}

TEST(MainMenu, BothButtonsOrTheRightOneAloneDoNotPressAButton) {
  for (const std::string_view buttons : {"both", "right"}) {
    const ScenarioResult result = RunScenario("wait 1\nmouse 60 20 " + std::string(buttons) + R"(
        wait 0.5
        screen
        mouse 60 20 none
        wait 0.5
    )");
    // Looked at while the mouse button is held, since a pressed face would show its label one cell
    // further right and down.
    EXPECT_EQ(result.Get("screen").Text(56, 20, 19), "Quitter le logiciel") << buttons;
    EXPECT_EQ(result.Get("running").What, "running") << buttons;
  }
}

// The teacher module, with no results to show, ends on its message.
TEST(MainMenu, LeavingAModuleRedrawsTheMainScreen) {
  const ScenarioResult result = RunScenario(
      "wait 1.2\nscreen\nattrs\nkey \"P\"\nwait 0.5\nkey Enter\nwait 0.5\nscreen\nattrs\n");
  // Text and colours are compared apart: a redraw could bring back the one without the other.
  ExpectSameApartFromTheClock(result.Get("screen", 1), result.Get("screen", 0), "P");
  ExpectSameApartFromTheClock(result.Get("attrs", 1), result.Get("attrs", 0), "P");
}

TEST(MainMenu, TheClockRunsOnTheStatusLine) {
  // Starting at half a second puts the looks at about 58.7, 59.7 and 0.7 s, clear of the change of
  // second. Past midnight the hour loses a digit and a space fills its place.
  const ScenarioResult result = RunScenario(R"(
      clock 23:59:58.50
      wait 0.2
      screen
      wait 1
      screen
      wait 1
      screen
  )");
  EXPECT_EQ(result.Get("screen", 0).Text(70, 25, 10), "│ 23:59:58");
  EXPECT_EQ(result.Get("screen", 1).Text(70, 25, 10), "│ 23:59:59");
  EXPECT_EQ(result.Get("screen", 2).Text(70, 25, 10), "│  0:00:00");
}

// Alt+Q matters most: taken for its plain letter, it would quit.
TEST(MainMenu, KeysWithoutAButtonAndExtendedKeysChooseNothing) {
  const ScenarioResult result = RunScenario(R"(
      wait 1
      screen
      key "x" Enter Esc F1 Alt+Q Up
      wait 1
      screen
  )");
  ExpectSameApartFromTheClock(result.Get("screen", 1), result.Get("screen", 0), "keys");
  EXPECT_EQ(result.Get("running").What, "running");
}

}  // namespace
}  // namespace palimex::testing
