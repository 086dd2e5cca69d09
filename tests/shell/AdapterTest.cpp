#include "shell/Adapter.h"

#include <gtest/gtest.h>

#include "platform/OsDetect.h"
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
      {1, AdapterClass::CGA}, {2, AdapterClass::CGA},  {4, AdapterClass::EGA},
      {5, AdapterClass::EGA}, {7, AdapterClass::VGA},  {8, AdapterClass::VGA},
      {0x0B, AdapterClass::CGA}, {0x0C, AdapterClass::CGA},
  };
  for (const auto& c : kCases) {
    platform::HeadlessSettings settings;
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
  } kCases[] = {{true, 0, AdapterClass::EGA}, {true, 3, AdapterClass::EGA}, {false, 0, AdapterClass::CGA}};
  for (const auto& c : kCases) {
    platform::HeadlessSettings settings;
    settings.Video = {std::nullopt, c.EgaPresent, c.Memory};
    Rig rig(settings);
    EXPECT_EQ(DetectAdapter(rig.machine), c.Expected);
  }
}

TEST(DetectPlatform, LongNamesNeedAWindowsOfVersionFourOrLater) {
  using platform::Version;
  const struct {
    Version Dos;
    std::optional<Version> Windows;
    int WinMajor, WinMinor;
    bool LongNames;
  } kCases[] = {
      {{6, 22}, Version{4, 10}, 0, 0, false},  // DOS 6 is not asked about Windows
      {{7, 10}, Version{4, 10}, 4, 10, true},
      {{7, 0}, std::nullopt, 0, 0, false},
      {{8, 0}, Version{3, 11}, 3, 11, false},
  };
  for (const auto& c : kCases) {
    platform::HeadlessSettings settings;
    settings.System = {c.Dos, c.Windows};
    Rig rig(settings);
    const platform::PlatformInfo info = platform::DetectPlatform(rig.machine);
    EXPECT_EQ(info.DosMajor, c.Dos.Major);
    EXPECT_EQ(info.DosMinor, c.Dos.Minor);
    EXPECT_EQ(info.WinMajor, c.WinMajor);
    EXPECT_EQ(info.WinMinor, c.WinMinor);
    EXPECT_EQ(info.LongNamesAvailable, c.LongNames);
  }
}

}  // namespace
}  // namespace shell
