// A save of the configuration cut short by a kill or a power cut can leave a
// temporary file beside it (see the platform's tests of killed saves): the
// next start removes it once it is a minute old, without a word, and loads
// the configuration as it was.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "config/ConfigFile.h"
#include "support/Scenario.h"

namespace palimex::testing {
namespace {

namespace fs = std::filesystem;

// The configuration, beside the temporary file of a save cut short two
// minutes ago and that of a save going on; the program started and left.
struct StartAfterSaves {
  TempDir Dir;
  std::string Saved;
  ScenarioResult Result;
  StartAfterSaves();
};

StartAfterSaves::StartAfterSaves() {
  const fs::path& dir_path = Dir.Path();
  config::Settings settings;
  settings.Password = "SECRET";
  const config::ConfigBytes bytes = config::EncodeConfigRecord(config::RecordOf(settings));
  Saved = std::string(bytes.data(), bytes.size());
  WriteBytes(dir_path / "PALIMEX.CFG", Saved);
  WriteBytes(dir_path / ".PALIMEX.CFG.0123ABCD.tmp", Saved);
  fs::last_write_time(dir_path / ".PALIMEX.CFG.0123ABCD.tmp",
                      fs::file_time_type::clock::now() - std::chrono::minutes(2));
  // Another PC of the shared folder saving at this moment.
  WriteBytes(dir_path / ".PALIMEX.CFG.89ABCDEF.tmp", Saved);

  Result = RunScenario(R"(
      wait 0.5
      screen
      key "q"
      wait 0.5
  )",
                       dir_path);
}

TEST(InterruptedSave, TheNextStartRemovesWhatAStaleSaveLeft) {
  const StartAfterSaves start;
  EXPECT_EQ(start.Result.ExitCode, 0) << start.Result.Output;
  EXPECT_FALSE(start.Result.Get("screen").Shows("Erreur"));
  EXPECT_TRUE(start.Result.Get("screen").Shows("M E N U   G É N É R A L"));
  EXPECT_FALSE(fs::exists(start.Dir.Path() / ".PALIMEX.CFG.0123ABCD.tmp"));
  EXPECT_EQ(ReadBytes(start.Dir.Path() / "PALIMEX.CFG"), start.Saved);
}

TEST(InterruptedSave, TheNextStartKeepsWhatAFreshSaveLeft) {
  const StartAfterSaves start;
  EXPECT_TRUE(fs::exists(start.Dir.Path() / ".PALIMEX.CFG.89ABCDEF.tmp"));
}

}  // namespace
}  // namespace palimex::testing
