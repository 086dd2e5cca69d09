/*
 * Checks the making of a phrase file aimed at what a class or a pupil types worst. The journal's
 * right and wrong counts are gathered by code page 437 byte; the weakest characters become
 * targets, the phrases richest in them are picked, and the result is written under a short name
 * with the targets in its title. These choices are first checked one by one on made-up counts,
 * then WriteTargetedPhrases is run whole on a journal and a phrase file in a temporary directory.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "config/ConfigDialog.h"
#include "exercise/PhraseFile.h"
#include "platform/machine/Cp437.h"
#include "report/Commands.h"
#include "report/TargetedPhrases.h"
#include "results/Journal.h"
#include "results/ResultsExport.h"
#include "support/Scenario.h"

namespace report {
namespace {

namespace fs = std::filesystem;
using palimex::testing::ReadBytes;
using palimex::testing::TempDir;
using palimex::testing::WriteBytes;

// Takes the first byte only, so pass one character: é, two bytes in UTF-8, gives the single byte
// that indexes Misses.
std::uint8_t Code(std::string_view utf8) {
  return static_cast<std::uint8_t>(platform::Utf8ToCp437(utf8)[0]);
}

// The weakest characters by their rate, allowing for how often each was
// awaited: ç missed 6 times in 10 and é 7 in 13 lead e missed 22 times in
// 1,000; the space, in every phrase, is never trained.
TEST(TargetedPhrasesTest, TrainsTheWeakestCharactersButTheSpace) {
  Misses misses{};
  misses[Code("é")] = {6, 7};
  // Missed 50 times in 50, so it would lead if it were not left out.
  misses[' '] = {0, 50};
  misses['e'] = {978, 22};
  misses['z'] = {996, 4};
  misses[Code("ç")] = {4, 6};
  EXPECT_EQ(MostMissed(misses, 3), (std::vector<std::uint8_t>{Code("ç"), Code("é"), 'e'}));
}

TEST(TargetedPhrasesTest, ChoosesThePhrasesRichestInTheWeakCharactersByWeight) {
  Misses misses{};
  misses[Code("é")] = {0, 10};
  misses['z'] = {999, 1};
  const std::vector<std::string> phrases = {
      platform::Utf8ToCp437("Un zèbre zézaie."),  // é + z z z
      platform::Utf8ToCp437("L'été est là."),     // é é
      "Rien a voir.",                             // nothing to train
      platform::Utf8ToCp437("L'été est là."),     // the same again
      "Zazie zozote.",                            // z z z (Z is another character)
  };
  const std::vector<std::uint8_t> targets = {Code("é"), 'z'};
  // é weighs far more than z, missed once in 1,000: two é put phrases[1] before the one é and
  // three z of phrases[0]. The repeated phrase comes once and the phrase without a target not at
  // all, although ten were allowed.
  EXPECT_EQ(RichestPhrases(phrases, misses, targets, 10),
            (std::vector<std::string>{phrases[1], phrases[0], phrases[4]}));
  EXPECT_EQ(RichestPhrases(phrases, misses, targets, 1), (std::vector<std::string>{phrases[1]}));
}

TEST(TargetedPhrasesTest, TitlesThatTheConfigurationDialogShowsWhole) {
  const std::vector<std::uint8_t> six = {'a', 'b', 'c', 'd', 'e', 'f'};
  EXPECT_EQ(TargetedTitle("5E3", six), "Cible 5E3 : a b c d e f");
  // 30 characters; one more letter and its space would make 32. On the next line the name itself
  // is cut, so that one target still shows, for 31 in all.
  EXPECT_EQ(TargetedTitle("DUPONT Marie-Lou", six), "Cible DUPONT Marie-Lou : a b c");
  EXPECT_EQ(TargetedTitle("DE LA FONTAINE Jean-Baptiste", six), "Cible DE LA FONTAINE Jean-B : a");
  for (const std::string_view whom : {"5E3", "DUPONT Marie-Lou", "DE LA FONTAINE Jean-Baptiste"}) {
    EXPECT_LE(TargetedTitle(whom, six).size(), config::kPhraseListWidth) << whom;
  }
}

TEST(TargetedPhrasesTest, NamesThatTheConfigurationDialogLists) {
  for (const char* name : {"CI5E3.PLX", "cible_2.plx", "A.PLX", "ABCDEFGH.PLX"}) {
    EXPECT_TRUE(IsShortPhraseFileName(name)) << name;
  }
  // Nine letters, no name before the dot, another extension, a space, an accent, a second dot.
  for (const char* name :
       {"ABCDEFGHI.PLX", ".PLX", "CIBLE.TXT", "CI 5E3.PLX", "CIBLÉ.PLX", "CI5E3.PLX.PLX"}) {
    EXPECT_FALSE(IsShortPhraseFileName(name)) << name;
  }
  const auto none_taken = [](const std::string&) { return false; };
  EXPECT_EQ(TargetedFileName("5E3", none_taken), "CI5E3.PLX");
  EXPECT_EQ(TargetedFileName("DUPONT Marie-Lou", none_taken), "CIDUPONT.PLX");
  // é is dropped rather than replaced by e.
  EXPECT_EQ(TargetedFileName("Léa", none_taken), "CILA.PLX");
  const auto first_two_taken = [](const std::string& name) {
    return name == "CIDUPONT.PLX" || name == "CIDUPON1.PLX";
  };
  // The number takes the place of the last letter, CIDUPON2 and not CIDUPONT2, to stay within
  // eight characters.
  EXPECT_EQ(TargetedFileName("DUPONT", first_two_taken), "CIDUPON2.PLX");
  // With every name taken, the search ends and gives no name.
  EXPECT_FALSE(TargetedFileName("5E3", [](const std::string&) { return true; }));
}

class TargetCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    results::JournalEntry marie;
    marie.Start = "2026-11-02T09:05:00+01:00";
    marie.Grade = results::JournalGrade{12, "5E3", "DUPONT Marie"};
    // ç is missed fewer times than é, 4 against 9, but at a higher rate: 4 in 9 is 0.44 and 9 in
    // 29 is 0.31. The space's 30 misses must not make it a target.
    marie.Characters = {
        {"é", 20, 9, {{"e", 9}}}, {"ç", 5, 4, {{"c", 4}}}, {" ", 80, 30, {{"n", 30}}}};
    results::JournalEntry hugo;
    hugo.Start = "2026-11-03T09:05:00+01:00";
    hugo.Grade = results::JournalGrade{15, "4E2", "BERNARD Hugo"};
    hugo.Characters = {{"s", 20, 12, {{"d", 12}}}};
    WriteBytes(dir_.Path() / "PALIMEX.JNL",
               results::JournalLine(marie) + results::JournalLine(hugo));
    WriteBytes(dir_.Path() / "PHRASES.PLX",
               platform::Utf8ToCp437("@Mes phrases\r\nLe garçon a été sage.\r\n"
                                     "Ses sœurs sont sorties.\r\nL'été.\r\nRien.\r\n"));
  }

  int Target(std::optional<std::string> class_name, std::optional<fs::path> output = std::nullopt) {
    JournalChoice choice;
    choice.Chosen.ClassName = std::move(class_name);
    // Emptied before each call, so that a message checked is the last call's.
    out_.str("");
    err_.str("");
    return WriteTargetedPhrases(dir_.Path(), choice, {dir_.Path() / "PHRASES.PLX"}, 30, output,
                                out_, err_);
  }

  TempDir dir_;
  std::ostringstream out_;
  std::ostringstream err_;
};

TEST_F(TargetCommandTest, WritesAPhraseFileThatTheTrainingsReadTitledForTheClass) {
  ASSERT_EQ(Target("5E3"), results::kCommandDone) << err_.str();
  const exercise::PhraseFileContent file =
      exercise::DecodePhraseFile(ReadBytes(dir_.Path() / "CI5E3.PLX"));
  ASSERT_TRUE(file.Title);
  EXPECT_EQ(platform::Cp437ToUtf8(file.Title->View()), "Cible 5E3 : ç é");  // ç: 4 in 9
  // The first phrase has ç and é, the third é; the other two have neither and are left out.
  std::vector<std::string> phrases;
  for (const exercise::PhraseText& phrase : file.Phrases)
    phrases.push_back(platform::Cp437ToUtf8(phrase.View()));
  // The pupils of 4E2 missed s, which 5E3's file does not train.
  EXPECT_EQ(phrases, (std::vector<std::string>{"Le garçon a été sage.", "L'été."}));
  EXPECT_NE(out_.str().find("CI5E3.PLX"), std::string::npos) << out_.str();

  // Never over a file: the next one takes another name.
  ASSERT_EQ(Target("5E3"), results::kCommandDone) << err_.str();
  EXPECT_TRUE(fs::exists(dir_.Path() / "CI5E31.PLX"));
}

TEST_F(TargetCommandTest, RefusesWhatItCannotDoAndWritesNothing) {
  // An existing output is a failure, while a name that the dialog would not list, such as
  // CIBLE-5E3 with its hyphen and nine characters, is a usage error.
  EXPECT_EQ(Target("5E3", dir_.Path() / "PHRASES.PLX"), results::kCommandFailed);
  EXPECT_NE(err_.str().find("existe déjà"), std::string::npos) << err_.str();
  EXPECT_EQ(Target("5E3", dir_.Path() / "CIBLE-5E3.PLX"), results::kCommandUsage);
  EXPECT_EQ(Target("6E1"), results::kCommandFailed);  // no training of that class
  EXPECT_NE(err_.str().find("rien à cibler"), std::string::npos) << err_.str();
  // Done last, since the calls above need the journal in order to fail for their own reasons.
  fs::remove(dir_.Path() / "PALIMEX.JNL");
  EXPECT_EQ(Target("5E3"), results::kCommandFailed);
  EXPECT_NE(err_.str().find("il n'existe pas"), std::string::npos) << err_.str();
  EXPECT_FALSE(fs::exists(dir_.Path() / "CI5E3.PLX"));
}

// 5E3's year, as a teacher met it: by raw counts of misses e led (22 in
// 1,000) before é (19 in 84), and the targeted file began with phrases
// without é. By rate, allowing for how often each was awaited, é leads.
TEST(TargetByRate, AClassesFileLeadsWithItsWeakestLetter) {
  const TempDir dir;
  results::JournalEntry year;
  year.Start = "2026-12-14T09:00:00+01:00";
  year.Grade = results::JournalGrade{11, "5E3", "DUPONT Marie"};
  year.Characters = {{"e", 978, 22, {}}, {"é", 65, 19, {}},  {"s", 585, 15, {}},
                     {"m", 488, 12, {}}, {"n", 390, 10, {}}, {"a", 692, 8, {}}};
  WriteBytes(dir.Path() / "PALIMEX.JNL", results::JournalLine(year));
  WriteBytes(dir.Path() / "PHRASES.PLX",
             platform::Utf8ToCp437("@Phrases\r\nUne maman sans ses ananas.\r\n"
                                   "Le bébé a été réveillé.\r\nMes sœurs sont sorties.\r\n"));
  JournalChoice choice;
  choice.Chosen.ClassName = "5E3";
  std::ostringstream out;
  std::ostringstream err;
  ASSERT_EQ(WriteTargetedPhrases(dir.Path(), choice, {dir.Path() / "PHRASES.PLX"}, 30, std::nullopt,
                                 out, err),
            results::kCommandDone)
      << err.str();
  const exercise::PhraseFileContent file =
      exercise::DecodePhraseFile(ReadBytes(dir.Path() / "CI5E3.PLX"));
  ASSERT_TRUE(file.Title);
  // s and n are both missed at 0.025, but s was awaited 600 times and n 400, so s is ahead. e, at
  // 0.022 over 1,000 times, even passes m, at 0.024 over 500.
  EXPECT_EQ(platform::Cp437ToUtf8(file.Title->View()), "Cible 5E3 : é s e m n a");
  ASSERT_FALSE(file.Phrases.empty());
  EXPECT_EQ(platform::Cp437ToUtf8(file.Phrases[0].View()), "Le bébé a été réveillé.");
  EXPECT_NE(out.str().find("borne basse de leur taux d'erreur"), std::string::npos) << out.str();
}

}  // namespace
}  // namespace report
