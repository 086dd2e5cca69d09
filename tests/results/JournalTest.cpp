#include "results/Journal.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace results {
namespace {

JournalEntry SpeedEntry() {
  JournalEntry entry;
  entry.Start = "2026-12-25T10:15:03+01:00";
  entry.Host = "salle-b-07";
  entry.Login = "mdupont";
  entry.Kind = SpeedKind;
  entry.PhraseFileName = "PROVERBE.PLX";
  entry.PhraseFileTitle = "Proverbes \"choisis\" à l'été";
  entry.Seconds = 312;
  entry.Keystrokes = 1210;
  entry.Errors = 25;
  entry.Words = 230;
  entry.Letters = 1185;
  entry.SuccessRate = 97.93;
  entry.SpeedWpm = 44.23;
  entry.SpeedSetting = 2.5;
  entry.Lost = 2;
  entry.Grade = JournalGrade{14, "5E3", "DUPONT Marie"};
  entry.Characters = {{"é", 120, 3, {{"è", 2}, {"e", 1}}}, {"a", 300, 0, {}}, {"\"", 1, 1, {{"\\", 1}}}};
  return entry;
}

JournalEntry TypingEntry() {
  JournalEntry entry;
  entry.Start = "2026-06-30T23:59:59-04:00";
  entry.Host = "poste1";
  entry.Login = "eleve";
  entry.PhraseFileName = "ABC.PLX";
  entry.Seconds = 4;
  entry.Keystrokes = 3;
  entry.Errors = 1;
  entry.Words = 0;
  entry.Letters = 2;
  entry.SuccessRate = 66.67;
  entry.Characters = {{"b", 0, 1, {{"n", 1}}}, {"a", 2, 0, {}}};
  return entry;
}

std::vector<JournalEntry> ReadAll(const std::string& text, std::uint64_t* skipped = nullptr) {
  std::istringstream in(text);
  JournalReader reader(in);
  std::vector<JournalEntry> entries;
  JournalEntry entry;
  while (reader.Next(entry)) entries.push_back(entry);
  if (skipped != nullptr) *skipped = reader.SkippedLines();
  return entries;
}

TEST(JournalLine, WritesTheMembersInTheirOrderOnOneLine) {
  EXPECT_EQ(JournalLine(TypingEntry()),
            R"({"start":"2026-06-30T23:59:59-04:00","host":"poste1","login":"eleve","kind":"frappe",)"
            R"("phrase_file":{"name":"ABC.PLX","title":""},"seconds":4,"keystrokes":3,"errors":1,"words":0,)"
            R"("letters":2,"success_rate":66.67,"speed_wpm":0.0,"speed_setting":null,"lost":null,"grade":null,)"
            R"("characters":{"b":{"right":0,"wrong":1,"typed":{"n":1}},"a":{"right":2,"wrong":0,"typed":{}}}})"
            "\n");
  const std::string speed = JournalLine(SpeedEntry());
  EXPECT_NE(speed.find(R"("kind":"vitesse")"), std::string::npos);
  EXPECT_NE(speed.find(R"("speed_setting":2.5,"lost":2,"grade":{"value":14,"class":"5E3","name":"DUPONT Marie"})"),
            std::string::npos);
  EXPECT_NE(speed.find(R"("title":"Proverbes \"choisis\" à l'été")"), std::string::npos);
  EXPECT_EQ(speed.find('\n'), speed.size() - 1);
}

TEST(JournalLine, ANameThatIsNotUtf8StillGivesALine) {
  JournalEntry entry = TypingEntry();
  entry.Host = "poste\xE9";
  const std::string line = JournalLine(entry);
  const std::optional<JournalEntry> read = ParseJournalLine(line.substr(0, line.size() - 1));
  ASSERT_TRUE(read);
  EXPECT_EQ(read->Host, "poste\xEF\xBF\xBD");
}

TEST(JournalReader, ReadsBackWhatWasWritten) {
  const std::vector<JournalEntry> entries = ReadAll(JournalLine(SpeedEntry()) + JournalLine(TypingEntry()));
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0], SpeedEntry());
  EXPECT_EQ(entries[1], TypingEntry());
}

