/*
 * Checks the drawing helpers, the pointer's cell and the status line clock by calling them on a
 * machine and reading back its characters, attributes and cursor. Most tests share the fixture's
 * machine_ and tk_, whose clock starts at 9:00:00. Those that need another time of day build a Rig
 * of their own. An attribute holds the background in its high four bits and the foreground in its
 * low four, so 0x17 is light grey on blue.
 */
#include "platform/machine/Cp437.h"
#include "support/ToolkitFixture.h"
#include "ui/Clock.h"
#include "ui/Screen.h"

namespace ui {
namespace {

using namespace platform::literals;
using palimex::testing::ToolkitTest;

using ScreenTest = ToolkitTest;

TEST_F(ScreenTest, DrawFrameCoversItsRectAndDarkensWhatLiesUnder) {
  machine_.TextBackground(colour::kBlue);
  machine_.ClrScr();
  // Row 10 lies just below the frame, so its letters show whether the shadow changes colours only.
  WriteAt(tk_, 1, 10, std::string(80, 'w'));
  DrawFrame(tk_, Rect{10, 5, 29, 9}, "Test");

  // The title with its two spaces takes 6 of the 20 columns, which leaves 7 on each side, the
  // corner included.
  EXPECT_EQ(Cells(10, 5, 20), std::string("┌────── Test ──────┐"_cp));
  EXPECT_EQ(Cells(17, 5, 6), " Test ");
  EXPECT_EQ(Cells(10, 7, 20), std::string("│"_cp) + std::string(18, ' ') + std::string("│"_cp));
  EXPECT_EQ(Cells(10, 9, 20),
            std::string("└"_cp) + std::string(18, "─"_cp.Bytes[0]) + std::string("┘"_cp));
  EXPECT_EQ(AttrAt(10, 5), 0x70);
  // The shadow: columns 30 and 31 of rows 6 to 9, row 10 from column 12 to 31.
  for (int row = 6; row <= 9; ++row) {
    EXPECT_EQ(AttrAt(30, row), 0x08) << row;
    EXPECT_EQ(AttrAt(31, row), 0x08) << row;
  }
  // The shadow is the frame moved two columns right and one row down; this cell and the next ones
  // lie just outside it.
  EXPECT_EQ(AttrAt(30, 5), 0x17);
  EXPECT_EQ(AttrAt(32, 7), 0x17);
  EXPECT_EQ(AttrAt(11, 10), 0x17);
  for (int column = 12; column <= 31; ++column) EXPECT_EQ(AttrAt(column, 10), 0x08) << column;
  EXPECT_EQ(AttrAt(32, 10), 0x17);
  EXPECT_EQ(Cells(12, 10, 20), std::string(20, 'w'));  // what lay under shows through
}

TEST_F(ScreenTest, ShowStatusPaintsColumnsOneTo69AndLeavesTheClockAlone) {
  WriteAt(tk_, 70, kStatusRow, "clock");
  ShowStatus(tk_, "");
  EXPECT_EQ(Cells(1, kStatusRow, 69), std::string(69, ' '));
  EXPECT_EQ(AttrAt(1, kStatusRow), 0x3F);
  EXPECT_EQ(AttrAt(69, kStatusRow), 0x3F);
  EXPECT_EQ(Cells(70, kStatusRow, 5), "clock");
  ShowStatus(tk_, " Aide");
  // The text is 5 characters long, and the cursor stays right after it although the row is painted
  // up to column 69.
  EXPECT_EQ(machine_.WhereX(), 6);
}

TEST_F(ScreenTest, CellAccessLeavesTheCursorOnTheCell) {
  WriteCell(tk_, 5, 7, platform::Cell{0x41, 0x1E});
  // Moves the cursor away, so that the position checked below is the work of ReadCell and not of
  // WriteCell.
  machine_.GotoXY(1, 1);
  EXPECT_EQ(ReadCell(tk_, 5, 7), (platform::Cell{0x41, 0x1E}));
  EXPECT_EQ(machine_.WhereX(), 5);
  EXPECT_EQ(machine_.WhereY(), 7);
}

TEST_F(ScreenTest, TheCursorShapesHideAndShowTheCursor) {
  HideCursor(tk_);
  EXPECT_FALSE(machine_.Cursor().Visible());
  ShowCursor(tk_);
  EXPECT_EQ(machine_.Cursor().Start, 6);
  EXPECT_EQ(machine_.Cursor().End, 7);
}

TEST_F(ScreenTest, PointerPointsNameTheCellUnderThem) {
  const struct {
    // Points count from 0 and cells from 1, with 8 points to a cell each way: 319 / 8 is 39, hence
    // column 40, and 99 / 8 is 12, hence row 13.
    int X, Y, Column, Row;
  } kCases[] = {{0, 0, 1, 1}, {639, 199, 80, 25}, {319, 99, 40, 13}, {8, 7, 2, 1}};
  for (const auto& c : kCases) {
    machine_.SetMouse(c.X, c.Y, platform::kLeftButton | platform::kRightButton);
    tk_.MouseState.Update(machine_);
    EXPECT_EQ(tk_.MouseState.X, c.Column);
    EXPECT_EQ(tk_.MouseState.Y, c.Row);
    EXPECT_EQ(tk_.MouseState.Buttons, 3);
  }
}

using ClockTest = ToolkitTest;
using palimex::testing::Rig;

TEST_F(ClockTest, ShowsTheHourRightAlignedAndTheMinutesAndSecondsInTwoDigits) {
  const struct {
    std::uint32_t Time;
    std::string_view Shown;
  } kCases[] = {{(9 * 3600 + 5 * 60 + 7) * 100, "│  9:05:07"},
                {(14 * 3600 + 30 * 60) * 100, "│ 14:30:00"},
                {0, "│  0:00:00"}};
  for (const auto& c : kCases) {
    // The start time is in hundredths of a second: 9:05:07 is second 32707, passed as 3270700.
    Rig rig(Rig::StartingAt(c.Time));
    TickClock(rig.tk);
    EXPECT_EQ(rig.Cells(70, 25, 10), platform::Utf8ToCp437(c.Shown));
    EXPECT_EQ(rig.AttrAt(70, 25), 0x30);
  }
}

TEST_F(ClockTest, RedrawsOncePerSecondAndPutsBackCursorAndColours) {
  // Colours and a position that the clock does not use itself, so that a missing restore shows.
  SetColours(tk_, colour::kYellow, colour::kBlue);
  machine_.GotoXY(12, 7);
  TickClock(tk_);
  const std::uint64_t drawn = machine_.Revision();
  TickClock(tk_);  // same second: nothing is written
  EXPECT_EQ(machine_.Revision(), drawn);
  EXPECT_EQ(machine_.WhereX(), 12);
  EXPECT_EQ(machine_.WhereY(), 7);
  EXPECT_EQ(machine_.TextAttr(), 0x1E);
  machine_.Delay(1000);
  TickClock(tk_);
  EXPECT_EQ(Cells(70, 25, 10), platform::Utf8ToCp437("│  9:00:01"));
}

TEST_F(ClockTest, CountsSinceMidnight) {
  // The last hundredth of the day, 24 * 3600 * 100 - 1. The delay of 10 ms below adds one
  // hundredth, and the count starts again at 0.
  Rig rig(Rig::StartingAt(8639999));
  EXPECT_EQ(HundredthsSinceMidnight(rig.tk), 8639999);
  EXPECT_EQ(SecondsSinceMidnight(rig.tk), 86399);
  rig.machine.Delay(10);
  EXPECT_EQ(SecondsSinceMidnight(rig.tk), 0);
}

}  // namespace
}  // namespace ui
