/*
 * Runs the whole program on a headless machine and compares what the display holds on the main
 * screen with what is left at exit: cell width, panning, glyphs and two rows of wallpaper. A VGA
 * must get the program's own character set and 8-dot cells, then its former state back; other
 * classes must be left as they were. The later tests check the parts behind this directly: the
 * width registers, the codes that the lettering takes over, and the captions written in those
 * codes.
 */
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/headless/HeadlessFrontend.h"
#include "platform/machine/Cp437.h"
#include "platform/machine/Keys.h"
#include "platform/machine/ProgramExit.h"
#include "shell/Adapter.h"
#include "shell/CaptionForms.h"
#include "shell/CharacterSet.h"
#include "shell/Shell.h"
#include "support/Scenario.h"

namespace shell {
namespace {

using namespace platform::literals;

// What the display holds at two moments of a run: on the main screen, and
// after "Quitter le logiciel".
struct Display {
  int CharWidth = 0;
  std::uint8_t PelPanning = 0;
  platform::GlyphSet Glyphs{};
  // Raw character codes, one byte per cell, so a column number less one is an index into the
  // string.
  std::string Row3;
  std::string Row18;
};

// Copies everything out, so the result stays valid while the machine goes on changing.
Display Snapshot(const platform::Machine& machine) {
  Display display{machine.CharWidth(), machine.PelPanning(), machine.Glyphs(), {}, {}};
  for (int column = 1; column <= platform::kColumns; ++column) {
    display.Row3 += static_cast<char>(machine.CellAt(column, 3).Char);
    display.Row18 += static_cast<char>(machine.CellAt(column, 18).Char);
  }
  return display;
}

struct RunResult {
  Display MainScreen;
  Display AtExit;
  // Stays -1 when the program returns without throwing its exit, which no test here accepts.
  int ExitCode = -1;
};

// Runs the program on a headless adapter that answers `display_code`, waits
// on the main screen, then types q (or closes the window).
RunResult RunAndQuit(std::uint8_t display_code, std::vector<std::string> args = {},
                     bool close = false) {
  const palimex::testing::TempDir dir;
  palimex::testing::WriteDefaultConfig(dir.Path());
  platform::HeadlessFrontend frontend{platform::HeadlessSettings{{display_code, true, 3}}};
  platform::Machine machine(frontend);
  RunResult run;
  // The observer acts at one simulated moment, 200 ms, so the picture is taken and the key pushed
  // once. The picture comes first, before the program can react to the key or the close request.
  frontend.SetObserver([&](platform::Machine& m) {
    if (frontend.ElapsedMs() == 200) {
      run.MainScreen = Snapshot(m);
      if (close) m.RequestClose();
      m.PushKey({'q', platform::ScanCodeOfChar('q')});
    }
  });
  // Quitting arrives as an exception. Catching it here keeps the machine alive, so its display can
  // still be read after the exit sequence.
  try {
    shell::Run(machine, args, dir.Path());
  } catch (const platform::ProgramExit& exit) {
    run.ExitCode = exit.Code;
  }
  run.AtExit = Snapshot(machine);
  return run;
}

TEST(DisplayAdapterTest, VgaRunsInEightDotCellsWithTheProgramsSetAndPutsTheAdaptersBack) {
  // Display code 8 is detected as VGA.
  const RunResult run = RunAndQuit(8);
  EXPECT_EQ(run.MainScreen.CharWidth, 8);
  EXPECT_EQ(run.MainScreen.PelPanning, 0);
  EXPECT_EQ(run.MainScreen.Glyphs, ProgramCharacterSet());
  EXPECT_EQ(run.ExitCode, 0);
  EXPECT_EQ(run.AtExit.CharWidth, 9);
  EXPECT_EQ(run.AtExit.PelPanning, 8);
  EXPECT_EQ(run.AtExit.Glyphs, platform::kRomFont);
}

TEST(DisplayAdapterTest, ClosingTheWindowRunsTheExitSequenceOfQuitting) {
  const RunResult run = RunAndQuit(8, {}, true);
  EXPECT_EQ(run.ExitCode, 0);
  EXPECT_EQ(run.AtExit.CharWidth, 9);
  EXPECT_EQ(run.AtExit.Glyphs, platform::kRomFont);
  // Row 3 held wallpaper on the main screen, so 80 blanks show that the screen was cleared too.
  EXPECT_EQ(run.AtExit.Row3, std::string(80, ' '));
}

TEST(DisplayAdapterTest, EgaAndForcedClassesNeverTouchWidthOrCharacterSet) {
  // Covers a real EGA, a VGA lowered by a switch in either letter case, and a CGA. All keep the
  // ROM font and the 9-dot width that the machine starts with.
  for (const auto& [code, args] : std::vector<std::pair<std::uint8_t, std::vector<std::string>>>{
           {4, {}}, {8, {"/EGA"}}, {8, {"/cga"}}, {2, {}}}) {
    const RunResult run = RunAndQuit(code, args);
    EXPECT_EQ(run.MainScreen.CharWidth, 9);
    EXPECT_EQ(run.MainScreen.Glyphs, platform::kRomFont);
    // These 12 cells are one full turn of the repeated caption, starting in the middle of a word.
    // The literal is converted to code page 437 because the row holds raw codes, where the square
    // is a single byte.
    EXPECT_EQ(run.MainScreen.Row3.substr(0, 12), "rcices ■ Exe"_cp.View());
    EXPECT_EQ(run.ExitCode, 0);
  }
}

TEST(DisplayAdapterTest, VgaWallpapersAreInTheLetteringWithThePlainGeometry) {
  const RunResult run = RunAndQuit(8);
  // The expected captions come from the same function that the program's lettering comes from, so
  // this test checks where they are placed; their codes and lengths are checked further down.
  Captions vga;
  SetVgaWallpapers(vga);
  // The upper band starts with the exercises caption, the lower one with the
  // product's; both keep their 12 and 14 cells.
  EXPECT_EQ(run.MainScreen.Row3.substr(0, 24), std::string(vga.ExercisesWallpaper.View()) +
                                                   std::string(vga.ExercisesWallpaper.View()));
  EXPECT_EQ(run.MainScreen.Row18.substr(0, 14), vga.ProductWallpaper.View());
}

TEST(DisplayAdapterTest, CharWidthGoesThroughTheClockTheSequencerAndThePanning) {
  platform::HeadlessFrontend frontend{platform::HeadlessSettings{}};
  platform::Machine machine(frontend);
  ui::Toolkit tk(machine);
  // Going to 8, to 9 and back to 8 tests both directions, and a first call whose result does not
  // depend on an earlier one.
  for (const int width : {8, 9, 8}) {
    SetCharWidth(tk, width);
    EXPECT_EQ(machine.CharWidth(), width);
    // Bits 2 and 3 of this register select the dot clock: 0x04 is the faster clock that 9-dot
    // cells need to fill the same line time, 0x00 the one for 8-dot cells.
    const std::uint8_t clock = machine.InPort(platform::vga::kMiscOutputRead) & 0x0C;
    EXPECT_EQ(clock, width == 9 ? 0x04 : 0x00);
    // On a VGA, a panning value of 8 means no shift with 9-dot cells, while 0 means no shift with
    // 8-dot cells. Changing the width alone would move the picture sideways.
    EXPECT_EQ(machine.PelPanning(), width == 9 ? 8 : 0);
    // The other bits of the miscellaneous output register are left alone.
    EXPECT_EQ(machine.InPort(platform::vga::kMiscOutputRead) & ~0x0C, 0x63);
  }
}

std::set<int> LetteringCodes() {
  // A set, so a code used by both the wallpaper and the title lettering counts once.
  std::set<int> codes{kCopyrightMark};
  for (const LetterCode& letter : WallpaperLettering()) codes.insert(letter.Code);
  for (const LetterCode& letter : TitleLettering()) codes.insert(letter.Code);
  return codes;
}

TEST(CharacterSetTest, ThirtyEightLetteringCodesAvoidEveryCodeThatFrenchTextsNeed) {
  const std::set<int> codes = LetteringCodes();
  // The two ranges below hold 11 and 27 codes, which add up to 38: no lettering code lies under
  // 128 or from 160 to 223.
  ASSERT_EQ(codes.size(), 38u);
  EXPECT_EQ(std::count_if(codes.begin(), codes.end(), [](int c) { return c >= 128 && c < 160; }),
            11);
  EXPECT_EQ(std::count_if(codes.begin(), codes.end(), [](int c) { return c >= 224; }), 27);
  EXPECT_TRUE(codes.contains(254));
  const auto kept = "ÇüéâäàçêëèïîÉôöûùÿ«»≡░▒▓"_cp;
  // The cast matters: where char is signed, an accented letter would be a negative number, never
  // found in the set, and the check would pass without testing anything.
  for (const char ch : kept.View())
    EXPECT_FALSE(codes.contains(static_cast<std::uint8_t>(ch)))
        << int(static_cast<std::uint8_t>(ch));
  // Codes 179 to 223 are the box-drawing and block characters of code page 437, which frames are
  // made of.
  for (int box = 179; box <= 223; ++box) EXPECT_FALSE(codes.contains(box)) << box;
}

TEST(CharacterSetTest, RedrawsExactlyTheIconsTheLetteringAndTheFourCorners) {
  const platform::GlyphSet set = ProgramCharacterSet();
  // The expected set is 38 lettering codes, 23 icon codes and 4 corners, 65 in all, with no
  // overlap.
  std::set<int> redrawn = LetteringCodes();
  for (const int code :
       {1, 2, 3, 4, 5, 6, 9, 11, 12, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 28, 29, 30, 31}) {
    redrawn.insert(code);
  }
  for (const int corner : {191, 192, 217, 218}) redrawn.insert(corner);
  // Tested in both directions: a listed code must differ from the ROM glyph, and any other code
  // must be identical to it.
  for (int code = 0; code < 256; ++code) {
    const auto c = static_cast<std::size_t>(code);
    EXPECT_EQ(set[c] != platform::kRomFont[c], redrawn.contains(code)) << "code " << code;
  }
}

TEST(CharacterSetTest, VgaCaptionsAreWrittenInLetteringAndIconCodesWithTheirLengths) {
  Captions captions;
  SetVgaWallpapers(captions);
  SetVgaCaptions(captions, "Nom");
  const std::set<int> lettering = LetteringCodes();
  // The table refers to the captions instead of copying them, so they have to be filled in before
  // it is read and to outlive it.
  const struct {
    const platform::String& Caption;
    std::size_t Length;
  } cases[] = {{captions.ProductWallpaper, 14}, {captions.ExercisesWallpaper, 12},
               {captions.TypingWallpaper, 27},  {captions.SpeedWallpaper, 28},
               {captions.ResultsWallpaper, 12}, {captions.ProductTitle, 11}};
  for (const auto& [caption, length] : cases) {
    EXPECT_EQ(caption.Length(), length);
    for (const char ch : caption.View()) {
      const auto code = static_cast<std::uint8_t>(ch);
      EXPECT_TRUE(code == ' ' || lettering.contains(code)) << int(code);
    }
  }
  // Both captions open with the same 16 codes and differ only after them.
  EXPECT_EQ(captions.TypingWallpaper.View().substr(0, 16),
            captions.SpeedWallpaper.View().substr(0, 16));
  EXPECT_EQ(captions.ProductTitle.View()[7], ' ');
  EXPECT_EQ(static_cast<std::uint8_t>(captions.HolderLine.View()[0]), kCopyrightMark);
  EXPECT_EQ(captions.HolderLine.View().substr(1), " Nom");
  EXPECT_EQ(captions.FasterCaption.Upper.View(), std::string_view("\x20\x01\x02\x03\x04\x05"));
  EXPECT_EQ(captions.SlowerCaption.Lower.View(), std::string_view("\x16\x17\x1C\x1D\x1E\x1F"));
}

}  // namespace
}  // namespace shell
