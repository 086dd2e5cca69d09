// A class's missed characters come back to it: a pupil's graded training
// leaves its line in the journal, palimex-phrases cibler makes the phrase
// file of what the class misses, and the configuration dialog lists it by
// its title, ready to be chosen.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "exercise/PhraseFile.h"
#include "platform/machine/Cp437.h"
#include "report/Commands.h"
#include "results/ResultsExport.h"
#include "support/Scenario.h"

namespace palimex::testing {
namespace {

TEST(TargetedPhrasesScenarioTest, AClassesMissedCharactersComeBackInAFileTheDialogLists) {
  TempDir dir;
  WriteDefaultConfig(dir.Path());
  WriteBytes(dir.Path() / "PROVERBE.PLX", platform::Utf8ToCp437("@Une lettre\r\né\r\n"));
  WriteBytes(dir.Path() / "AUTRES.PLX",
             platform::Utf8ToCp437(
                 "@Autres\r\nÉté comme hiver.\r\nLe thé est prêt.\r\nRien à voir.\r\nL'été.\r\n"));
  // Of four phrases "é", two typed "e"; five minutes of training, then the
  // grade recorded for DUPONT Marie of 5E3.
  RunScenario(TrainingOpened('f') + R"(
      key "e"
      wait 0.5
      key "é"
      wait 0.5
      key "e"
      wait 0.5
      key "é"
      wait 298
      key Esc
      wait 0.3
      key Enter
      wait 0.2
      key "dupont" Enter
      wait 0.2
      key "marie" Enter
      wait 0.2
      key "5e3" Enter
      wait 0.5
  )",
              dir.Path());

  report::JournalChoice choice;
  choice.Chosen.ClassName = "5e3";
  std::ostringstream out, err;
  ASSERT_EQ(report::WriteTargetedPhrases(dir.Path(), choice,
                                         {dir.Path() / "PROVERBE.PLX", dir.Path() / "AUTRES.PLX"},
                                         30, std::nullopt, out, err),
            results::kCommandDone)
      << err.str() << ReadBytes(dir.Path() / "PALIMEX.JNL");
  const exercise::PhraseFileContent file =
      exercise::DecodePhraseFile(ReadBytes(dir.Path() / "CI5E3.PLX"));
  std::string phrases;
  for (const exercise::PhraseText& phrase : file.Phrases)
    phrases += platform::Cp437ToUtf8(phrase.View()) + "|";
  // The richest first: two "é", then one each in the order of the files
  // ("É" is another character); "Rien à voir." trains nothing missed.
  EXPECT_EQ(phrases, "L'été.|é|Été comme hiver.|Le thé est prêt.|");

  const ScenarioResult dialog = RunScenario(R"(
          args /EGA
          until "Cliquez sur un bouton"
          key "c"
          wait 0.3
          screen
      )",
                                            dir.Path());
  EXPECT_TRUE(dialog.Get("screen").Shows("Cible 5E3 : é")) << dialog.Get("screen").Text(5, 7, 31);
}

}  // namespace
}  // namespace palimex::testing
