#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <string>
#include <thread>

#include "platform/host/ReplaceFile.h"
#include "support/FullDisk.h"
#include "support/Scenario.h"
#include "support/ShortNames.h"

namespace {

namespace fs = std::filesystem;
using palimex::testing::FullDisk;
using palimex::testing::ReadBytes;
using palimex::testing::ShortNames;
using palimex::testing::TempDir;
using palimex::testing::WriteBytes;

// Each test runs both ways: through an unnamed file, the program's own, and
// through a named one, as on a file system without unnamed files.
class ReplaceFileWays : public ::testing::TestWithParam<platform::TemporaryFile> {
 protected:
  bool Replace(const fs::path& dir, std::string_view name, std::string_view bytes) {
    return platform::ReplaceFile(dir, name, bytes, GetParam());
  }
};

TEST_P(ReplaceFileWays, ReplacingKeepsTheModeAndLeavesNoTemporaryFile) {
  const TempDir dir;
  const fs::path path = dir.Path() / "palimex.cfg";
  WriteBytes(path, "old");
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  ASSERT_TRUE(Replace(dir.Path(), "PALIMEX.CFG", "new content"));
  EXPECT_EQ(ReadBytes(path), "new content");
  EXPECT_EQ(fs::status(path).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(ShortNames(dir.Path()), (std::vector<std::string>{"PALIMEX.CFG"}));

  ASSERT_TRUE(Replace(dir.Path(), "NOUVEAU.CFG", "fresh"));
  EXPECT_EQ(ReadBytes(dir.Path() / "NOUVEAU.CFG"), "fresh");
  EXPECT_FALSE(Replace(dir.Path(), "../AILLEURS.CFG", "escape"));
}

TEST_P(ReplaceFileWays, ReplacingOnAFullDiskLeavesTheOldFileWhole) {
  const TempDir dir;
  const fs::path path = dir.Path() / "PALIMEX.CFG";
  WriteBytes(path, "old content");
  {
    const FullDisk full;
    EXPECT_FALSE(Replace(dir.Path(), "PALIMEX.CFG", "new content"));
  }
  EXPECT_EQ(ReadBytes(path), "old content");
  EXPECT_EQ(ShortNames(dir.Path()), (std::vector<std::string>{"PALIMEX.CFG"}));
}

// Only the program's own temporary files, and only once they are a minute
// old: a save going on at another PC of a shared folder keeps its own.
TEST(ReplaceFile, TheCleanUpRemovesOnlyStaleTemporaryFilesOfItsOwnPattern) {
  const TempDir dir;
  const auto aged = fs::file_time_type::clock::now() - std::chrono::minutes(2);
  const struct {
    const char* Name;
    bool Aged;
    bool Removed;
  } kCases[] = {
      {".PALIMEX.CFG.0123ABCD.tmp", true, true},   {".NOUVEAU.CFG.FFFFFFFF.tmp", true, true},
      {".PALIMEX.CFG.4567CDEF.tmp", false, false},  // another PC's save going on
      {".PALIMEX.CFG.0123abcd.tmp", true, false},  {".PALIMEX.CFG.0123ABC.tmp", true, false},
      {"PALIMEX.CFG.0123ABCD.tmp", true, false},   {"..0123ABCD.tmp", true, false},
      {".NOTES.0123ABCD.txt", true, false},        {"PALIMEX.CFG", true, false},
  };
  for (const auto& c : kCases) {
    WriteBytes(dir.Path() / c.Name, "x");
    if (c.Aged) fs::last_write_time(dir.Path() / c.Name, aged);
  }
  fs::create_directory(dir.Path() / ".SOUS.CFG.0123ABCD.tmp");
  fs::last_write_time(dir.Path() / ".SOUS.CFG.0123ABCD.tmp", aged);
  platform::RemoveStaleTemporaryFiles(dir.Path());
  for (const auto& c : kCases) EXPECT_EQ(fs::exists(dir.Path() / c.Name), !c.Removed) << c.Name;
  EXPECT_TRUE(fs::is_directory(dir.Path() / ".SOUS.CFG.0123ABCD.tmp"));
}

// The configuration's save killed at any moment, again and again: the file
// holds the old content or the new one, whole, and whatever temporary file
// is left behind is of the pattern that the start-up's clean-up removes once
// it is a minute old.
TEST_P(ReplaceFileWays, KilledSavesLeaveTheFileWholeAndNothingThatTheCleanUpKeeps) {
  constexpr int kKills = 300;
  const TempDir dir;
  const std::string first(45, 'A');
  const std::string second(45, 'B');
  WriteBytes(dir.Path() / "PALIMEX.CFG", first);
  std::mt19937 random(2024);
  int left_behind = 0;
  for (int kill = 0; kill < kKills; ++kill) {
    const pid_t saver = ::fork();
    ASSERT_GE(saver, 0);
    if (saver == 0) {
      for (int i = 0;; ++i) Replace(dir.Path(), "PALIMEX.CFG", i % 2 ? first : second);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(200 + random() % 3000));
    ::kill(saver, SIGKILL);
    ::waitpid(saver, nullptr, 0);
    const std::string content = ReadBytes(dir.Path() / "PALIMEX.CFG");
    ASSERT_TRUE(content == first || content == second) << "after kill " << kill << ": " << content;
    const std::vector<std::string> names = ShortNames(dir.Path());
    left_behind += static_cast<int>(names.size()) - 1;
    // Each stray is aged past a minute and cleaned up at once, as a start-up would.
    for (const auto& entry : fs::directory_iterator(dir.Path())) {
      if (entry.path().filename() != "PALIMEX.CFG") {
        fs::last_write_time(entry.path(),
                            fs::file_time_type::clock::now() - std::chrono::minutes(2));
      }
    }
    platform::RemoveStaleTemporaryFiles(dir.Path());
    ASSERT_EQ(ShortNames(dir.Path()), std::vector<std::string>{"PALIMEX.CFG"})
        << "after kill " << kill;
  }
  // Unnamed, only a kill between the link of the fresh name and its rename
  // leaves it (under 1 % of the kills here); named, most kills do.
  if (GetParam() == platform::TemporaryFile::Unnamed) {
    EXPECT_LT(left_behind, kKills / 10);
  }
}

INSTANTIATE_TEST_SUITE_P(Ways, ReplaceFileWays,
                         ::testing::Values(platform::TemporaryFile::Unnamed,
                                           platform::TemporaryFile::Named),
                         [](const ::testing::TestParamInfo<platform::TemporaryFile>& way) {
                           return way.param == platform::TemporaryFile::Unnamed ? "Unnamed"
                                                                                : "Named";
                         });

}  // namespace
