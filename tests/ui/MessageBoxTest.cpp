/*
 * Checks how a message is wrapped, where its box is drawn, what its keys and clicks answer, and
 * that closing it restores the screen. The wrapping tests call WrapMessage directly; the others
 * run a small program under a script whose screen and attrs steps record blocks, numbered from 0
 * in the order taken. The program throws ProgramExit with the box's answer as its exit code. A box
 * still open records no exit, so the exit count is asserted before the code is read.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/machine/Cp437.h"
#include "platform/machine/ProgramExit.h"
#include "support/Scenario.h"
#include "ui/ButtonGroup.h"
#include "ui/MessageBox.h"
#include "ui/Screen.h"

namespace {

using namespace platform::literals;
using palimex::testing::RunScenario;
using palimex::testing::ScenarioResult;
using palimex::testing::TempDir;

// The messages are held in code page 437, one byte per letter, so that their sizes are also their
// widths on the screen.
constexpr auto kPhraseFileMessage =
    "Impossible de lire le fichier de phrases. Sélectionnez-en un autre depuis le module de "
    "configuration"_cp;
constexpr auto kRetryMessage =
    "Impossible d'écrire la configuration sur disque. Celui-ci doit être plein ou protégé en "
    "écriture."_cp;

// Copies each line out, because the list that WrapMessage returns lives only as long as the loop.
std::vector<std::string> Wrapped(std::string_view text) {
  std::vector<std::string> lines;
  for (const platform::String& line : ui::WrapMessage(text)) lines.emplace_back(line.View());
  return lines;
}

struct WrapCase {
  const char* Name;
  std::string Text;
  std::vector<std::string> Lines;
};

void PrintTo(const WrapCase& c, std::ostream* os) {
  *os << c.Name;
}

class WrapMessageTest : public ::testing::TestWithParam<WrapCase> {};

TEST_P(WrapMessageTest, LaysOutLines) {
  EXPECT_EQ(Wrapped(GetParam().Text), GetParam().Lines);
}

// The lengths surround the limit of 60 characters, which counts the space after a word: 54 + "
// abcd " is exactly 60 and stays on one line, while 54 + " abcde " would be 61, so "abcde" moves
// down. A word of 61 fits no line and gets one of its own.
const std::string k54(54, 'x');
const std::string k61(61, 'y');

// A carriage return stays at the end of the line it closes and opens another, even an empty one. A
// word too long for the current line starts the next one, which leaves an empty first line when
// the text begins with it; past 73 characters its tail is dropped.
INSTANTIATE_TEST_SUITE_P(
    Cases, WrapMessageTest,
    ::testing::Values(
        WrapCase{"Empty", "", {""}}, WrapCase{"CarriageReturnEndsLine", "ab\rcd", {"ab\r", "cd"}},
        WrapCase{"TwoCarriageReturnsLeaveEmptyLine", "ab\r\rcd", {"ab\r", "\r", "cd"}},
        WrapCase{"SpaceAfterCarriageReturnStartsNextLine", "ab\r cd", {"ab\r", " cd"}},
        WrapCase{"TrailingCarriageReturnOpensEmptyLine", "ab\r", {"ab\r", ""}},
        WrapCase{"SixtyCharactersFillALine", k54 + " abcd e", {k54 + " abcd ", "e"}},
        WrapCase{"SixtyOneGoesToNextLine", k54 + " abcde f", {k54 + " ", "abcde f"}},
        WrapCase{"LongWordOnEmptyLineLeavesItEmpty", k61, {"", k61}},
        WrapCase{
            "LongWordAfterTextGetsLineOfItsOwn", "ab " + k61 + " cd", {"ab ", k61 + " ", "cd"}},
        WrapCase{"WordTooWideForScreenIsCut", std::string(100, 'z'), {"", std::string(73, 'z')}}),
    [](const auto& test) { return std::string(test.param.Name); });

TEST(WrapMessage, PhraseFileExampleGivesLinesOf58And42) {
  const auto lines = Wrapped(kPhraseFileMessage);
  ASSERT_EQ(lines.size(), 2u);
  // The next word with its space, "un ", would make 61, so the line stops at 58.
  EXPECT_EQ(lines[0].size(), 58u);
  EXPECT_TRUE(lines[0].ends_with("Sélectionnez-en "_cp.View()));
  EXPECT_EQ(lines[1].size(), 42u);
}

TEST(WrapMessage, KeepsAtMostTheLinesThatFitTheScreen) {
  std::string text;
  for (int i = 0; i < 25; ++i) text += "ligne " + std::to_string(i + 1) + "\r";
  const auto lines = Wrapped(text);
  // The 25 returns ask for more lines than the box can hold; the first 18 are kept and the rest
  // dropped without an error.
  ASSERT_EQ(lines.size(), ui::kMessageMaxLines);
  EXPECT_EQ(lines.back(), "ligne 18\r");
}

// A small program around one message box: a backdrop of every colour, a key
// to open the box, and the box's answer as the exit code.
platform::replay::ProgramEntry BoxProgram(std::string text, std::uint8_t kind) {
  // Text and kind are captured by value, since the program runs after BoxProgram has returned.
  return [text, kind](platform::Machine& machine, const std::vector<std::string>&,
                      const std::filesystem::path& dir) {
    ui::Toolkit tk(machine, dir);
    // Each row has its own letter and colours, so a row put back in the wrong place or with the
    // wrong attribute shows up in a comparison: row 9 is filled with J in colour 9 on colour 1.
    for (int row = 1; row < ui::kStatusRow; ++row) {
      ui::SetColours(tk, static_cast<ui::colour::Colour>(row % 16),
                     static_cast<ui::colour::Colour>(row % 8));
      ui::WriteAt(tk, 1, row, std::string(80, static_cast<char>('A' + row)));
    }
    ui::ShowStatus(tk, " Avant la boîte"_cp);
    // Takes the Enter that opens the box before MessageBox starts. Left in the queue, it would
    // answer at once, as Enter closes both kinds.
    do {
      ui::ReadLastKey(tk);
    } while (tk.LastKey == 0);
    // MessageBox runs until it is answered, and only then is the exception built from its result.
    throw platform::ProgramExit{ui::MessageBox(tk, "Erreur", text, kind), {}};
  };
}

// Runs the box with `answer` as the middle of the script. Screen 0 and attrs 0 show the backdrop,
// screen 1 the open box, screen 2 and attrs 1 what is left after the answer; a test that wants the
// box itself must therefore ask for screen 1. An empty answer leaves the box open to the end.
ScenarioResult RunBox(const std::string& text, std::uint8_t kind, const std::string& answer) {
  const TempDir dir;
  return RunScenario(R"(
      wait 0.1
      screen
      attrs
      key Enter
      wait 0.3
      screen
  )" + answer + R"(
      wait 0.5
      screen
      attrs
  )",
                     dir.Path(), BoxProgram(text, kind));
}

TEST(MessageBox, PhraseFileExampleStandsWhereItsGeometrySays) {
  const ScenarioResult result = RunBox(std::string(kPhraseFileMessage.View()), ui::kMessageOk, "");
  // The frame is 4 columns wider than the longest line, 58 + 4 = 62, from column 8 to 69, and 6
  // rows higher than the text, 2 + 6 = 8, from row 9 to 16. The text begins two columns and two
  // rows inside the corner.
  const auto& box = result.Get("screen", 1);
  EXPECT_EQ(box.Text(8, 9, 1), "┌");
  EXPECT_EQ(box.Text(69, 9, 1), "┐");
  EXPECT_EQ(box.Text(8, 16, 1), "└");
  EXPECT_EQ(box.Text(69, 16, 1), "┘");
  EXPECT_EQ(box.Text(35, 9, 8), " Erreur ");
  EXPECT_EQ(box.Text(10, 11, 58), "Impossible de lire le fichier de phrases. Sélectionnez-en ");
  EXPECT_EQ(box.Text(10, 12, 42), "un autre depuis le module de configuration");
  EXPECT_EQ(box.Text(36, 14, 8), "   OK   ");
  EXPECT_EQ(box.Text(37, 15, 8), "▀▀▀▀▀▀▀▀");
  EXPECT_EQ(box.Text(1, 25, 53), " Cliquez sur <OK> ou pressez [Entrée] pour continuer.");
  EXPECT_EQ(result.Count("exit"), 0u);
}

// One script and its outcome. Answer counts only when Closes is true; otherwise no exit code is
// compared.
struct AnswerCase {
  const char* Name;
  std::uint8_t Kind;
  std::string Script;
  bool Closes;
  int Answer;
};

void PrintTo(const AnswerCase& c, std::ostream* os) {
  *os << c.Name;
}

class MessageBoxAnswerTest : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(MessageBoxAnswerTest, AnswersAsItsButtonsSay) {
  const AnswerCase& c = GetParam();
  // Each kind gets the message whose box puts the buttons where the click cases expect them;
  // another text could move them away from the mouse positions.
  const std::string text = c.Kind == ui::kMessageOk ? std::string(kPhraseFileMessage.View())
                                                    : std::string(kRetryMessage.View());
  const ScenarioResult result = RunBox(text, c.Kind, c.Script);
  ASSERT_EQ(result.Count("exit"), c.Closes ? 1u : 0u) << result.Output;
  if (c.Closes) {
    EXPECT_EQ(result.ExitCode, c.Answer);
  }
}

// The kind 0 example has its button on row 14; the retry text (two lines) has
// Réessayer at column 20 and Annuler at column 46 on row 14 as well.
INSTANTIATE_TEST_SUITE_P(
    Keys, MessageBoxAnswerTest,
    ::testing::Values(AnswerCase{"OkEnter", ui::kMessageOk, "key Enter", true, 0},
                      AnswerCase{"OkSmallO", ui::kMessageOk, "key \"o\"", true, 0},
                      AnswerCase{"OkCapitalO", ui::kMessageOk, "key \"O\"", true, 0},
                      AnswerCase{"OkClick", ui::kMessageOk,
                                 "mouse 38 14 left\nwait 0.05\nmouse 38 14 none", true, 0},
                      AnswerCase{"OkEscDoesNotClose", ui::kMessageOk, "key Esc", false, 0},
                      AnswerCase{"RetryR", ui::kMessageRetry, "key \"r\"", true, 1},
                      AnswerCase{"RetryEsc", ui::kMessageRetry, "key Esc", true, 1},
                      AnswerCase{"RetryClick", ui::kMessageRetry,
                                 "mouse 24 14 left\nwait 0.05\nmouse 24 14 none", true, 1},
                      AnswerCase{"CancelA", ui::kMessageRetry, "key \"a\"", true, 0},
                      AnswerCase{"CancelEnter", ui::kMessageRetry, "key Enter", true, 0},
                      AnswerCase{"CancelClick", ui::kMessageRetry,
                                 "mouse 50 14 left\nwait 0.05\nmouse 50 14 none", true, 0},
                      AnswerCase{"RetryWaitsPastTheEnterThatOpenedIt", ui::kMessageRetry, "", false,
                                 0}),
    [](const auto& test) { return std::string(test.param.Name); });

TEST(MessageBox, RetryKindShowsBothButtonsAndItsStatusLine) {
  const ScenarioResult result = RunBox(std::string(kRetryMessage.View()), ui::kMessageRetry, "");
  const auto& box = result.Get("screen", 1);
  EXPECT_EQ(box.Text(20, 14, 13), "  Réessayer  ");
  EXPECT_EQ(box.Text(46, 14, 11), "  Annuler  ");
  EXPECT_EQ(box.Text(1, 25, 38), " Cliquez sur <Réessayer> ou <Annuler>.");
}

// The most lines that fit: the frame from row 1 to row 24, its shadow on the
// status row; the lines past them are left out.
TEST(MessageBox, ALongerTextKeepsTheBoxAndItsShadowOnTheScreen) {
  std::string text;
  for (int i = 1; i <= 25; ++i) text += "ligne " + std::to_string(i) + "\r";
  const ScenarioResult result = RunBox(text, ui::kMessageOk, "key Enter");
  ASSERT_EQ(result.Count("exit"), 1u) << result.Output;
  const auto& box = result.Get("screen", 1);
  // With 18 lines the height is 18 + 6 = 24, so the frame takes rows 1 to 24. The last line is on
  // row 3 + 17 = 20 and the button two rows below.
  EXPECT_EQ(box.Text(33, 1, 1), "┌");
  EXPECT_EQ(box.Text(33, 24, 1), "└");
  EXPECT_EQ(box.Text(35, 20, 9), "ligne 18 ");
  EXPECT_EQ(box.Text(36, 22, 8), "   OK   ");
  // The shadow darkens cells of the status row too, and these must also get their colours back.
  EXPECT_EQ(result.Get("attrs", 0).Lines, result.Get("attrs", 1).Lines);
}

TEST(MessageBox, ClosingPutsBackTheWholeScreenStatusLineIncluded) {
  const ScenarioResult result =
      RunBox(std::string(kRetryMessage.View()), ui::kMessageRetry, "wait 2\nkey \"a\"");
  ASSERT_EQ(result.Count("exit"), 1u);
  // Shows that the box did change the screen; without this, the equalities below would also hold
  // for a box never drawn.
  EXPECT_NE(result.Get("screen", 1).Lines, result.Get("screen", 0).Lines);
  EXPECT_EQ(result.Get("screen", 2).Lines, result.Get("screen", 0).Lines);
  EXPECT_EQ(result.Get("attrs", 1).Lines, result.Get("attrs", 0).Lines);
}

// The box of a wait that may last, over the same backdrop: it asks whether
// the wait is over every tenth of a second of the program's clock, and
// answers (the exit code) true when it is, false when the user gives up.
// `ready_after` asks are needed; 0 never.
platform::replay::ProgramEntry WaitBoxProgram(int ready_after) {
  // The count starts at 1 on the first ask, so a `ready_after` of 0 never matches. Success exits
  // with 100 plus the number of asks, which keeps it apart from the 0 of giving up and shows how
  // often the box asked.
  return [ready_after](platform::Machine& machine, const std::vector<std::string>&,
                       const std::filesystem::path& dir) {
    ui::Toolkit tk(machine, dir);
    ui::SetColours(tk, ui::colour::kWhite, ui::colour::kBlue);
    ui::WriteAt(tk, 1, 3, std::string(80, 'x'));
    ui::ShowStatus(tk, " Avant la boîte"_cp);
    int asked = 0;
    const bool done = ui::WaitBox(tk, "Erreur", std::string(kRetryMessage.View()),
                                  [&] { return ++asked == ready_after; });
    throw platform::ProgramExit{done ? 100 + asked : 0, {}};
  };
}

TEST(WaitBox, GoesByItselfOnceTheWaitIsOverAskingEveryTenth) {
  const TempDir dir;
  // The fifth ask comes after the first screen, which still shows the box, and before the second,
  // which has the old status line back.
  const ScenarioResult result = RunScenario(R"(
      wait 0.25
      screen
      wait 0.5
      screen
  )",
                                            dir.Path(), WaitBoxProgram(5));
  ASSERT_EQ(result.Count("exit"), 1u) << result.Output;
  EXPECT_EQ(result.ExitCode, 105);
  const auto& box = result.Get("screen", 0);
  EXPECT_TRUE(box.Shows("Impossible d'écrire la configuration sur disque.")) << result.Output;
  EXPECT_EQ(box.Text(35, 14, 11), "  Annuler  ");
  EXPECT_FALSE(box.Shows("Réessayer"));
  EXPECT_EQ(box.Text(1, 25, 53), " Patientez, ou cliquez sur <Annuler> pour abandonner.");
  EXPECT_EQ(result.Get("screen", 1).Text(1, 25, 15), " Avant la boîte") << result.Output;
}

TEST(WaitBox, AnnulerOrEscGivesUp) {
  // The wait of 3 seconds lets many asks fail first: the box must stay until the user answers. The
  // click lands inside Annuler, which covers columns 35 to 45 of row 14.
  for (const char* answer :
       {"key \"a\"", "key Esc", "mouse 38 14 left\nwait 0.05\nmouse 38 14 none"}) {
    const TempDir dir;
    const ScenarioResult result = RunScenario(std::string("wait 3\n") + answer + R"(
            wait 0.3
        )",
                                              dir.Path(), WaitBoxProgram(0));
    ASSERT_EQ(result.Count("exit"), 1u) << answer << result.Output;
    EXPECT_EQ(result.ExitCode, 0) << answer;
  }
}

}  // namespace
