/*
 * Types scripted keys into ui::ReadLine and checks the lines it returns, its echo and where it
 * leaves the cursor. Entries is the program being run: RunScenario calls its lambda, which reads
 * one line for each flag in Masked, stores it in Results and ends by throwing ProgramExit. The
 * table of cases compares Results alone. The two tests after it also put screen and cursor
 * commands in the script and look at the blocks these give.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/machine/ProgramExit.h"
#include "support/Scenario.h"
#include "ui/ReadLine.h"

namespace {

using palimex::testing::RunScenario;
using palimex::testing::ScenarioResult;
using palimex::testing::TempDir;

// One entry after another, each at column 5 of its own row (3, 6, 9...), in
// a program that ends after the last.
struct Entries {
  std::vector<bool> Masked;
  std::vector<std::string> Results;
  // Results is filled through the captured this while the scenario runs, so read it after Run
  // returns. It is appended to and not cleared: use a new Entries for each run.
  ScenarioResult Run(const std::string& script) {
    const TempDir dir;
    return RunScenario(script, dir.Path(),
                       [this](platform::Machine& machine, const std::vector<std::string>&,
                              const std::filesystem::path& path) {
                         ui::Toolkit tk(machine, path);
                         int row = 3;
                         for (const bool masked : Masked) {
                           machine.GotoXY(5, row);
                           // The line that ReadLine returns is a temporary, so its view is copied
                           // into a string of Results within this statement.
                           Results.emplace_back(ui::ReadLine(tk, masked).View());
                           row += 3;
                         }
                         throw platform::ProgramExit{0, {}};
                       });
  }
};

struct EntryCase {
  const char* Name;
  std::vector<bool> Masked;
  std::string Keys;
  // One string per entry, in code page 437 with one byte a character: É is \x90 and è is \x8A.
  std::vector<std::string> Results;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// EntryCase.
void PrintTo(const EntryCase& c, std::ostream* os) {
  *os << c.Name;
}

class ReadLineCases : public ::testing::TestWithParam<EntryCase> {};

TEST_P(ReadLineCases, GiveWhatWasTyped) {
  const EntryCase& c = GetParam();
  Entries entries{c.Masked, {}};
  const ScenarioResult result = entries.Run("key " + c.Keys + R"(
      wait 1
  )");
  // One exit block means that the program got through all its entries; otherwise the output
  // printed here helps to tell where it stopped.
  EXPECT_EQ(result.Count("exit"), 1u) << result.Output << result.Errors;
  EXPECT_EQ(entries.Results, c.Results);
}

constexpr bool kPlain = false;
constexpr bool kMasked = true;

// Ctrl+F copies the previous line from the current position on: after MARTINEZ, "DU" stands at
// position 2 and takes "RTINEZ", giving DURTINEZ. The end is that of the last line, so DUPONT
// typed after MARTINEZ comes back without "EZ". Erasing keeps the characters recallable: ABC cut
// to A gets BC back. A masked entry neither reads nor changes this store. The names become test
// names, so they must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Keys, ReadLineCases,
    ::testing::Values(
        EntryCase{"EnterAtOnceGivesNothing", {kPlain}, "Enter", {""}},
        EntryCase{"TypedText", {kPlain}, "\"Élève 3\" Enter", {"\x90l\x8Ave 3"}},
        EntryCase{"KeepsTheFirst126",
                  {kPlain},
                  "\"" + std::string(130, 'w') + "\" Enter",
                  {std::string(126, 'w')}},
        EntryCase{
            "BackspaceOnEmptyDoesNothing", {kPlain}, "Backspace Backspace \"ab\" Enter", {"ab"}},
        EntryCase{"BackspaceAndCtrlSEraseOne",
                  {kPlain},
                  "\"abcd\" Backspace Ctrl+S \"x\" Enter",
                  {"abx"}},
        EntryCase{"EscAndCtrlAEraseAll", {kPlain}, "\"abc\" Esc \"de\" Ctrl+A \"f\" Enter", {"f"}},
        EntryCase{"CtrlFRecallsTheRestOfThePreviousLine",
                  {kPlain, kPlain},
                  "\"DUPONT\" Enter \"DU\" Ctrl+F Enter",
                  {"DUPONT", "DUPONT"}},
        EntryCase{"CtrlDRecallsOneCharacter",
                  {kPlain, kPlain},
                  "\"DUPONT\" Enter \"DU\" Ctrl+D Enter",
                  {"DUPONT", "DUP"}},
        EntryCase{"RecallFollowsThePosition",
                  {kPlain, kPlain},
                  "\"DUPONT\" Enter \"MA\" Ctrl+F Enter",
                  {"DUPONT", "MAPONT"}},
        EntryCase{"RecallStopsAtTheEndOfTheLongerLine",
                  {kPlain, kPlain, kPlain},
                  "\"DUPONT\" Enter \"MARTINEZ\" Enter \"DU\" Ctrl+F Enter",
                  {"DUPONT", "MARTINEZ", "DURTINEZ"}},
        EntryCase{"RecallStopsAtTheEndOfTheLastLine",
                  {kPlain, kPlain, kPlain},
                  "\"MARTINEZ\" Enter \"DUPONT\" Enter Ctrl+F Enter",
                  {"MARTINEZ", "DUPONT", "DUPONT"}},
        EntryCase{"ErasedCharactersComeBack",
                  {kPlain},
                  "\"ABC\" Backspace Backspace Ctrl+F Enter",
                  {"ABC"}},
        EntryCase{"NothingToRecallAtFirst", {kPlain}, "Ctrl+D Ctrl+F \"a\" Enter", {"a"}},
        EntryCase{"ArrowsAndFunctionKeysChangeNothing",
                  {kPlain},
                  "\"A\" Left Right Up F1 Del \"B\" Enter",
                  {"AB"}},
        EntryCase{"OtherControlCodesChangeNothing",
                  {kPlain},
                  "\"A\" Tab Ctrl+B code:7 \"B\" Enter",
                  {"AB"}},
        EntryCase{"MaskedRecallsNothing",
                  {kPlain, kMasked},
                  "\"DUPONT\" Enter Ctrl+F Ctrl+D \"x\" Enter",
                  {"DUPONT", "x"}},
        EntryCase{"MaskedLeavesNothingToRecall",
                  {kMasked, kPlain},
                  "\"SECRET\" Enter Ctrl+F Enter",
                  {"SECRET", ""}},
        EntryCase{"MaskedLeavesThePlainStoreAlone",
                  {kPlain, kMasked, kPlain},
                  "\"DUPONT\" Enter \"SECRET\" Enter Ctrl+F Enter",
                  {"DUPONT", "SECRET", "DUPONT"}}),
    [](const auto& test) { return std::string(test.param.Name); });

TEST(ReadLine, EchoesAndErasesAtTheCursorAndEndsOnTheRowBelow) {
  Entries entries{{kPlain, kMasked}, {}};
  // The wait before each capture gives the program time to handle the keys. Get takes an index
  // that counts the blocks of one kind from 0, so screen 2 and cursor 2 belong to the same moment.
  const ScenarioResult result = entries.Run(R"(
      key "abc"
      wait 0.1
      screen
      cursor
      key Esc
      wait 0.1
      screen
      cursor
      key "xy" Enter "pass"
      wait 0.1
      screen
      cursor
      key Enter
      wait 0.1
      cursor
  )");
  EXPECT_EQ(result.Get("screen", 0).Text(5, 3, 4), "abc ");
  // Column, then row: three letters typed from column 5 leave the cursor at 8.
  EXPECT_EQ(result.Get("cursor", 0).Header, "8 3 shown");
  EXPECT_EQ(result.Get("screen", 1).Text(5, 3, 3), "   ");
  EXPECT_EQ(result.Get("cursor", 1).Header, "5 3 shown");
  EXPECT_EQ(result.Get("screen", 2).Text(5, 3, 3), "xy ");
  // The masked entry shows one asterisk a character, while Results below holds the real text.
  EXPECT_EQ(result.Get("screen", 2).Text(5, 6, 5), "**** ");
  // Enter on row 6 leads to column 1 of row 7, not back to column 5.
  EXPECT_EQ(result.Get("cursor", 3).Header, "1 7 shown");
  EXPECT_EQ(entries.Results, (std::vector<std::string>{"xy", "pass"}));
}

// From column 5, row 3 has room for 76 characters, so the other 50 of the 126 kept go to columns 1
// to 50 of row 4. Column 51 must stay blank: "w" would stand there if the characters over the
// limit were echoed.
TEST(ReadLine, ALongEntryRunsOnToTheNextRowAndTheLastFourAreNotEchoed) {
  Entries entries{{kPlain}, {}};
  const ScenarioResult result = entries.Run("key \"" + std::string(126, 'm') +
                                            "wxyz\"\nwait 0.5\nscreen\nkey Enter\nwait 0.1\n");
  const auto& screen = result.Get("screen");
  EXPECT_EQ(screen.Text(5, 3, 76), std::string(76, 'm'));
  EXPECT_EQ(screen.Text(1, 4, 51), std::string(50, 'm') + " ");
  EXPECT_EQ(entries.Results, (std::vector<std::string>{std::string(126, 'm')}));
}

}  // namespace
