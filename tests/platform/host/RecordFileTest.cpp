#include <gtest/gtest.h>

#include "platform/host/RecordFile.h"
#include "support/Scenario.h"

namespace {

using palimex::testing::ReadBytes;
using palimex::testing::TempDir;
using palimex::testing::WriteBytes;

TEST(RecordFile, RecordsAreReadWrittenCountedAndCut) {
  const TempDir dir;
  platform::RecordFile records(4);
  ASSERT_TRUE(records.CreateNew(dir.Path(), "DATA.BIN"));
  for (const char* record : {"AAAA", "BBBB", "CCCC"}) {
    EXPECT_TRUE(records.Write(std::span<const char>(record, 4)));
  }
  EXPECT_EQ(records.RecordCount(), 3);
  ASSERT_TRUE(records.Seek(1));
  char record[4];
  ASSERT_TRUE(records.Read(record));
  EXPECT_EQ(std::string(record, 4), "BBBB");
  EXPECT_TRUE(records.Resize(8));
  EXPECT_EQ(records.RecordCount(), 2);
  EXPECT_FALSE(records.Read(record));
  // Several whole records at once, never part of one.
  ASSERT_TRUE(records.Seek(0));
  char both[8];
  EXPECT_FALSE(records.Read(std::span<char>(both, 6)));
  ASSERT_TRUE(records.Read(both));
  EXPECT_EQ(std::string(both, 8), "AAAABBBB");
  EXPECT_EQ(records.TryLock(platform::FileLock::Exclusive), platform::LockAttempt::Locked);
  EXPECT_TRUE(records.Flush());
  EXPECT_TRUE(records.Close());
  EXPECT_EQ(ReadBytes(dir.Path() / "DATA.BIN"), "AAAABBBB");

  // A record cut short by the end of the file is not a whole record, and a
  // file of that name in any case is never created anew.
  WriteBytes(dir.Path() / "DATA.BIN", "AAAABB");
  EXPECT_FALSE(records.CreateNew(dir.Path(), "data.bin"));
  EXPECT_EQ(ReadBytes(dir.Path() / "DATA.BIN"), "AAAABB");
  ASSERT_TRUE(records.Open(dir.Path(), "data.bin"));
  EXPECT_EQ(records.RecordCount(), 1);
  EXPECT_TRUE(records.Read(record));
  EXPECT_FALSE(records.Read(record));
  EXPECT_FALSE(records.Open(dir.Path(), "ABSENT.BIN"));
  EXPECT_FALSE(records.Write(std::span<const char>("ZZZZ", 4)));
}

}  // namespace
