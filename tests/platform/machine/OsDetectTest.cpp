/*
 * Gives a headless machine a DOS version and perhaps a Windows version, and checks what
 * DetectPlatform reports of them.
 */
#include <gtest/gtest.h>

#include <optional>

#include "platform/headless/HeadlessFrontend.h"
#include "platform/machine/Machine.h"
#include "platform/machine/OsDetect.h"

namespace platform {
namespace {

TEST(DetectPlatform, LongNamesNeedAWindowsOfVersionFourOrLater) {
  const struct {
    Version Dos;
    // Without a value no Windows is there, and its version is expected as 0.0. Windows 3.11 under
    // DOS 8 is reported, yet gives no long names, as its major version is below 4.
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
    HeadlessSettings settings;
    settings.System = {c.Dos, c.Windows};
    HeadlessFrontend frontend(settings);
    Machine machine(frontend);
    const PlatformInfo info = DetectPlatform(machine);
    EXPECT_EQ(info.DosMajor, c.Dos.Major);
    EXPECT_EQ(info.DosMinor, c.Dos.Minor);
    EXPECT_EQ(info.WinMajor, c.WinMajor);
    EXPECT_EQ(info.WinMinor, c.WinMinor);
    EXPECT_EQ(info.LongNamesAvailable, c.LongNames);
  }
}

}  // namespace
}  // namespace platform
