#include <gtest/gtest.h>

#include <functional>
#include <numeric>

#include "platform/headless/HeadlessFrontend.h"
#include "platform/machine/VgaRender.h"

namespace platform {
namespace {

TEST(PaletteColour, SixBitRegistersScaleToEightBitColours) {
  const struct {
    std::uint8_t Register;
    std::uint32_t Colour;
  } kCases[] = {
      {0x00, 0x000000},
      {0x01, 0x0000AA},
      {0x02, 0x00AA00},
      {0x04, 0xAA0000},
      {0x05, 0xAA00AA},
      {0x14, 0xAA5500},  // brown: red two thirds, green one third
      {0x07, 0xAAAAAA},
      {0x38, 0x555555},
      {0x3F, 0xFFFFFF},
      // the main screen's orange
      {0x26, 0xFFAA00},
      {0x13, 0x00FFAA},  // sea green
      {0x2C, 0xFF0055},  // rose red
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(PackedColour(c.Register), c.Colour) << std::hex << int(c.Register);
  }
}

class RenderTest : public ::testing::Test {
 protected:
  // The colour of dot (x, y) of cell (column, row).
  std::uint32_t Dot(const Picture& picture, int column, int row, int x, int y) const {
    return picture.At((column - 1) * machine_.CharWidth() + x, (row - 1) * kGlyphHeight + y);
  }
  void WidthNine() {
    machine_.OutPortWord(vga::kSequencerIndex, 0x0001);  // clocking mode: 9 dots
  }
  void WidthEight() { machine_.OutPortWord(vga::kSequencerIndex, 0x0101); }

