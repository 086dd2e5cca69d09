/*
 * Drives the Machine through a headless frontend and checks the screen cells, cursor, colours,
 * keys, mouse pointer and clock that programs see. Each test gets a fresh pair, acts through the
 * Machine's calls, then reads the state back from it or from the frontend. No real screen or
 * keyboard takes part.
 */
#include <gtest/gtest.h>

#include "platform/headless/HeadlessFrontend.h"
#include "platform/machine/Machine.h"
#include "platform/machine/ProgramExit.h"
#include "support/Printers.h"

namespace platform {
namespace {

class MachineTest : public ::testing::Test {
 protected:
  // Columns count from 1 but the string from 0, so column 78 is at index 77.
  std::string Row(int row) const {
    std::string text;
    for (int column = 1; column <= kColumns; ++column) {
      text += static_cast<char>(machine_.CellAt(column, row).Char);
    }
    return text;
  }

  // The machine is built on the frontend, so the frontend must be declared first: it is then made
  // before the machine and destroyed after it.
  HeadlessFrontend frontend_{HeadlessSettings{}};
  Machine machine_{frontend_};
};

TEST_F(MachineTest, TextWrapsFromColumn80ToTheNextRow) {
  machine_.GotoXY(78, 3);
  machine_.Write("abcde");
  EXPECT_EQ(Row(3).substr(77), "abc");
  EXPECT_EQ(Row(4).substr(0, 2), "de");
  EXPECT_EQ(machine_.WhereX(), 3);
  EXPECT_EQ(machine_.WhereY(), 4);
}

TEST_F(MachineTest, WritingTheBottomRightCellScrollsTheScreenUp) {
  machine_.GotoXY(1, 1);
  machine_.Write("top");
  machine_.GotoXY(1, 25);
  machine_.TextBackground(1);
  // The 80th character fills the last cell, and that alone scrolls, with no further character
  // needed.
  machine_.Write(std::string(80, 'z'));
  EXPECT_EQ(Row(24), std::string(80, 'z'));
  EXPECT_EQ(Row(25), std::string(80, ' '));
  EXPECT_EQ(machine_.CellAt(1, 25).Attr, 0x17);  // the new row takes the current colours
  EXPECT_NE(Row(1).substr(0, 3), "top");
  EXPECT_EQ(machine_.WhereY(), 25);
}

TEST_F(MachineTest, ControlCodesMoveTheCursorAndOthersAreGlyphs) {
  machine_.GotoXY(10, 5);
  // From column 10: a, b, back onto b, c over it, then d in column 1. The line feed goes down
  // without returning to column 1, so e lands in column 2.
  machine_.Write("ab\bc\rd\ne\x01\x1B");
  EXPECT_EQ(Row(5).substr(0, 1), "d");
  EXPECT_EQ(Row(5).substr(9, 2), "ac");
  EXPECT_EQ(Row(6).substr(1, 3), "e\x01\x1B");
  machine_.GotoXY(1, 7);
  machine_.Write("\b");
  EXPECT_EQ(machine_.WhereX(), 1);
}

TEST_F(MachineTest, TheBellSoundsTheSpeakerWithoutDrawing) {
  machine_.GotoXY(1, 1);
  machine_.Write("\a");
  EXPECT_EQ(Row(1)[0], ' ');
  EXPECT_EQ(frontend_.TakeTones().size(), 1u);
}

TEST_F(MachineTest, TextColoursSetBlinkAndKeepTheBackground) {
  machine_.TextBackground(3);
  // 31 is 15 plus 16, and the 16 becomes the blink bit: 0x80 + 0x30 + 0x0F = 0xBF.
  machine_.TextColor(31);
  EXPECT_EQ(machine_.TextAttr(), 0xBF);
  machine_.TextColor(4);
  EXPECT_EQ(machine_.TextAttr(), 0x34);
  // Only three bits hold a background, so 9 becomes 1 and leaves the blink bit alone.
  machine_.TextBackground(9);
  EXPECT_EQ(machine_.TextAttr(), 0x14);
}

TEST_F(MachineTest, AnExtendedKeyIsReadAsZeroThenItsScanCode) {
  machine_.PushKey(Key{0, 0x3B});
  machine_.PushKey(Key{'a', 0x1E});
  EXPECT_EQ(machine_.ReadKey(), 0);
  EXPECT_TRUE(machine_.KeyPressed());
  EXPECT_EQ(machine_.ReadKey(), 0x3B);
  EXPECT_EQ(machine_.ReadKeyPair(), (Key{'a', 0x1E}));
  EXPECT_FALSE(machine_.KeyPressed());
}

TEST_F(MachineTest, AfterCtrlBreakTheNextKeyReadEndsTheProgram) {
  std::string console;
  frontend_.SetConsole([&](std::string_view text) { console += text; });
  machine_.RaiseBreak();
  machine_.PushKey(Key{'a', 0x1E});
  // ReadKeyPair gives the key despite the pending break and leaves the break for ReadKey to act
  // on.
  EXPECT_EQ(machine_.ReadKeyPair(), (Key{'a', 0x1E}));  // the training's own reading
  machine_.PushKey(Key{'b', 0x30});
  try {
    machine_.ReadKey();
    FAIL() << "the key read did not end the program";
  } catch (const ProgramExit& exit) {
    EXPECT_EQ(exit.Code, kBreakExitCode);
  }
  EXPECT_EQ(console, "^C\r\n");
}

TEST_F(MachineTest, ThePointerShowsOnlyWhenEveryHideIsMatched) {
  machine_.MouseReset();
  EXPECT_FALSE(machine_.PointerVisible());
  machine_.MouseShow();
  machine_.MouseShow();
  EXPECT_TRUE(machine_.PointerVisible());
  machine_.MouseHide();
  machine_.MouseHide();
  // The second show did not count, as the pointer was already visible. Two hides therefore need
  // two shows, and this is only the first.
  machine_.MouseShow();
  EXPECT_FALSE(machine_.PointerVisible());
  machine_.MouseShow();
  EXPECT_TRUE(machine_.PointerVisible());
}

TEST_F(MachineTest, PollsAndDelaysMoveTheVirtualClock) {
  const std::uint32_t start = machine_.HundredthsSinceMidnight();
  // 1000 ms are 100 hundredths of a second, exact because the clock is virtual.
  machine_.Delay(1000);
  EXPECT_EQ(machine_.HundredthsSinceMidnight() - start, 100u);
}

}  // namespace
}  // namespace platform
