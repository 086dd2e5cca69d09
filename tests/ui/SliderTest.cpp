/*
 * Checks a slider of 30 positions on columns 41 to 70 of row 9, where position n stands at column
 * 40 + n and is worth n * 0.2. Build draws it through Init, PointAt and tk_.LastKey supply the
 * mouse and the key, and Poll applies them and tells whether the position changed. HandleColumn
 * then finds the handle on the screen by its attribute, so the tests compare what is drawn with
 * Pos.
 */
#include <cstdio>
#include <cstdlib>

#include "platform/machine/Cp437.h"
#include "platform/machine/Keys.h"
#include "support/ToolkitFixture.h"
#include "ui/ButtonGroup.h"
#include "ui/Screen.h"
#include "ui/Slider.h"

namespace ui {
namespace {

using namespace platform::literals;
using palimex::testing::ToolkitTest;

constexpr int kHandleAttr = 0xDF;  // blinking white on magenta
constexpr std::uint16_t kLeft = ExtendedKeyCode(platform::scan::kLeft);
constexpr std::uint16_t kRight = ExtendedKeyCode(platform::scan::kRight);

class SliderTest : public ToolkitTest {
 protected:
  // Init takes the slider's background from the screen, so the screen needs a known colour before
  // Build. One test also calls this between its cases to wipe the previous slider.
  void SetUp() override {
    machine_.TextBackground(colour::kLightGrey);
    machine_.ClrScr();
  }
  // The slider of the configuration dialog, built at `value`.
  void Build(double value) { slider_.Init(tk_, 41, 9, 70, 0.2, 6.0, value); }
  // Puts the pointer on a cell with these buttons down.
  void PointAt(int column, int row, std::uint8_t buttons) {
    // Gives the first mouse point of the cell: column 1 is point 0.
    machine_.SetMouse((column - 1) * platform::kMousePointsPerCell,
                      (row - 1) * platform::kMousePointsPerCell, buttons);
  }
  // The column of the only handle on the track, 0 when there is none.
  int HandleColumn() const {
    // Looks at the whole row, so a handle drawn off the track is found too. A second handle fails
    // the test but does not stop the scan, and the last one is returned.
    int found = 0;
    for (int column = 1; column <= 80; ++column) {
      if (AttrAt(column, 9) == kHandleAttr) {
        EXPECT_EQ(found, 0) << "a second handle at " << column;
        found = column;
      }
    }
    return found;
  }

