#include "platform/host/TextFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/Scenario.h"

namespace {

using palimex::testing::TempDir;
using palimex::testing::WriteBytes;

TEST(TextFile, LinesEndAtACarriageReturnALineFeedOrBothAndTheFileAtCtrlZ) {
  platform::TextFile text;
  text.OpenBytes("@Titre\r\nune\ndeux\rtrois tres longue\n\r\nquatre\r\n\x1A" "cachée\r\n");
  std::vector<std::string> lines;
  platform::String line;
  while (!text.Eof()) {
    ASSERT_TRUE(text.ReadLine(line, 10));
    lines.emplace_back(line.View());
  }
  // A line feed after a carriage return belongs to the same line end.
  EXPECT_EQ(lines, (std::vector<std::string>{"@Titre", "une", "deux", "trois tres", "", "quatre"}));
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
  EXPECT_EQ(line.View(), "No\x89l ? ici");
  EXPECT_TRUE(text.Eof());
  EXPECT_FALSE(text.Open(dir.Path(), "ABSENT.PLX"));
  EXPECT_FALSE(text.Open(dir.Path(), "."));
}

TEST(TextFile, TypographicCharactersOfUtf8ReadAsTheKeysThatTypeThem) {
  const struct {
    const char* Utf8;
    std::string_view Cp437;
  } kCases[] = {
      {"l’été", "l'\x82t\x82"},
      {"Oui ! Non ?", "Oui ! Non ?"},
      {"« Bonjour »", "\xAE Bonjour \xAF"},
      {"œuf, Œdipe", "oeuf, OEdipe"},
      {"1914–1918 — fin", "1914-1918 - fin"},
      {"Et puis…", "Et puis..."},
      {"“oui”", "\"oui\""},
      // Still nothing to type for these: "?" as before.
      {"‘a‘ € •", "?a? ? ?"},
  };
  for (const auto& c : kCases) {
    platform::TextFile text;
    text.OpenBytes(c.Utf8);
    platform::String line;
    ASSERT_TRUE(text.ReadLine(line));
    EXPECT_EQ(line.View(), c.Cp437) << c.Utf8;
  }
}

}  // namespace
