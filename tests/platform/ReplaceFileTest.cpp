/*
 * Checks that replacing a file's content either succeeds in full or leaves the old bytes in place.
 * Each test prepares a fresh temporary directory, calls the replacement, then reads the bytes back
 * and lists the directory, where a leftover temporary file would show up as an extra name.
 */
#include "platform/ReplaceFile.h"

#include <gtest/gtest.h>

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

TEST(ReplaceFile, ReplacingKeepsTheModeAndLeavesNoTemporaryFile) {
  const TempDir dir;
  const fs::path path = dir.Path() / "palimex.cfg";
  WriteBytes(path, "old");
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  // The name differs in case from the file on disk, so the call has to find palimex.cfg and keep
  // its mode, not create a second file.
  ASSERT_TRUE(platform::ReplaceFile(dir.Path(), "PALIMEX.CFG", "new content"));
  EXPECT_EQ(ReadBytes(path), "new content");
  EXPECT_EQ(fs::status(path).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(ShortNames(dir.Path()), (std::vector<std::string>{"PALIMEX.CFG"}));

  ASSERT_TRUE(platform::ReplaceFile(dir.Path(), "NOUVEAU.CFG", "fresh"));
  EXPECT_EQ(ReadBytes(dir.Path() / "NOUVEAU.CFG"), "fresh");
  EXPECT_FALSE(platform::ReplaceFile(dir.Path(), "../AILLEURS.CFG", "escape"));
}

TEST(ReplaceFile, ReplacingOnAFullDiskLeavesTheOldFileWhole) {
  const TempDir dir;
  const fs::path path = dir.Path() / "PALIMEX.CFG";
  WriteBytes(path, "old content");
  {
    // Lives for the inner scope only, so the checks below run after it is destroyed.
    const FullDisk full;
    EXPECT_FALSE(platform::ReplaceFile(dir.Path(), "PALIMEX.CFG", "new content"));
  }
  EXPECT_EQ(ReadBytes(path), "old content");
  EXPECT_EQ(ShortNames(dir.Path()), (std::vector<std::string>{"PALIMEX.CFG"}));
}

}  // namespace
