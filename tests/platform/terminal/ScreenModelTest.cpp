#include <gtest/gtest.h>

#include "platform/headless/HeadlessFrontend.h"
#include "platform/machine/Cp437.h"
#include "platform/terminal/Painter.h"
#include "platform/terminal/ScreenModel.h"

namespace platform::terminal {
namespace {

// What the Windows console shows is the painter's frames played onto cells:
// every cell must come out as the machine holds it, in each colour depth,
// whether the frame arrives whole or byte by byte.
class ScreenModelTest : public ::testing::TestWithParam<ColourDepth> {
 protected:
  ScreenModelTest() {
    // Every character and every attribute but the blink bit, which the
    // console does not show.
    for (int row = 1; row <= kRows; ++row) {
      for (int column = 1; column <= kColumns; ++column) {
        const int n = (row - 1) * kColumns + column - 1;
        machine_.SetCell(
            column, row,
            Cell{static_cast<std::uint8_t>(n % 256), static_cast<std::uint8_t>((n * 7) % 128)});
      }
    }
  }

  void ExpectCellsAsTheMachineHoldsThem(const ScreenModel& model) {
    for (int row = 1; row <= kRows; ++row) {
      for (int column = 1; column <= kColumns; ++column) {
        const Cell cell = machine_.CellAt(column, row);
        const ModelCell shown = model.At(column, row);
        ASSERT_EQ(shown.Char, cell.Char == 0 ? U' ' : kCp437ToUnicode[cell.Char])
            << column << "," << row;
        ASSERT_EQ(shown.Attr, cell.Attr) << column << "," << row;
      }
    }
  }

  HeadlessFrontend frontend_{HeadlessSettings{}};
  Machine machine_{frontend_};
};

TEST_P(ScreenModelTest, TheCellsAreTheMachinesAfterEachFrame) {
  Painter painter(GetParam());
  ScreenModel whole(kColumns, kRows);
  ScreenModel bytewise(kColumns, kRows);
  const auto paint = [&] {
    std::string frame;
    painter.Paint(machine_, frame);
    whole.Feed(frame);
    for (const char byte : frame) bytewise.Feed(std::string_view(&byte, 1));
  };
  paint();
  ExpectCellsAsTheMachineHoldsThem(whole);
  ExpectCellsAsTheMachineHoldsThem(bytewise);
  // A frame of a few changed cells, moves forward included.
  machine_.SetCell(10, 5, Cell{'X', 0x1E});
  machine_.SetCell(11, 5, Cell{0x82, 0x4F});
  machine_.SetCell(30, 5, Cell{'Y', 0x06});
  machine_.SetCell(80, 25, Cell{0xDB, 0x70});
  paint();
  ExpectCellsAsTheMachineHoldsThem(whole);
  ExpectCellsAsTheMachineHoldsThem(bytewise);
}

INSTANTIATE_TEST_SUITE_P(Depths, ScreenModelTest,
                         ::testing::Values(ColourDepth::Direct, ColourDepth::Indexed256,
                                           ColourDepth::Basic16));

TEST(ScreenModel, FollowsTheCursorTheAlternateScreenAndTheLineEnds) {
  ScreenModel model(80, 25);
  model.Feed("\x1b[?1049h\x1b[?25l\x1b[12;40H");
  EXPECT_TRUE(model.AlternateScreen());
  EXPECT_FALSE(model.CursorVisible());
  EXPECT_EQ(model.CursorColumn(), 40);
  EXPECT_EQ(model.CursorRow(), 12);
  model.Feed("\x1b[0 q\x1b[?25h\x1b[H\x1b[2Jab\r\nc");
  EXPECT_TRUE(model.CursorVisible());
  EXPECT_EQ(model.At(1, 1).Char, U'a');
  EXPECT_EQ(model.At(2, 1).Char, U'b');
  EXPECT_EQ(model.At(1, 2).Char, U'c');
  model.Feed("\x1b[0m\x1b[?25h\x1b[?1049l");
  EXPECT_FALSE(model.AlternateScreen());
}

}  // namespace
}  // namespace platform::terminal
