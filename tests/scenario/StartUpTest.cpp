// The program's start: the usage switches, the main screen as it is laid
// out, and the display classes.
#include <gtest/gtest.h>

#include "support/Scenario.h"

namespace palimex::testing {
namespace {

// One line of the usage text, enough to tell whether the usage was printed without comparing the
// whole of it.
constexpr std::string_view kSyntaxLine = "Syntaxe: PALIMEX  [ /CGA | /EGA ]";

TEST(Usage, TheHelpSwitchesPrintTheUsageAndEndWithZero) {
  // The quoted case has blanks around the switch. In the last case /hx is not a switch, as the
  // next test shows, yet the /? after it still counts.
  for (const std::string_view args : {"/?", "/h", "/H", "' /h '", "/hx /?"}) {
    const ScenarioResult result = RunScenario("args " + std::string(args) + R"(
        wait 1
    )");
    EXPECT_EQ(result.ExitCode, 0) << args;
    // The whole console is compared, so a changed line end or any further output fails as well.
    EXPECT_EQ(result.Console,
              "Palimex 2.55 - (c) L'équipe Palimex\r\n\r\n"
              "Syntaxe: PALIMEX  [ /CGA | /EGA ]\r\n\r\n"
              "         /CGA: force l'affichage en mode CGA (sur carte EGA ou VGA)\r\n"
              "         /EGA: force l'affichage en mode EGA (sur carte VGA)\r\n")
        << args;
  }
}

TEST(Usage, ArgumentsThatOnlyLookLikeTheSwitchStartTheProgram) {
  for (const std::string_view args : {"/hx", "h", "/", "/?x"}) {
    const ScenarioResult result = RunScenario("args " + std::string(args) + R"(
        wait 1
    )");
    EXPECT_EQ(result.Console.find(kSyntaxLine), std::string::npos) << args;
    // A program that ended silently would also print no usage, so the test needs this second
    // check.
    EXPECT_EQ(result.Get("running").What, "running") << args;
  }
}

TEST(Usage, WithTheCgaSwitchNothingOfTheDisplayIsTouched) {
  const ScenarioResult result = RunScenario(R"(
      args /CGA /?
      screen
      attrs
      cursor
      palette
  )");
  EXPECT_NE(result.Console.find(kSyntaxLine), std::string::npos);
  EXPECT_EQ(result.ExitCode, 0);
  for (int row = 1; row <= 25; ++row)
    EXPECT_EQ(result.Get("screen").Text(1, row, 80), std::string(80, ' '));
  // Light grey on black, together with blank rows, a shown cursor at 1 1 and palette entries 2, 5
  // and 6 still at 02, 05 and 14; the started program changes those three on an EGA.
  EXPECT_EQ(result.Get("attrs").Attr(1, 1), 0x07);
  EXPECT_EQ(result.Get("cursor").Header, "1 1 shown");
  EXPECT_EQ(result.Get("palette").Header, "00 01 02 03 04 05 14 07 38 39 3A 3B 3C 3D 3E 3F");
}

class MainScreen : public ::testing::Test {
 protected:
  // On an EGA, whose captions are the plain texts; a VGA draws the same
  // geometry in the program's lettering (see DisplayAdapterTest).
  static void SetUpTestSuite() {
    // One run serves the whole suite, so the tests may only read its blocks. The wait of 1.5
    // seconds also fixes the clock that the status line test expects, 9:00:01.
    start_ = new ScenarioResult(RunScenario(R"(
        args /EGA
        wait 1.5
        screen
        attrs
        cursor
        pointer
        palette
    )"));
  }
  static void TearDownTestSuite() { delete start_; }
  const Block& Screen() const { return start_->Get("screen"); }
  const Block& Attrs() const { return start_->Get("attrs"); }

  static ScenarioResult* start_;
};
ScenarioResult* MainScreen::start_ = nullptr;

TEST_F(MainScreen, TitleBarAndStatusLine) {
  EXPECT_EQ(Screen().Text(23, 1, 33), "-=≡  M E N U   G É N É R A L  ≡=-");
  EXPECT_TRUE(ShowsColours(Attrs(), 1, 1, std::string(80, 'Y'), {{'Y', 0x7E}}));
  EXPECT_EQ(Screen().Text(1, 25, 69),
            " Cliquez sur un bouton ou pressez une lettre en surbrillance.        ");
  EXPECT_EQ(Attrs().Attr(1, 25), 0x3F);
  EXPECT_EQ(Screen().Text(70, 25, 10), "│  9:00:01");
  EXPECT_EQ(Attrs().Attr(70, 25), 0x30);
  // Column 80 lies past both texts, so only the background is compared: the high four bits, 3 in
  // 0x3F and in 0x30 alike.
  EXPECT_EQ(Attrs().Attr(80, 25) >> 4, 3);
}

TEST_F(MainScreen, WallpaperBandsAndTheEmptyRowsAroundThem) {
  // The starts of the rows fit a text running on from row to row. "Exercices ■ " has 12 characters
  // and a row of 80 moves it on by 8: row 3 starts at its offset 3, and five rows later 3 + 40 =
  // 43 leaves 7, the "es" of row 8.
  EXPECT_EQ(Screen().Text(1, 3, 80),
            "rcices ■ Exercices ■ Exercices ■ Exercices ■ Exercices ■ Exercices ■ Exercices ■");
  EXPECT_EQ(Screen().Text(1, 8, 80),
            "es ■ Exercices ■ Exercices ■ Exercices ■ Exercices ■ Exercices ■ Exercices ■ Exe");
  EXPECT_EQ(Screen().Text(1, 18, 80),
            "limex 2.5 ■ Palimex 2.5 ■ Palimex 2.5 ■ Palimex 2.5 ■ Palimex 2.5 ■ Palimex 2.5 ");
  EXPECT_EQ(Screen().Text(1, 23, 80),
            "5 ■ Palimex 2.5 ■ Palimex 2.5 ■ Palimex 2.5 ■ Palimex 2.5 ■ Palimex 2.5 ■ Palime");
  for (const int row : {2, 9, 17, 24})
    EXPECT_EQ(Screen().Text(1, row, 80), std::string(80, ' ')) << row;
  EXPECT_EQ(Attrs().Attr(1, 3), 0x17);
  EXPECT_EQ(Attrs().Attr(1, 24), 0x17);
}

TEST_F(MainScreen, LogoVersionAndCopyrightLine) {
  EXPECT_EQ(Screen().Text(10, 10, 61),
            "██████▄   ▄███▄   ██       ███████  ██▄ ▄██  ███████  ██   ██");
  EXPECT_EQ(Screen().Text(10, 15, 61),
            "██       ██   ██  ███████  ███████  ██   ██  ███████  ██   ██");
  // The logo fills columns 10 to 70 (10 + 61 - 1); columns 9 and 71 must stay blank beside it.
  EXPECT_EQ(Screen().Text(9, 10, 1), " ");
  EXPECT_EQ(Screen().Text(71, 12, 1), " ");
  for (int row = 10; row <= 15; ++row) EXPECT_EQ(Attrs().Attr(40, row), 0x15) << row;
  EXPECT_EQ(Screen().Text(10, 16, 12), "Version 2.55");
  EXPECT_EQ(Screen().Text(51, 16, 21), "(c) L'équipe Palimex ");
  EXPECT_EQ(Attrs().Attr(10, 16), 0x1A);
  EXPECT_EQ(Attrs().Attr(70, 16), 0x1A);
}

TEST_F(MainScreen, FiveButtonsWithTheirHotLettersAndShadows) {
  // Columns are those of the screen, counted from 1: the "f" of "frappe" is 18 characters into a
  // caption starting at 10, hence 28. Length counts characters, since the size of the UTF-8
  // caption counts "î" and "à" twice.
  const struct {
    int CaptionColumn, Row;
    std::string_view Caption;
    int Length, HotColumn;
  } kButtons[] = {
      {10, 5, "Entraînement à la frappe", 24, 28}, {47, 5, "Entraînement à la vitesse", 25, 65},
      {8, 20, "Programme Prof", 14, 18},           {34, 20, "Configuration", 13, 34},
      {56, 20, "Quitter le logiciel", 19, 56},
  };
  for (const auto& b : kButtons) {
    EXPECT_EQ(Screen().Text(b.CaptionColumn, b.Row, b.Length), b.Caption);
    EXPECT_EQ(Attrs().Attr(b.HotColumn, b.Row), 0x3F) << b.Caption;
    EXPECT_EQ(Attrs().Attr(b.CaptionColumn - 1, b.Row), 0x30) << b.Caption;
  }
  // Button 1 spans (7, 4)-(35, 6); its shadow lies on column 36 and row 7.
  EXPECT_EQ(Screen().Text(36, 4, 1), "▄");
  // The shadow is set one column right and half a row down: a lower half block at the top, full
  // blocks beside the button, upper half blocks below it from column 8 to 36.
  EXPECT_EQ(Screen().Text(36, 5, 1), "█");
  EXPECT_EQ(Screen().Text(36, 6, 1), "█");
  EXPECT_EQ(Screen().Text(8, 7, 29), "▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀");
  EXPECT_EQ(Attrs().Attr(36, 5), 0x10);
  EXPECT_EQ(Attrs().Attr(36, 7), 0x10);
  EXPECT_EQ(Attrs().Attr(7, 4), 0x30);
  EXPECT_EQ(Attrs().Attr(35, 6), 0x30);
}

TEST_F(MainScreen, PointerShownInTheMiddleCursorHiddenPaletteSet) {
  EXPECT_EQ(start_->Get("pointer").Header, "40 13 none shown");
  // Only the last word of the header is compared, so the hidden cursor may stand anywhere.
  EXPECT_EQ(start_->Get("cursor").Header.substr(start_->Get("cursor").Header.rfind(' ') + 1),
            "hidden");
  EXPECT_EQ(start_->Get("palette").Header, "00 01 13 03 04 26 2C 07 38 39 3A 3B 3C 3D 3E 3F");
}

TEST(DisplayClasses, CgaKeepsThePaletteAndShowsAYellowLogo) {
  // Setup goes in front of the script, so a line break in it adds a second command. The switch
  // overrides the adapter: /cga on a VGA gives the same palette and logo as a CGA.
  const struct {
    std::string_view Setup;
    std::string_view Palette;
    int LogoAttr;
  } kCases[] = {
      {"adapter vga", "00 01 13 03 04 26 2C 07", 0x15},
      {"adapter ega", "00 01 13 03 04 26 2C 07", 0x15},
      {"adapter cga", "00 01 02 03 04 05 14 07", 0x1E},
      {"adapter vga\nargs /cga", "00 01 02 03 04 05 14 07", 0x1E},
      {"adapter ega\nargs /EGA", "00 01 13 03 04 26 2C 07", 0x15},
      {"display none\nega present", "00 01 13 03 04 26 2C 07", 0x15},
      {"display none\nega absent", "00 01 02 03 04 05 14 07", 0x1E},
  };
  for (const auto& c : kCases) {
    const ScenarioResult result = RunScenario(std::string(c.Setup) + R"(
        wait 0.5
        palette
        attrs
    )");
    // The first eight entries take 8 * 2 digits and 7 blanks, 23 characters.
    EXPECT_EQ(result.Get("palette").Header.substr(0, 23), c.Palette) << c.Setup;
    EXPECT_EQ(result.Get("attrs").Attr(10, 10), c.LogoAttr) << c.Setup;
  }
}

}  // namespace
}  // namespace palimex::testing
