#include <gtest/gtest.h>

#include "platform/headless/HeadlessFrontend.h"
#include "platform/machine/Palette.h"
#include "platform/terminal/Colours.h"
#include "platform/terminal/Painter.h"
#include "platform/terminal/Tty.h"

namespace platform::terminal {
namespace {

TEST(PaletteTest, SixBitRegistersGiveTheAdaptersColours) {
  EXPECT_EQ(PaletteColour(0x00), (Rgb{0, 0, 0}));
  EXPECT_EQ(PaletteColour(0x01), (Rgb{0, 0, 170}));
  EXPECT_EQ(PaletteColour(0x14), (Rgb{170, 85, 0}));  // brown
  EXPECT_EQ(PaletteColour(0x07), (Rgb{170, 170, 170}));
  EXPECT_EQ(PaletteColour(0x38), (Rgb{85, 85, 85}));
  EXPECT_EQ(PaletteColour(0x3F), (Rgb{255, 255, 255}));
  EXPECT_EQ(PaletteColour(38), (Rgb{255, 170, 0}));  // the main screen's orange
}

TEST(ColoursTest, DefaultPaletteFallsOnTheSixteenTerminalColours) {
  // PC colour order (blue is 1) against the terminal's (red is 1).
  constexpr std::uint8_t kTerminalIndex[16] = {0, 4,  2,  6,  1, 5,  3,  7,
                                               8, 12, 10, 14, 9, 13, 11, 15};
  for (int i = 0; i < 16; ++i) {
    EXPECT_EQ(Nearest16(PaletteColour(kDefaultPalette[i])), kTerminalIndex[i]) << i;
  }
}

TEST(ColoursTest, NearestOf256) {
  EXPECT_EQ(Nearest256(Rgb{255, 170, 0}), 214);
  EXPECT_EQ(Nearest256(Rgb{0, 0, 0}), 16);
  EXPECT_EQ(Nearest256(Rgb{85, 85, 85}), 240);  // on the grey ramp
  EXPECT_EQ(Nearest256(Rgb{255, 255, 255}), 231);
}

TEST(ColoursTest, DepthFromTheEnvironment) {
  EXPECT_EQ(DepthFromEnvironment("truecolor", "xterm"), ColourDepth::Direct);
  EXPECT_EQ(DepthFromEnvironment("24bit", "linux"), ColourDepth::Direct);
  EXPECT_EQ(DepthFromEnvironment("", "xterm-256color"), ColourDepth::Indexed256);
  EXPECT_EQ(DepthFromEnvironment("", "linux"), ColourDepth::Basic16);
}

TEST(UndoStackTest, UndoesInTheFixedOrderWhateverTheOrderOfDoing) {
  UndoStack undo;
  undo.Push(Stage::Modes, {});
  undo.Push(Stage::AlternateScreen, "<alt>");
  undo.Push(Stage::MouseReporting, "<mouse>");
  undo.Push(Stage::Cursor, "<cursor>");
  undo.Push(Stage::Attributes, "<attr>");
  undo.Push(Stage::KeyboardProtocol, "<keys>");
  undo.Push(Stage::Palette, "<palette>");
  EXPECT_EQ(undo.Bytes(), "<attr><cursor><mouse><keys><palette><alt>");
  EXPECT_TRUE(undo.Has(Stage::Modes));
  undo.Clear();
  EXPECT_EQ(undo.Bytes(), "");
}

class PainterTest : public ::testing::Test {
 protected:
  PainterTest() {
    machine_.SetCursorShape(12, 0);  // hidden, so frames end without a cursor move
    std::string first;
    painter_.Paint(machine_, first);
  }
  std::string Frame() {
    std::string out;
    painter_.Paint(machine_, out);
    return out;
  }

  HeadlessFrontend frontend_{HeadlessSettings{}};
  Machine machine_{frontend_};
  Painter painter_{ColourDepth::Basic16};
};

TEST_F(PainterTest, FirstFrameClearsAndPaintsEveryCell) {
  Painter fresh(ColourDepth::Direct);
  std::string out;
  fresh.Paint(machine_, out);
  EXPECT_EQ(out.rfind("\x1b[0m\x1b[H\x1b[2J\x1b[0;38;2;170;170;170;48;2;0;0;0m", 0), 0u);
  EXPECT_NE(out.find(std::string(80, ' ')), std::string::npos);
}

TEST_F(PainterTest, NothingChangedWritesNothing) {
  EXPECT_EQ(Frame(), "");
}

TEST_F(PainterTest, OneChangedCellIsAMoveAndTheCharacter) {
  machine_.SetCell(10, 5, Cell{'X', 0x07});
  EXPECT_EQ(Frame(), "\x1b[5;10HX");
  // The next cell along needs no move, only its colours (white on blue).
  machine_.SetCell(11, 5, Cell{0x82, 0x1F});
  EXPECT_EQ(Frame(), "\x1b[97;44m\xc3\xa9");
  // Further along the row: a short move forward; same colours, no change.
  machine_.SetCell(20, 5, Cell{'Y', 0x1F});
  EXPECT_EQ(Frame(), "\x1b[8CY");
}

TEST_F(PainterTest, BlinkIsTheTerminalsBlink) {
  machine_.SetCell(1, 2, Cell{'!', 0x87});
  EXPECT_EQ(Frame(), "\x1b[2H\x1b[5m!");
}

TEST_F(PainterTest, PaletteRegistersRecolourTheCells) {
  machine_.SetCell(1, 1, Cell{'#', 0x05});
  Frame();
  machine_.SetPaletteRegister(5, 0x3F);  // colour 5 now shows white
  EXPECT_EQ(Frame(), "\x1b[H\x1b[97m#");
}

TEST_F(PainterTest, PointerInvertsItsCellWhileShown) {
  machine_.SetCell(3, 2, Cell{'P', 0x1E});
  Frame();
  machine_.MouseSetPosition(2 * kMousePointsPerCell, 1 * kMousePointsPerCell);
  machine_.MouseShow();
  // Yellow on blue (1Eh) under the pointer: (1Eh AND 77h) XOR 77h = 61h,
  // blue on brown.
  EXPECT_EQ(Frame(), "\x1b[2;3H\x1b[34;43mP");
  // Moved one cell on: the cell it left is itself again, the next inverted.
  machine_.MouseSetPosition(3 * kMousePointsPerCell, 1 * kMousePointsPerCell);
  EXPECT_EQ(Frame(), "\x1b[2;3H\x1b[93;44mP\x1b[30;47m ");
  machine_.MouseSetPosition(2 * kMousePointsPerCell, 1 * kMousePointsPerCell);
  Frame();
  machine_.MouseHide();
  EXPECT_EQ(Frame(), "\x1b[2;3H\x1b[93;44mP");
}

TEST_F(PainterTest, CursorShownInItsShapeAndPlace) {
  machine_.GotoXY(7, 3);
  machine_.SetCursorShape(6, 7);  // the usual underline
  EXPECT_EQ(Frame(), "\x1b[3 q\x1b[3;7H\x1b[?25h");
  machine_.SetCursorShape(0, 7);  // a block
  EXPECT_EQ(Frame(), "\x1b[1 q");
  machine_.SetCursorShape(12, 0);
  EXPECT_EQ(Frame(), "\x1b[?25l");
}

}  // namespace
}  // namespace platform::terminal
