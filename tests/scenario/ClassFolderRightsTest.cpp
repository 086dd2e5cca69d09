// A class folder as the technician's guide sets it up, used by real
// accounts: the teacher owns the folder, the configuration and the phrase
// files; the pupils add results and journal lines. What a pupil may read is
// in force for them, and what a pupil plants in the folder reaches nothing
// of the teacher's.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "config/ConfigFile.h"
#include "platform/machine/Cp437.h"
#include "support/Commands.h"
#include "support/ResultRecords.h"
#include "support/Scenario.h"
#include "support/SchoolAccounts.h"

namespace palimex::testing {
namespace {

namespace fs = std::filesystem;

class ClassFolderRightsTest : public SchoolAccountsTest {
 protected:
  void SetUp() override {
    SchoolAccountsTest::SetUp();
    if (IsSkipped()) return;
    // chown prof:eleves; chmod 2755 the folder; the configuration and the
    // phrases the teacher's, 0644; the results and the journal 0664.
    Give(Folder(), school_.Teacher, school_, 02755);
    config::Settings settings;
    settings.PhraseFile = "METEO.PLX";
    settings.Password = "SECRET";
    const config::ConfigBytes cfg = config::EncodeConfigRecord(config::RecordOf(settings));
    TeachersFile(Folder() / "PALIMEX.CFG", std::string_view(cfg.data(), cfg.size()), 0644);
    TeachersFile(Folder() / "METEO.PLX", "@Météo\r\nil pleut\r\n", 0644);
    TeachersFile(Folder() / "PALIMEX.RES", "", 0664);
    TeachersFile(Folder() / "PALIMEX.JNL", "", 0664);
  }

  const fs::path& Folder() const { return folder_.Path(); }
  ScenarioResult RunAsPupil(std::string_view script) {
    return RunReplayCommand(script, Folder(), {}, RunAs(school_.Pupil, {}));
  }

  TempDir folder_;
};

TEST_F(ClassFolderRightsTest, APupilTrainsOnTheTeachersFileAndMeetsThePassword) {
  const std::string cfg_before = ReadBytes(Folder() / "PALIMEX.CFG");
  const ScenarioResult result = RunAsPupil(R"(
      args /EGA
      until "Cliquez sur un bouton"
      screen
      key "f"
      wait 0.3
      key Enter
      wait 0.3
      screen
      key Esc
      wait 0.5
      key Enter
      wait 0.5
      until "Cliquez sur un bouton"
      key "p"
      wait 0.3
      screen
  )");
  ASSERT_GE(result.Count("screen"), 3u) << result.Output << result.Errors;
  EXPECT_FALSE(result.Get("screen", 0).Shows("Impossible de charger"));
  EXPECT_TRUE(result.Get("screen", 1).Shows("il pleut"));
  const Block& teacher = result.Get("screen", 2);
  EXPECT_TRUE(teacher.Shows("Protection d'accès"));
  EXPECT_TRUE(teacher.Shows("Mot de passe:"));
  EXPECT_EQ(ReadBytes(Folder() / "PALIMEX.CFG"), cfg_before);
}

TEST_F(ClassFolderRightsTest, APupilsSaveOfTheConfigurationFailsAndSaysSo) {
  const std::string cfg_before = ReadBytes(Folder() / "PALIMEX.CFG");
  const ScenarioResult result = RunAsPupil(R"(
      args /EGA
      until "Cliquez sur un bouton"
      key "c"
      wait 0.3
      key "secret" Enter
      wait 0.3
      key "e"
      wait 0.3
      until "Impossible d'écrire la configuration"
      screen
      key "a"
      wait 0.5
  )");
  ASSERT_GE(result.Count("screen"), 1u) << result.Output << result.Errors;
  EXPECT_TRUE(result.Get("screen").Shows("Impossible d'écrire la configuration"));
  EXPECT_EQ(ReadBytes(Folder() / "PALIMEX.CFG"), cfg_before);
}

}  // namespace
}  // namespace palimex::testing
