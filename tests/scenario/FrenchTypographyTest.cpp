// French letters and typography in a training, read from a phrase file in
// UTF-8 and typed by the pupil: what code page 437 lacks reads and types as
// the table of equivalences says, so that a pupil who types the character a
// phrase holds is right, and nothing typed goes unjudged.
#include <gtest/gtest.h>

#include <string>

#include "platform/machine/Cp437.h"
#include "support/Scenario.h"

namespace palimex::testing {
namespace {

// "f" opens the training; Enter dismisses the instructions.
const std::string kStart = TrainingOpened('f');

std::string Panel(std::size_t keystrokes, int errors) {
  const std::string count = std::to_string(keystrokes);
  return "Frappes: " + count + std::string(19 - count.size(), ' ') +
         "Erreurs: " + std::to_string(errors);
}

struct Row {
  const char* Name;
  const char* Written;  // in the phrase file and typed, UTF-8
  const char* Shown;    // what the training shows and awaits, UTF-8
};

void PrintTo(const Row& row, std::ostream* os) {
  *os << row.Name;
}

class FrenchTypographyTest : public ::testing::TestWithParam<Row> {};

// The phrase "a", the character, "b": the phrase box shows what the file's
// character reads as, and the pupil who types the character itself types
// every letter awaited, as many keystrokes as letters, without an error.
TEST_P(FrenchTypographyTest, ReadAndTypedAlike) {
  const Row& row = GetParam();
  const TempDir dir;
  WriteDefaultConfig(dir.Path());
  WriteBytes(dir.Path() / "PROVERBE.PLX", std::string("@Essai\r\na") + row.Written + "b\r\n");
  const std::string typed = std::string("a") + row.Written + "b";
  const ScenarioResult result = RunScenario(
      std::string(kStart) + "wait 0.1\nscreen\nkey \"" + typed + "\"\nwait 0.5\nscreen\nsound\n",
      dir.Path());
  const std::string shown = std::string("a") + row.Shown + "b";
  EXPECT_TRUE(result.Get("screen", 0).Shows("  " + shown + "  ")) << result.Output;
  const std::size_t letters = platform::Utf8ToCp437(shown).size();
  EXPECT_EQ(result.Get("screen", 1).Text(31, 20, 38), Panel(letters, 0));
  EXPECT_TRUE(result.Get("sound").Lines.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Equivalences, FrenchTypographyTest,
    ::testing::Values(Row{"TypographicApostrophe", "\u2019", "'"},
                      Row{"OpeningQuote", "\u2018", "'"}, Row{"NoBreakSpace", "\u00A0", " "},
                      Row{"NarrowNoBreakSpace", "\u202F", " "}, Row{"FigureSpace", "\u2007", " "},
                      Row{"SmallOe", "\u0153", "oe"}, Row{"CapitalOe", "\u0152", "OE"},
                      Row{"EnDash", "\u2013", "-"}, Row{"EmDash", "\u2014", "-"},
                      Row{"Ellipsis", "\u2026", "..."}, Row{"LeftDoubleQuote", "\u201C", "\""},
                      Row{"RightDoubleQuote", "\u201D", "\""},
                      Row{"LowDoubleQuote", "\u201E", "\""}, Row{"CapitalAGrave", "À", "A"},
                      Row{"CapitalACircumflex", "Â", "A"}, Row{"CapitalEGrave", "È", "E"},
                      Row{"CapitalECircumflex", "Ê", "E"}, Row{"CapitalEDiaeresis", "Ë", "E"},
                      Row{"CapitalICircumflex", "Î", "I"}, Row{"CapitalIDiaeresis", "Ï", "I"},
                      Row{"CapitalOCircumflex", "Ô", "O"}, Row{"CapitalUGrave", "Ù", "U"},
                      Row{"CapitalUCircumflex", "Û", "U"}, Row{"CapitalYDiaeresis", "Ÿ", "Y"},
                      // Missing from code page 437 and from the table: "?" read and typed.
                      Row{"Euro", "€", "?"}));

// What code page 437 has keeps its own code, capitals included.
INSTANTIATE_TEST_SUITE_P(
    OwnCodes, FrenchTypographyTest,
    ::testing::Values(Row{"CapitalCCedilla", "Ç", "Ç"}, Row{"CapitalEAcute", "É", "É"},
                      Row{"CapitalADiaeresis", "Ä", "Ä"}, Row{"CapitalODiaeresis", "Ö", "Ö"},
                      Row{"CapitalUDiaeresis", "Ü", "Ü"},
                      Row{"SmallLetters", "éèêëàâùûüîïôöçæ", "éèêëàâùûüîïôöçæ"},
                      Row{"Guillemets", "«»", "«»"}));

// A phrase file of code page 437 awaits what the pupil types: ’ for its
// apostrophe, a no-break space for its space, œ for its o and e, À for A.
TEST(FrenchTypography, TypedCharactersMeetACodePage437File) {
  const TempDir dir;
  WriteDefaultConfig(dir.Path());
  WriteBytes(dir.Path() / "PROVERBE.PLX", "@Essai\r\nA demain ! L'oeil\r\n");
  const ScenarioResult result = RunScenario(
      std::string(kStart) + "key \"À demain\u00A0! L\u2019œil\"\nwait 0.5\nscreen\nsound\n",
      dir.Path());
  EXPECT_EQ(result.Get("screen").Text(31, 20, 38), Panel(17, 0));
  EXPECT_TRUE(result.Get("sound").Lines.empty());
}

// A character that nothing stands for is judged as "?": a keystroke and an
// error, shown in red, never dropped unseen.
TEST(FrenchTypography, ACharacterWithoutEquivalentIsJudgedAsTheMark) {
  const TempDir dir;
  WriteDefaultConfig(dir.Path());
  WriteBytes(dir.Path() / "PROVERBE.PLX", "@Essai\r\neuro\r\n");
  const ScenarioResult result = RunScenario(std::string(kStart) + R"(
          key "€"
          wait 0.5
          screen
          attrs
          sound
      )",
                                            dir.Path());
  // "euro": margin 38, the red "?" on the first letter's cell.
  EXPECT_EQ(result.Get("screen").Text(38, 8, 1), "?");
  EXPECT_EQ(result.Get("attrs").Attr(38, 8), 0x0C);
  EXPECT_EQ(result.Get("screen").Text(31, 20, 38), Panel(1, 1));
  EXPECT_EQ(result.Get("sound").Lines, (std::vector<std::string>{"400 100", "200 200"}));
}

}  // namespace
}  // namespace palimex::testing
