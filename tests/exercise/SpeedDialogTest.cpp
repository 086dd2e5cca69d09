/*
 * Runs the speed dialog once for each of the 30 speeds of the scale and checks the speed it stores
 * and the pace it sets. A scripted Enter answers each dialog, so the script needs as many key
 * presses as the loop opens dialogs. The results are gathered during the run and compared after
 * it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "config/Float48.h"
#include "exercise/SpeedDialog.h"
#include "program/Program.h"
#include "support/Scenario.h"

namespace exercise {
namespace {

using palimex::testing::RunScenario;
using palimex::testing::TempDir;
using palimex::testing::WithProgram;

// The pace of the eraser for each speed of the scale, 0.2 to 6.0.
constexpr std::uint16_t kHundredthsPerLetter[30] = {
    500, 250, 167, 125, 100, 83, 71, 63, 56, 50,  //
    45,  42,  38,  36,  33,  31, 29, 28, 26, 25,  //
    24,  23,  22,  21,  20,  19, 19, 18, 17, 17,
};

TEST(SpeedDialog, EverySpeedOfTheScaleIsKeptAsItsDecimalAndGivesItsPace) {
  // Each configured speed as the configuration file holds it, then OK.
  std::string script;
  // The speed for n is n fifths: n = 7 gives "1" and "4", so 1.4, and a pace of 100 / 1.4 = 71.4,
  // rounded to 71.
  for (int n = 1; n <= 30; ++n)
    script += R"(
      wait 0.1
      key Enter
  )";
  script += "wait 0.1\n";
  std::vector<double> stored;
  std::vector<std::uint16_t> paces;
  const TempDir dir;
  RunScenario(
      script, dir.Path(), WithProgram([&](program::Program& program) {
        for (int n = 1; n <= 30; ++n) {
          const std::string decimal = std::to_string(n / 5) + "." + std::to_string(n % 5 * 2);
          // A Float48 has fewer bits than a double, so a speed such as 1.4 comes back slightly
          // off.
          program.CurrentConfig.Speed =
              config::DecodeFloat48(config::EncodeFloat48(std::strtod(decimal.c_str(), nullptr)));
          TrainingState training;
          SpeedDialog(program, training, SpeedForm::Settings);
          stored.push_back(program.CurrentConfig.Speed);
          paces.push_back(training.HundredthsPerLetter);
        }
      }));
  // The loop below indexes both vectors up to 29, so a run that ended early must stop here.
  ASSERT_EQ(stored.size(), 30u);
  for (int n = 1; n <= 30; ++n) {
    const std::string decimal = std::to_string(n / 5) + "." + std::to_string(n % 5 * 2);
    // Compared exactly: the dialog has to put the double nearest to the decimal in place of the
    // value read from the Float48.
    EXPECT_EQ(stored[n - 1], std::strtod(decimal.c_str(), nullptr)) << decimal;
    EXPECT_EQ(paces[n - 1], kHundredthsPerLetter[n - 1]) << decimal;
  }
}

}  // namespace
}  // namespace exercise
