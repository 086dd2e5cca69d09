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

TEST(InterruptedSave, TheNextStartRemovesWhatAStaleSaveLeftAndKeepsAFreshOne) {
  const TempDir dir;
  config::Settings settings;
  settings.Password = "SECRET";
  const config::ConfigBytes bytes = config::EncodeConfigRecord(config::RecordOf(settings));
  const std::string saved(bytes.data(), bytes.size());
  WriteBytes(dir.Path() / "PALIMEX.CFG", saved);
  WriteBytes(dir.Path() / ".PALIMEX.CFG.0123ABCD.tmp", saved);
  fs::last_write_time(dir.Path() / ".PALIMEX.CFG.0123ABCD.tmp",
                      fs::file_time_type::clock::now() - std::chrono::minutes(2));
  // Another PC of the shared folder saving at this moment.
  WriteBytes(dir.Path() / ".PALIMEX.CFG.89ABCDEF.tmp", saved);

  const ScenarioResult result = RunScenario(R"(
      wait 0.5
      screen
      key "q"
      wait 0.5
  )", dir.Path());
  EXPECT_EQ(result.ExitCode, 0) << result.Output;
  EXPECT_FALSE(result.Get("screen").Shows("Erreur"));
  EXPECT_TRUE(result.Get("screen").Shows("M E N U   G É N É R A L"));
  EXPECT_FALSE(fs::exists(dir.Path() / ".PALIMEX.CFG.0123ABCD.tmp"));
  EXPECT_TRUE(fs::exists(dir.Path() / ".PALIMEX.CFG.89ABCDEF.tmp"));
  EXPECT_EQ(ReadBytes(dir.Path() / "PALIMEX.CFG"), saved);
}

}  // namespace
}  // namespace palimex::testing
