// The printed table as the printer takes it, line for line, and how the
// printout meets a printer that does not answer or fails halfway.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/machine/Cp437.h"
#include "program/Program.h"
#include "support/Scenario.h"
#include "teacher/Printout.h"

namespace teacher {
namespace {

using namespace results;

using palimex::testing::RunScenario;
using palimex::testing::ScenarioResult;
using palimex::testing::TempDir;
using palimex::testing::WithProgram;
using Lines = std::vector<std::string>;

// The fixed lines of the frame are 79 cells wide: columns of 8, 50, 6 and 10 cells and five
// upright bars.
const std::string kTop =
    "╔════════╤══════════════════════════════════════════════════╤══════╤══════════╗";
const std::string kTitle =
    "║ Classe │ Nom                                              │ Note │ Exercice ║";
const std::string kRule =
    "╟────────┼──────────────────────────────────────────────────┼──────┼──────────╢";
const std::string kBottom =
    "╚════════╧══════════════════════════════════════════════════╧══════╧══════════╝";

// Count is a field apart from Entries, so it is set here to agree with the number of entries.
ResultList ListOf(const std::vector<ResultEntry>& entries) {
  ResultList list;
  list.Entries = entries;
  list.Count = static_cast<std::uint16_t>(entries.size());
  return list;
}

// A 3-character class and a name of 32, an empty class and an empty name,
// grades of one and two digits, both kinds.
const ResultList kList = ListOf({
    ResultEntry{"DUPONT-LAGRANGE Marie-Christelle", "3EB", 5, TypingKind},
    ResultEntry{"", "", 20, SpeedKind},
    ResultEntry{platform::Utf8ToCp437("LÉGER Zoé"), "6A", 12, TypingKind},
});
// The rows expected for kList, in UTF-8. A name is followed by a space and dots up to 48 cells:
// the 32 characters of the first leave 15 dots, the empty name 47. Grades are aligned on the right
// of two cells.
const Lines kTable = {
    kTop,
    kTitle,
    kRule,
    "║ 3EB    │ DUPONT-LAGRANGE Marie-Christelle ............... │  5   │ Frappe   ║",
    "║        │  ............................................... │ 20   │ Vitesse  ║",
    "║ 6A     │ LÉGER Zoé ...................................... │ 12   │ Frappe   ║",
    kBottom,
};

// Prints kList alone on the scripted machine. The directory lasts until the run is over, and the
// result holds its own text.
ScenarioResult Print(std::string_view script) {
  const TempDir dir;
  return RunScenario(script, dir.Path(),
                     WithProgram([](program::Program& program) { PrintResults(program, kList); }));
}

TEST(PrintResults, PrintsTheTableLineForLine) {
  // The 15 dots of the first row in kTable count on a name of exactly 32 characters.
  ASSERT_EQ(kList.Entries[0].Name.Length(), 32u);
  const ScenarioResult result = Print(R"(
      wait 0.1
      printer
  )");
  EXPECT_EQ(result.Get("printer").Lines, kTable) << result.Output;
  // The width is measured in code page 437, where a character is one byte; in UTF-8 a frame
  // character takes three.
  for (const std::string& line : kTable) EXPECT_EQ(platform::Utf8ToCp437(line).size(), 79u) << line;
}

// The first printer block must hold the two lines let through before the refusal, and the second
// the whole table, without those two lines before it.
TEST(PrintResults, APrinterThatDoesNotAnswerGetsTheRetryBoxAndTheHeadingAnew) {
  // The heading's third line is refused; once the printer is ready, Réessayer
  // prints the whole table from its first line.
  const ScenarioResult result = Print(R"(
      printer fails-after 2
      wait 0.2
      screen
      printer
      printer ready
      key "r"
      wait 0.2
      printer
  )");
  // The exit block shows that the key answered the box and the program ran to its end.
  EXPECT_EQ(result.Count("exit"), 1u) << result.Output;
  const palimex::testing::Block& box = result.Get("screen");
  EXPECT_TRUE(box.Shows("L'imprimante ne répond pas. Assurez-vous qu'elle est sous"))
      << result.Output;
  EXPECT_TRUE(box.Shows("tension et \"on line\" et cliquez sur <Réessayer>. Pour"));
  EXPECT_TRUE(box.Shows("Réessayer"));
  EXPECT_EQ(result.Get("printer", 0).Lines, (Lines{kTop, kTitle}));
  EXPECT_EQ(result.Get("printer", 1).Lines, kTable);
}

// The printer refuses from the very first line here, so the box comes up with nothing printed, and
// "a" leaves it without a second try.
TEST(PrintResults, AnnulerPrintsNothing) {
  const ScenarioResult result = Print(R"(
      printer absent
      wait 0.2
      screen
      key "a"
      wait 0.2
      printer
  )");
  EXPECT_EQ(result.Count("exit"), 1u) << result.Output;
  EXPECT_TRUE(result.Get("screen").Shows("L'imprimante ne répond pas."));
  EXPECT_TRUE(result.Get("printer").Lines.empty());
}

// Four lines pass: the three of the heading and the first entry. The second entry's line is
// refused, and from there on no box is offered, unlike a refusal within the heading.
TEST(PrintResults, AFailureHalfwayStopsWithoutAWordOrTheBottomLine) {
  const ScenarioResult result = Print(R"(
      printer fails-after 4
      wait 0.2
      screen
      printer
  )");
  // The script presses no key, so reaching the exit shows that nothing waited for an answer.
  EXPECT_EQ(result.Count("exit"), 1u) << result.Output;
  EXPECT_EQ(result.Get("printer").Lines, (Lines(kTable.begin(), kTable.begin() + 4)));
  EXPECT_TRUE(result.Output.find("Erreur") == std::string::npos) << result.Output;
}

}  // namespace
}  // namespace teacher