TEST(JournalReader, ReadsMembersInAnyOrderAndLeavesUnknownOnesAside) {
  const std::string line =
      R"({"characters":{},"grade":null,"lost":null,"speed_setting":null,"speed_wpm":12,"success_rate":100,)"
      R"("letters":5,"words":1,"errors":0,"keystrokes":5,"seconds":30,"phrase_file":{"title":"T","name":"A.PLX",)"
      R"("size":3},"kind":"frappe","login":"l","host":"h","start":"2026-01-05T08:00:00+01:00","version":[2,{}]})"
      "\n";
  const std::vector<JournalEntry> entries = ReadAll(line);
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].SpeedWpm, 12);
  EXPECT_EQ(entries[0].PhraseFileName, "A.PLX");
  EXPECT_EQ(entries[0].PhraseFileTitle, "T");
  EXPECT_EQ(entries[0].Start, "2026-01-05T08:00:00+01:00");
}

// Each of these lines stands between two good ones: both good ones are read
// and the bad one is counted as skipped.
TEST(JournalReader, SkipsLinesThatAreNoEntry) {
  const std::string good = JournalLine(TypingEntry());
  const std::string body = good.substr(0, good.size() - 2);  // without "}\n"
  const std::vector<std::string> bad = {
      "",
      "not json",
      "{}",
      "[1,2]",
      body + "}} trailing",
      body + "}{\"a\":1}",
      body.substr(0, body.find(",\"host\"")) + "}",                         // members missing
      std::string(body).replace(body.find("frappe"), 6, "dictee") + "}",    // no such kind
      std::string(body).replace(body.find("\"seconds\":4"), 11, "\"seconds\":\"4\"") + "}",
      std::string(body).replace(body.find("\"seconds\":4"), 11, "\"seconds\":4.5") + "}",
      std::string(body).replace(body.find("\"n\":1"), 5, "\"n\":null") + "}",
      std::string(body).replace(body.find("\"right\":2,"), 10, "") + "}",  // a count missing
      std::string(body).replace(body.find("poste1"), 6, "poste\xE9") + "}",  // not UTF-8
  };
  for (const std::string& line : bad) {
    std::uint64_t skipped = 0;
    const std::vector<JournalEntry> entries = ReadAll(good + line + "\n" + good, &skipped);
    EXPECT_EQ(entries.size(), 2u) << line;
    EXPECT_EQ(skipped, 1u) << line;
  }
}

TEST(JournalReader, SkipsALastLineCutShort) {
  const std::string good = JournalLine(SpeedEntry());
  for (const std::size_t cut : {std::size_t{1}, good.size() / 2, good.size() - 1}) {
    std::uint64_t skipped = 0;
    const std::vector<JournalEntry> entries = ReadAll(good + good.substr(0, cut), &skipped);
    EXPECT_EQ(entries.size(), 1u) << cut;
    EXPECT_EQ(skipped, 1u) << cut;
  }
  std::uint64_t skipped = 0;
  EXPECT_TRUE(ReadAll("", &skipped).empty());
  EXPECT_EQ(skipped, 0u);
}

// A year's journal is read block by block: lines that straddle the blocks,
// and a line longer than a block, are read whole.
TEST(JournalReader, ReadsLinesAcrossItsBlocks) {
  JournalEntry long_entry = TypingEntry();
  long_entry.PhraseFileTitle = std::string(3 << 20, 'x');
  std::string text;
  for (int i = 0; i < 20'000; ++i) text += JournalLine(i == 7'000 ? long_entry : SpeedEntry());
  const std::vector<JournalEntry> entries = ReadAll(text);
  ASSERT_EQ(entries.size(), 20'000u);
  EXPECT_EQ(entries[6'999], SpeedEntry());
  EXPECT_EQ(entries[7'000], long_entry);
  EXPECT_EQ(entries[19'999], SpeedEntry());
}

}  // namespace
}  // namespace results
