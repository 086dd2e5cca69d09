/*
 * Checks how text is cut into lines and decoded, first from bytes in memory, then from a file on
 * disk. The reading loop tests Eof before each ReadLine; reading on at the end still succeeds with
 * an empty line, while reading after Close fails.
 */
#include "platform/TextFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/Scenario.h"

namespace {

using palimex::testing::TempDir;
using palimex::testing::WriteBytes;

TEST(TextFile, TextLinesEndAtACarriageReturnAndTheFileAtCtrlZ) {
  platform::TextFile text;
  text.OpenBytes("@Titre\r\nune\ndeux\rtrois tres longue\r\n\x1A" "cachée\r\n");
  std::vector<std::string> lines;
  platform::String line;
  while (!text.Eof()) {
    // With the limit of 10, "trois tres longue" comes back as "trois tres" and its remainder is
    // dropped, not returned as a further line.
    ASSERT_TRUE(text.ReadLine(line, 10));
    lines.emplace_back(line.View());
  }
  // A line feed ends a line only right after a carriage return.
  EXPECT_EQ(lines, (std::vector<std::string>{"@Titre", "une\ndeux", "trois tres"}));
  EXPECT_TRUE(text.ReadLine(line));
  EXPECT_EQ(line.View(), "");
  EXPECT_TRUE(text.Close());
  EXPECT_FALSE(text.ReadLine(line));
}

TEST(TextFile, TextFilesFromTodaysEditorsReadAsCodePage437) {
  const TempDir dir;
  WriteBytes(dir.Path() / "noel.plx", "\xEF\xBB\xBFNoël → ici\r\n");
  platform::TextFile text;
  ASSERT_TRUE(text.Open(dir.Path(), "NOEL.PLX"));
  platform::String line;
  ASSERT_TRUE(text.ReadLine(line));
  // The UTF-8 byte order mark is gone, ë has become the single byte 0x89, and the arrow comes out
  // as a question mark.
  EXPECT_EQ(line.View(), "No\x89l ? ici");
  EXPECT_TRUE(text.Eof());
  EXPECT_FALSE(text.Open(dir.Path(), "ABSENT.PLX"));
  EXPECT_FALSE(text.Open(dir.Path(), "."));
}

}  // namespace
