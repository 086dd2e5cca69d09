/*
 * Checks how the adapter class is found, on headless machines whose video answers are set case by
 * case: the display code first, and the EGA information when there is no such code.
 */
#include <gtest/gtest.h>

#include "shell/Adapter.h"
#include "support/ToolkitFixture.h"

namespace shell {
namespace {

using palimex::testing::Rig;
using ui::AdapterClass;

TEST(DetectAdapter, TheActiveDisplayCodeDecidesWhenTheQueryIsSupported) {
  const struct {
    int Display;
    AdapterClass Expected;
  } kCases[] = {
      {1, AdapterClass::CGA},    {2, AdapterClass::CGA},    {4, AdapterClass::EGA},
      {5, AdapterClass::EGA},    {7, AdapterClass::VGA},    {8, AdapterClass::VGA},
      {0x0B, AdapterClass::CGA}, {0x0C, AdapterClass::CGA},
  };
  for (const auto& c : kCases) {
    platform::HeadlessSettings settings;
    // The settings report an EGA with memory 3 in each case, so codes such as 1 or 2 giving CGA
    // show that the display code outweighs the EGA answer.
    settings.Video = {static_cast<std::uint8_t>(c.Display), true, 3};
    Rig rig(settings);
    EXPECT_EQ(DetectAdapter(rig.machine), c.Expected) << "display code " << c.Display;
  }
}

TEST(DetectAdapter, WithoutTheDisplayQueryAnEgaAnswersItsMemorySize) {
  const struct {
    bool EgaPresent;
    std::uint8_t Memory;
    AdapterClass Expected;
  } kCases[] = {
      {true, 0, AdapterClass::EGA}, {true, 3, AdapterClass::EGA}, {false, 0, AdapterClass::CGA}};
  for (const auto& c : kCases) {
    platform::HeadlessSettings settings;
    // An empty display code stands for a machine that does not support the query. Memory size 0
    // with an EGA present must still give EGA: 0 is a valid size, not a sign of absence.
    settings.Video = {std::nullopt, c.EgaPresent, c.Memory};
    Rig rig(settings);
    EXPECT_EQ(DetectAdapter(rig.machine), c.Expected);
  }
}

}  // namespace
}  // namespace shell