  Slider slider_;
};

TEST_F(SliderTest, InitDrawsTheTrackTheEndValuesAndTheHandle) {
  Build(2.0);
  EXPECT_NEAR(slider_.Step, 0.2, 1e-12);
  EXPECT_EQ(slider_.Pos, 10);
  EXPECT_EQ(slider_.Colour, colour::kLightGrey);
  EXPECT_EQ(HandleColumn(), 50);
  EXPECT_EQ(Cells(50, 9, 1), std::string("█"_cp));
  EXPECT_EQ(Cells(41, 9, 9), std::string("┌────────"_cp));
  EXPECT_EQ(Cells(51, 9, 20), std::string("───────────────────┐"_cp));
  EXPECT_EQ(AttrAt(41, 9), 0x70);
  EXPECT_EQ(Cells(37, 10, 1), " ");
  // The low value ends under the left end of the track, in columns 38 to 41, and the high one
  // starts under the right end, at column 70.
  EXPECT_EQ(Cells(38, 10, 4), "0.20");
  EXPECT_EQ(Cells(70, 10, 5), "6.00 ");
  EXPECT_EQ(AttrAt(38, 10), 0x70);
  EXPECT_EQ(Cells(42, 10, 28), std::string(28, ' '));
}

TEST_F(SliderTest, TheBackgroundIsTheOneFoundUnderTheLeftEnd) {
  SetColours(tk_, colour::kBlack, colour::kCyan);
  // Only this one cell is cyan, yet the track and the end values must take its background.
  WriteAt(tk_, 41, 9, " ");
  Build(2.0);
  EXPECT_EQ(slider_.Colour, colour::kCyan);
  EXPECT_EQ(AttrAt(60, 9), 0x30);
  EXPECT_EQ(AttrAt(38, 10), 0x30);
}

TEST_F(SliderTest, PollFollowsTheLeftButtonOnTheTrackThenTheArrowKeysWithinTheScale) {
  const struct {
    const char* What;
    int Start;
    int Column, Row;
    std::uint8_t Buttons;
    std::uint16_t Key;
    int Pos;
    std::uint8_t Moved;
  } kCases[] = {
      {"Right", 10, 1, 1, 0, kRight, 11, 1},
      {"Left", 10, 1, 1, 0, kLeft, 9, 1},
      {"Right at the top", 30, 1, 1, 0, kRight, 30, 0},
      {"Left at the bottom", 1, 1, 1, 0, kLeft, 1, 0},
      {"another key", 10, 1, 1, 0, ExtendedKeyCode(platform::scan::kUp), 10, 0},
      {"a click on the track", 10, 45, 9, platform::kLeftButton, 0, 5, 1},
      {"a click on its left end", 10, 41, 9, platform::kLeftButton, 0, 1, 1},
      {"a click on its right end", 10, 70, 9, platform::kLeftButton, 0, 30, 1},
      {"a click on the handle", 10, 50, 9, platform::kLeftButton, 0, 10, 0},
      {"a click, then Left", 10, 45, 9, platform::kLeftButton, kLeft, 4, 1},
      {"a click, then Right", 10, 70, 9, platform::kLeftButton, kRight, 30, 1},
      {"a click beside the track", 10, 40, 9, platform::kLeftButton, 0, 10, 0},
      {"a click on the end values", 10, 45, 10, platform::kLeftButton, 0, 10, 0},
      {"the right button", 10, 45, 9, platform::kRightButton, 0, 10, 0},
      {"both buttons", 10, 45, 9, platform::kLeftButton | platform::kRightButton, 0, 10, 0},
      {"the pointer over the track", 10, 45, 9, 0, 0, 10, 0},
  };
  for (const auto& c : kCases) {
    Build(c.Start * 0.2);
    PointAt(c.Column, c.Row, c.Buttons);
    // Set for every case, 0 included, so that no key is left over from the one before.
    tk_.LastKey = c.Key;
    EXPECT_EQ(slider_.Poll(), c.Moved) << c.What;
    EXPECT_EQ(slider_.Pos, c.Pos) << c.What;
    EXPECT_EQ(HandleColumn(), 40 + c.Pos) << c.What;
  }
  Build(2.0);
  PointAt(45, 9, platform::kLeftButton);
  slider_.Poll();
  EXPECT_EQ(slider_.Value(), 1.0);
}

TEST_F(SliderTest, TheHandleFollowsADragAndTheTrackIsRedrawnBehindIt) {
  Build(2.0);
  // The button stays down from one column to the next; the first is where the handle already
  // stands.
  for (const int column : {50, 55, 62, 48}) {
    PointAt(column, 9, platform::kLeftButton);
    slider_.Poll();
    EXPECT_EQ(HandleColumn(), column);
  }
  // Columns 49 to 62 take in every place the handle has left: 50, 55 and 62.
  EXPECT_EQ(Cells(49, 9, 14), std::string("──────────────"_cp));
  // With the button up the pointer may cross the track without moving the handle.
  PointAt(60, 9, 0);
  EXPECT_EQ(slider_.Poll(), 0);
  EXPECT_EQ(HandleColumn(), 48);
}

TEST_F(SliderTest, AStartValueOffTheScaleWaitsAtTheNearerEndUntilTheFirstPollBringsItThere) {
  const struct {
    double Value;
    int ShownAt;  // before the first poll
    int Pos;      // after it
  } kCases[] = {
      {7.0, 70, 30}, {0.0, 41, 1}, {-3.0, 41, 1}, {1e38, 70, 30}, {-1e38, 41, 1},
  };
  for (const auto& c : kCases) {
    SetUp();
    Build(c.Value);
    EXPECT_EQ(HandleColumn(), c.ShownAt) << c.Value;
    EXPECT_EQ(Cells(71, 9, 10), std::string(10, ' ')) << c.Value;
    EXPECT_EQ(Cells(31, 9, 10), std::string(10, ' ')) << c.Value;
    PointAt(1, 1, 0);
    // With no key and no button, the first Poll can report a move only because it brings the
    // position back onto the scale.
    tk_.LastKey = 0;
    EXPECT_EQ(slider_.Poll(), 1) << c.Value;
    EXPECT_EQ(slider_.Pos, c.Pos) << c.Value;
    EXPECT_EQ(HandleColumn(), 40 + c.Pos) << c.Value;
  }
  // Before any Poll, Pos keeps the position off the scale, although the handle is drawn at column
  // 70.
  Build(7.0);
  EXPECT_EQ(slider_.Pos, 35);
}

TEST_F(SliderTest, EveryPositionIsWorthItsExactDecimal) {
  for (int n = 1; n <= 30; ++n) {
    Build(n * 0.2);
    // Stops the test here, since the value of a wrong position would tell nothing.
    ASSERT_EQ(slider_.Pos, n);
    char decimal[16];
    // Builds the decimal from integers: n = 13 gives 13 / 5 = 2 and 13 % 5 * 2 = 6, hence "2.6".
    // The exact comparison below matters because 3 * 0.2 in doubles is not the double nearest to
    // 0.6.
    std::snprintf(decimal, sizeof decimal, "%d.%d", n / 5, n % 5 * 2);
    EXPECT_EQ(slider_.Value(), std::strtod(decimal, nullptr)) << decimal;
    EXPECT_EQ(slider_.ValueHundredths(), 20 * n) << decimal;
  }
}

TEST_F(SliderTest, ALeftOrRightKeyReadByTheGroupMovesTheSliderAtItsNextPoll) {
  Build(2.0);
  ButtonGroup group;
  group.Init(tk_);
  machine_.PushKey({0, platform::scan::kRight});
  // This has to come before the slider's Poll: the group takes the key from the machine, and the
  // slider then finds it in the toolkit.
  group.Poll();
  EXPECT_EQ(slider_.Poll(), 1);
  EXPECT_EQ(slider_.Value(), 2.2);
}

}  // namespace
}  // namespace ui
