/*
 * Checks the about box at two levels. The page texts and the opening gesture are tested by direct
 * calls; the show itself is played through scripted scenarios, where the program runs against a
 * simulated clock and each `screen` or `attrs` line keeps a capture. The captures are read back by
 * their order in the script, so a capture added in the middle of a script shifts the numbers used
 * below it.
 */
#include <gtest/gtest.h>

#include "shell/AboutBox.h"
#include "support/Scenario.h"

namespace shell {
namespace {

using palimex::testing::RunScenario;
using palimex::testing::ScenarioResult;

// A page cut into its lines: "#" ends a line, and one at the very end adds
// no empty line.
std::vector<std::size_t> LineLengths(std::string_view page) {
  std::vector<std::size_t> lengths;
  // "ab##c" gives 2, 0, 1 and "ab#" gives just 2. An empty page still gives one length, 0, because
  // the length is stored before the test for the end.
  for (;;) {
    const auto end = page.find('#');
    lengths.push_back(page.substr(0, end).size());
    if (end == std::string_view::npos) break;
    page.remove_prefix(end + 1);
    if (page.empty()) break;
  }
  return lengths;
}

TEST(AboutBox, EveryPageHasItsForm) {
  // One row per page, in page order. The loop runs over the pages and indexes this table, so a
  // page added to the box needs its row here.
  const std::vector<std::size_t> kForms[] = {
      {0, 0, 0, 22, 18},
      {0, 14, 0, 21, 0, 34, 0},
      {0, 15, 0, 15, 18, 0, 39, 28},
      {0, 19, 0, 37, 26, 0, 27, 25},
      {27, 0, 6, 6, 0, 6, 6, 0},
      {0, 0, 30, 0, 30, 0, 16},
      {0, 0, 17, 0, 24, 0, 0},
  };
  const auto pages = AboutPages();
  for (std::size_t i = 0; i < pages.size(); ++i) {
    EXPECT_EQ(LineLengths(pages[i]), kForms[i]) << "page " << i + 1;
  }
  // The eight lines of the fourth page add up to 134 characters; the seven "#" between them make
  // 141, so this page has no "#" at its end.
  EXPECT_EQ(pages[3].Length(), 141u);
}

TEST(AboutBox, TheIconPageShowsTheHareAndTheTortoise) {
  const auto pages = AboutPages();
  const std::string_view page = pages[4].View();
  // The first "#" closes the line before, then come two lines of six codes, as in the fifth form
  // above. \x20 is an ordinary space, which keeps the upper line six cells wide.
  EXPECT_NE(page.find("#\x20\x01\x02\x03\x04\x05#\x06\x09\x0B\x0C\x0E\x0F#"),
            std::string_view::npos);
  EXPECT_NE(page.find("#\x10\x11\x12\x13\x14\x15#\x16\x17\x1C\x1D\x1E\x1F#"),
            std::string_view::npos);
}

TEST(AboutBox, OpensOnlyOnTheExactCellWithTheRightButtonAlone) {
  // Button value 2 is the right button alone; 3 adds a second button and must be refused. The last
  // two cases are one column and one row off the cell.
  const struct {
    int X, Y, Buttons;
    bool Opens;
  } kCases[] = {{33, 12, 2, true},
                {33, 12, 3, false},
                {33, 12, 1, false},
                {34, 12, 2, false},
                {33, 11, 2, false}};
  for (const auto& c : kCases) {
    const ui::MouseState mouse{static_cast<std::uint16_t>(c.X), static_cast<std::uint16_t>(c.Y),
                               static_cast<std::uint8_t>(c.Buttons)};
    EXPECT_EQ(IsAboutGesture(mouse), c.Opens) << c.X << "," << c.Y << " " << c.Buttons;
  }
}

TEST(AboutBox, RunsItsSevenPagesAndGivesTheScreenBack) {
  // Counted from the click, the captures after it fall at about 1.1, 9.1 and 59.1 seconds: the
  // first page, a later page, and a moment past the end of the show.
  const ScenarioResult result = RunScenario(R"(
      wait 1
      screen
      attrs
      mouse 33 12 right
      wait 0.1
      mouse 33 12 none
      wait 1
      screen
      wait 8
      screen
      wait 50
      screen
      attrs
  )");
  const auto& before = result.Get("screen", 0);
  const auto& first = result.Get("screen", 1);
  // The frame corner takes three bytes in UTF-8, so three bytes are one screen cell here.
  EXPECT_EQ(first.Text(10, 7, 60).substr(0, 3), "┌");
  EXPECT_NE(first.Text(10, 7, 60).find(" A propos de... "), std::string::npos);
  EXPECT_EQ(first.Text(29, 12, 22), "Apprendre à taper vite");
  EXPECT_EQ(first.Text(31, 13, 18), "et sans fautes ...");
  EXPECT_EQ(result.Get("screen", 2).Text(33, 10, 14), "Palimex - 2.55");
  // The show lasts 56 seconds, then the main screen is back as it was.
  const auto& after = result.Get("screen", 3);
  for (int row = 1; row <= 24; ++row) EXPECT_EQ(after.Lines[row - 1], before.Lines[row - 1]) << row;
  // Colours are compared apart from the text, since a screen put back with the right letters could
  // still have the wrong attributes.
  for (int row = 1; row <= 24; ++row) {
    EXPECT_EQ(result.Get("attrs", 1).Lines[row - 1], result.Get("attrs", 0).Lines[row - 1]) << row;
  }
}

// The q is typed about one second into the show. The box is still open 40 seconds later, and the
// exit code of 0 after the last wait shows that the key was kept and then obeyed.
TEST(AboutBox, KeysTypedDuringTheShowWaitForTheMenu) {
  const ScenarioResult result = RunScenario(R"(
      wait 1
      mouse 33 12 right
      wait 0.1
      mouse 33 12 none
      wait 1
      key "q"
      wait 40
      screen
      wait 20
  )");
  EXPECT_NE(result.Get("screen").Text(10, 7, 60).find(" A propos de... "), std::string::npos);
  EXPECT_EQ(result.ExitCode, 0);
}

// The click comes about one second after 23:59:55 and the capture about ten seconds later, past
// 00:00:00. A show that measured its time by plain subtraction of the clock would stall there
// instead of reaching this page.
TEST(AboutBox, AShowStartedBeforeMidnightGoesOnAfterIt) {
  const ScenarioResult result = RunScenario(R"(
      clock 23:59:55.00
      wait 1
      mouse 33 12 right
      wait 0.1
      mouse 33 12 none
      wait 10
      screen
  )");
  EXPECT_EQ(result.Get("screen").Text(33, 10, 14), "Palimex - 2.55");
}

}  // namespace
}  // namespace shell