  HeadlessFrontend frontend_{HeadlessSettings{}};
  Machine machine_{frontend_};
};

TEST_F(RenderTest, CellsAreEightOrNineDotsWide) {
  WidthEight();
  EXPECT_EQ(RenderVga(machine_, 0).Width, 640);
  WidthNine();
  EXPECT_EQ(RenderVga(machine_, 0).Width, 720);
  EXPECT_EQ(RenderVga(machine_, 0).Height, 400);
}

TEST_F(RenderTest, OnlyTheLineDrawingCodesRepeatTheirEighthDotInTheNinthColumn) {
  WidthNine();
  machine_.SetPaletteRegister(vga::kPelPanningRegister, 8);
  const std::uint8_t codes[] = {0xC4 /* ─ */, 0xDB /* █ */, 0xB3 /* │ */, 0xDF /* ▀ */,
                                'X',          0xE0,         0xBF /* ┐ */};
  for (int i = 0; i < 7; ++i) machine_.SetCell(i + 1, 1, Cell{codes[i], 0x07});
  const Picture picture = RenderVga(machine_, 0);
  const std::uint32_t grey = PackedColour(0x07);
  // ─ lights its eighth dot on line 7; █ on every line.
  EXPECT_EQ(Dot(picture, 1, 1, 8, 7), grey);
  EXPECT_EQ(Dot(picture, 2, 1, 8, 3), grey);
  EXPECT_EQ(Dot(picture, 4, 1, 8, 0), grey);
  // │ (B3h) lies outside C0h to DFh; X and α too, and ┐ (BFh) as well.
  for (const int column : {3, 5, 6, 7}) {
    for (int y = 0; y < kGlyphHeight; ++y) EXPECT_EQ(Dot(picture, column, 1, 8, y), 0u) << column;
  }
  EXPECT_TRUE(NinthDotRepeatsEighth(0xC0));
  EXPECT_TRUE(NinthDotRepeatsEighth(0xDF));
  EXPECT_FALSE(NinthDotRepeatsEighth(0xBF));
  EXPECT_FALSE(NinthDotRepeatsEighth(0xE0));
}

TEST_F(RenderTest, ColoursComeThroughThePaletteRegisters) {
  machine_.SetCell(1, 1, Cell{0xDB, 0x15});  // █ magenta on blue
  machine_.SetPaletteRegister(5, 0x26);
  const Picture picture = RenderVga(machine_, 0);
  EXPECT_EQ(Dot(picture, 1, 1, 0, 0), 0xFFAA00u);
  EXPECT_EQ(Dot(picture, 2, 1, 0, 0), 0u);  // blank, black background
}

TEST_F(RenderTest, BlinkHidesTheForegroundHalfTheTimeAndLeavesEightBackgrounds) {
  machine_.SetCell(1, 1, Cell{0xDB, 0xCE});  // blinking yellow on red (bit 7 is blink, not bright)
  const Picture shown = RenderVga(machine_, 0);
  const Picture hidden = RenderVga(machine_, kTextBlinkFrames);
  EXPECT_EQ(Dot(shown, 1, 1, 0, 0), PackedColour(0x3E));
  EXPECT_EQ(Dot(hidden, 1, 1, 0, 0), PackedColour(0x04));
  EXPECT_EQ(RenderVga(machine_, 2 * kTextBlinkFrames), shown);
  EXPECT_TRUE(BlinkMatters(CaptureVga(machine_)));
}

TEST_F(RenderTest, TheCursorBlinksInItsShapeAndANoShapeHidesIt) {
  machine_.SetCursorShape(6, 7);  // the BIOS shows 8-line shapes at the bottom of the cell
  machine_.GotoXY(3, 2);
  const Picture on = RenderVga(machine_, 0);
  const Picture off = RenderVga(machine_, kCursorBlinkFrames);
  for (int y = 0; y < kGlyphHeight; ++y) {
    const bool lit = y == 14 || y == 15;
    EXPECT_EQ(Dot(on, 3, 2, 4, y), lit ? PackedColour(0x07) : 0u) << y;
    EXPECT_EQ(Dot(off, 3, 2, 4, y), 0u) << y;
  }
  machine_.SetCursorShape(12, 0);
  EXPECT_FALSE(BlinkMatters(CaptureVga(machine_)));
  EXPECT_EQ(RenderVga(machine_, 0), off);
}

TEST(CursorEmulation, EightLineShapesScaleToTheSixteenLineCell) {
  const struct {
    std::uint8_t Start, End;
    int First, Last;
  } kCases[] = {{6, 7, 14, 15}, {0, 7, 1, 15}, {13, 14, 13, 14}, {0x20, 7, 0, -1}, {12, 0, 0, -1}};
  for (const auto& c : kCases) {
    const CursorLines lines = EmulatedCursorLines(CursorShape{c.Start, c.End});
    if (c.Last < 0) {
      EXPECT_GT(lines.First, lines.Last) << int(c.Start);
    } else {
      EXPECT_EQ(lines.First, c.First) << int(c.Start);
      EXPECT_EQ(lines.Last, c.Last) << int(c.Start);
    }
  }
}

TEST_F(RenderTest, ThePointerInvertsItsCellOnlyWhileShown) {
  machine_.SetCell(5, 3, Cell{'A', 0x1E});
  machine_.MouseSetPosition(4 * 8, 2 * 8);
  const Picture hidden = RenderVga(machine_, 0);
  machine_.MouseShow();
  const Picture shown = RenderVga(machine_, 0);
  EXPECT_EQ(PointerAttr(0x1E), 0x61);
  EXPECT_EQ(Dot(hidden, 5, 3, 0, 0), PackedColour(0x01));
  EXPECT_EQ(Dot(shown, 5, 3, 0, 0), PackedColour(kDefaultPalette[6]));  // brown
}

TEST_F(RenderTest, PelPanningShiftsThePicture) {
  WidthNine();
  machine_.SetCell(1, 1, Cell{0xDB, 0x07});
  machine_.SetPaletteRegister(vga::kPelPanningRegister, 8);
  const Picture straight = RenderVga(machine_, 0);
  machine_.SetPaletteRegister(vga::kPelPanningRegister, 0);  // one dot to the left with 9-dot cells
  const Picture panned = RenderVga(machine_, 0);
  EXPECT_EQ(Dot(straight, 1, 1, 8, 0), PackedColour(0x07));
  EXPECT_EQ(Dot(straight, 2, 1, 0, 0), 0u);
  EXPECT_EQ(Dot(panned, 1, 1, 7, 0), PackedColour(0x07));
  EXPECT_EQ(Dot(panned, 1, 1, 8, 0), 0u);
}

// A frontend draws again only the cells that changed: the picture it keeps,
// mended span by span, must equal the new picture drawn whole, and cells
// that look the same must not be drawn again.
TEST_F(RenderTest, RedrawingTheChangedCellsGivesTheWholeNewPicture) {
  std::vector<VgaSpan> all_rows;
  for (int row = 1; row <= kRows; ++row) all_rows.push_back({row, 1, kColumns});
  const struct {
    const char* Change;
    std::uint64_t NextFrame;
    std::function<void(Machine&)> Apply;
    std::vector<VgaSpan> Spans;
    bool Panned = false;
  } kCases[] = {
      {"a letter written",
       0,
       [](Machine& m) {
         m.SetCell(10, 4, Cell{'Z', 0x1F});
       },
       {{4, 10, 10}}},
      {"two letters of a row",
       0,
       [](Machine& m) {
         m.SetCell(40, 4, Cell{'Y', 0x1F});
         m.SetCell(10, 4, Cell{'Z', 0x1F});
       },
       {{4, 10, 40}}},
      {"nothing", 0, [](Machine&) {}, {}},
      {"time alone: what blinks", kTextBlinkFrames, [](Machine&) {}, {{20, 3, 3}}},
      {"the pointer moved",
       0,
       [](Machine& m) { m.MouseSetPosition(20 * 8, 7 * 8); },
       {{3, 5, 5}, {8, 21, 21}}},
      {"the cursor moved", 0, [](Machine& m) { m.GotoXY(1, 12); }, {{6, 30, 30}, {12, 1, 1}}},
      {"the cursor's blink", kCursorBlinkFrames, [](Machine&) {}, {{6, 30, 30}}},
      {"the text's blink",
       kTextBlinkFrames,
       [](Machine& m) { m.SetCursorShape(0x20, 0); },
       {{6, 30, 30}, {20, 3, 3}}},
      {"a palette register", 0, [](Machine& m) { m.SetPaletteRegister(1, 0x3F); }, all_rows},
      // Panned, a cell's dots reach into the cell before it.
      {"a letter written, panned",
       0,
       [](Machine& m) {
         m.SetCell(10, 4, Cell{0xDB, 0x1F});
       },
       {{4, 10, 10}},
       true},
      {"the last cell, panned",
       0,
       [](Machine& m) {
         m.SetCell(kColumns, 4, Cell{0xDB, 0x1F});
       },
       {{4, kColumns, kColumns}},
       true},
  };
  for (const auto& c : kCases) {
    HeadlessFrontend frontend{HeadlessSettings{}};
    Machine machine{frontend};
    machine.SetCell(3, 20, Cell{'B', 0x8E});  // blinking
    machine.MouseSetPosition(4 * 8, 2 * 8);
    machine.MouseShow();
    machine.SetCursorShape(6, 7);
    machine.GotoXY(30, 6);
    if (c.Panned) machine.SetPaletteRegister(vga::kPelPanningRegister, 0);
    const VgaState shown = CaptureVga(machine);
    Picture kept = RenderVga(shown, 0);
    c.Apply(machine);
    const VgaState next = CaptureVga(machine);
    const std::vector<VgaSpan> spans = ChangedVgaSpans(shown, 0, next, c.NextFrame);
    EXPECT_EQ(spans, c.Spans) << c.Change;
    RenderVgaSpans(next, c.NextFrame, spans, kept);
    EXPECT_EQ(kept, RenderVga(next, c.NextFrame)) << c.Change;
  }
}

// A window idle on a screen that blinks wakes at each change of the blink's
// phase and at each second of the clock, and at no other moment: over
// simulated seconds, every wake finds the picture changed, and no phase
// goes by without a wake.
TEST(BlinkPhases, AnIdleWindowWakesOnlyWhenThePictureChanges) {
  for (const bool blinks : {false, true}) {
    constexpr std::uint64_t kSeconds = 8;
    int wakes = 0;
    std::uint64_t ms = 0;
    std::uint64_t shown_frame = 0;
    while (true) {
      const std::uint64_t to_second = 1000 - ms % 1000;
      const std::uint64_t wait = blinks ? std::min(MsToNextBlinkPhase(ms), to_second) : to_second;
      ms += wait;
      if (ms > kSeconds * 1000) break;
      ++wakes;
      const bool phase_changed =
          VgaFrameAt(ms) / kCursorBlinkFrames != shown_frame / kCursorBlinkFrames;
      EXPECT_TRUE(ms % 1000 == 0 || (blinks && phase_changed))
          << "a wake at " << ms << " ms changes nothing";
      if (blinks) {
        EXPECT_LE(VgaFrameAt(ms) - shown_frame, std::uint64_t{kCursorBlinkFrames}) << ms;
      }
      shown_frame = VgaFrameAt(ms);
    }
    // 70 phases of the cursor in 8 s (8 frames of 70 Hz each), the seconds
    // besides, less those that fall on a phase (every 4 s).
    EXPECT_EQ(wakes, blinks ? 70 + 8 - 2 : 8) << (blinks ? "blinking" : "still");
  }
}

}  // namespace
}  // namespace platform
