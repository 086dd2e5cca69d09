/*
 * Gives text to platform::TextFile, from memory through OpenBytes or from disk through Open, and
 * checks the code page 437 lines that come back. Each test follows the same order: open, ReadLine
 * into a platform::String, compare its View. The last test reads no line: it asks the file which
 * characters were replaced on the way in, and where.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/host/TextFile.h"
#include "support/Scenario.h"

namespace {

using palimex::testing::TempDir;
using palimex::testing::WriteBytes;

TEST(TextFile, LinesEndAtACarriageReturnALineFeedOrBothAndTheFileAtCtrlZ) {
  platform::TextFile text;
  text.OpenBytes(
      "@Titre\r\nune\ndeux\rtrois tres longue\n\r\nquatre\r\n\x1A"
      "cachée\r\n");
  std::vector<std::string> lines;
  platform::String line;
  while (!text.Eof()) {
    // The limit of 10 cuts "trois tres longue" to "trois tres"; the rest of that line is dropped
    // and does not come back as a line of its own.
    ASSERT_TRUE(text.ReadLine(line, 10));
    lines.emplace_back(line.View());
  }
  // A line feed after a carriage return belongs to the same line end.
  EXPECT_EQ(lines, (std::vector<std::string>{"@Titre", "une", "deux", "trois tres", "", "quatre"}));
  // Reading past the end still succeeds and gives an empty line; only a closed file makes ReadLine
  // fail.
  EXPECT_TRUE(text.ReadLine(line));
  EXPECT_EQ(line.View(), "");
  EXPECT_TRUE(text.Close());
  EXPECT_FALSE(text.ReadLine(line));
}

TEST(TextFile, TextFilesFromTodaysEditorsReadAsCodePage437) {
  const TempDir dir;
  WriteBytes(dir.Path() / "noel.plx", "\xEF\xBB\xBFNoël → ici\r\n");
  platform::TextFile text;
  // The file on disk is noel.plx, so the name must be found whatever its case. The three bytes of
  // the byte order mark must not show in the line.
  ASSERT_TRUE(text.Open(dir.Path(), "NOEL.PLX"));
  platform::String line;
  ASSERT_TRUE(text.ReadLine(line));
  EXPECT_EQ(line.View(), "No\x89l ? ici");
  EXPECT_TRUE(text.Eof());
  EXPECT_FALSE(text.Open(dir.Path(), "ABSENT.PLX"));
  // The directory itself exists but is no text file.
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
      {"“oui” „ja“", "\"oui\" \"ja\""},
      {"‘a’", "'a'"},
      {"À Â È Ê Ë Î Ï Ô Ù Û Ÿ", "A A E E E I I O U U Y"},
      {"Ç É Ä Ö Ü Æ", "\x80 \x90 \x8E \x99 \x9A \x92"},
      {"1\u2007000\u202F€", "1 000 ?"},
      // Nothing stands for these: "?".
      {"€ • ★", "? ? ?"},
  };
  for (const auto& c : kCases) {
    platform::TextFile text;
    text.OpenBytes(c.Utf8);
    platform::String line;
    ASSERT_TRUE(text.ReadLine(line));
    EXPECT_EQ(line.View(), c.Cp437) << c.Utf8;
  }
}

TEST(TextFile, TellsWhereItReadACharacterThroughTheTableOrAsTheMark) {
  platform::TextFile text;
  text.OpenBytes("Œil €\r\nl’été");
  const auto places = [](const std::vector<platform::LackedCharacter>& read) {
    std::vector<std::pair<char32_t, std::size_t>> pairs;
    for (const platform::LackedCharacter& c : read) pairs.emplace_back(c.Char, c.Offset);
    return pairs;
  };
  // Offsets in the text as read: "OEil ?\r\nl'été", Œ two letters long.
  EXPECT_EQ(places(text.Equivalents()),
            (std::vector<std::pair<char32_t, std::size_t>>{{U'Œ', 0}, {U'’', 9}}));
  // The euro sign is at 5 because "OEil " fills 0 to 4. The é has its own code in the page, so it
  // is in neither list.
  EXPECT_EQ(places(text.Missing()), (std::vector<std::pair<char32_t, std::size_t>>{{U'€', 5}}));
}

}  // namespace
