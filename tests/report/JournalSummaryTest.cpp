/*
 * Checks how a journal's lines become the figures of a report. Journals are built in memory as
 * text, read back by Summarise under a Selection, and compared by class, pupil, character and day.
 * Character counts are kept by number: a CharacterNames numbers the characters as they are met, so
 * a tally can be read only with the names that it was filled with. The same tallies rank the
 * weakest characters and are spread over the keys of a keyboard layout.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "report/Html.h"
#include "report/JournalSummary.h"
#include "report/KeyboardChart.h"
#include "results/Journal.h"

namespace report {
namespace {

// Host, login, speed and success rate are the same for every training here; the tests vary the
// start, the grade and the characters.
results::JournalEntry Training(std::string start, std::optional<results::JournalGrade> grade,
                               std::vector<results::CharacterCounts> characters = {}) {
  results::JournalEntry entry;
  entry.Start = std::move(start);
  entry.Host = "salle12-pc03";
  entry.Login = "eleve";
  entry.SpeedWpm = 20;
  entry.SuccessRate = 95;
  entry.Grade = std::move(grade);
  entry.Characters = std::move(characters);
  return entry;
}

results::JournalGrade Grade(std::int64_t value, std::string class_name, std::string name) {
  return {value, std::move(class_name), std::move(name)};
}

std::string Journal(const std::vector<results::JournalEntry>& entries,
                    std::string_view torn_end = "") {
  std::string journal;
  for (const results::JournalEntry& entry : entries) journal += results::JournalLine(entry);
  return journal + std::string(torn_end);
}

std::uint32_t IdOf(const CharacterNames& names, std::string_view character) {
  for (std::uint32_t id = 0; id < names.Size(); ++id) {
    if (names.Name(id) == character) return id;
  }
  // ADD_FAILURE fails the test without leaving the function, so a number must still be returned;
  // checks made with that 0 mean nothing.
  ADD_FAILURE() << character << " was never met";
  return 0;
}

void Add(CharacterTally& tally, const std::vector<results::CharacterCounts>& characters,
         CharacterNames& names) {
  NamedCharacters named;
  named.Fill(characters, names);
  tally.Add(named);
}

JournalSummary SummaryOf(const std::string& journal, const Selection& selection = {}) {
  std::istringstream in(journal);
  return Summarise(in, selection);
}

// Six lines and a torn end: three graded trainings kept, one ungraded, two damaged. The damaged
// ones carry a good grade and class, so counting them as attempts would show in the sizes checked
// below.
TEST(JournalSummaryTest, GathersGradedTrainingsByClassAndPupilAndCountsTheRestApart) {
  const std::string journal = Journal(
      {Training("2026-11-02T09:05:00+01:00", Grade(12, "5E3", "DUPONT Marie"),
                {{"é", 20, 5, {{"e", 4}, {"è", 1}}}}),
       Training("2026-11-03T09:05:00+01:00", Grade(9, "5E3", "MARTIN Léa"),
                {{"é", 10, 2, {{"e", 2}}}}),
       Training("2026-11-03T10:05:00+01:00", Grade(16, "4E2", "BERNARD Hugo")),
       Training("2026-11-04T09:05:00+01:00", std::nullopt, {{"é", 1, 50, {{"e", 50}}}}),
       // Counts that no training makes: damage, left out.
       Training("2026-11-04T10:05:00+01:00", Grade(12, "5E3", "DUPONT Marie"), {{"é", -5, 1, {}}}),
       Training("2026-11-04T11:05:00+01:00", Grade(12, "5E3", "DUPONT Marie"),
                {{"é", 1, 1, {{"e", INT64_MAX}}}})},
      "{\"start\":\"2026-11-05T09");
  const JournalSummary summary = SummaryOf(journal);

  ASSERT_EQ(summary.Classes.size(), 2u);
  const ClassSummary& group = summary.Classes.at("5E3");
  EXPECT_EQ(group.Attempts.size(), 2u);
  ASSERT_EQ(group.Pupils.size(), 2u);
  EXPECT_EQ(group.Pupils.at("MARTIN Léa").Attempts.at(0).Grade, 9);
  EXPECT_EQ(group.Pupils.at("MARTIN Léa").Attempts.at(0).Day, (Date{2026, 11, 3}));
  // The ungraded training's 50 errors belong to no class.
  const std::uint32_t e_acute = IdOf(summary.Names, "é");
  EXPECT_EQ(group.Characters.Of(e_acute).Wrong, 7);
  EXPECT_EQ(group.Pupils.at("DUPONT Marie").Characters.Of(e_acute).Right, 20);
  const std::vector<ConfusionCount> confusions =
      group.Characters.MostFrequentConfusions(10, summary.Names);
  ASSERT_EQ(confusions.size(), 2u);
  EXPECT_EQ(confusions[0].Awaited + confusions[0].Typed, "ée");
  // e was typed for é 4 + 2 times; è, typed once, makes the second pair.
  EXPECT_EQ(confusions[0].Count, 6);
  EXPECT_EQ(summary.Ungraded, 1u);
  EXPECT_EQ(summary.Skipped, 3u);  // the damaged lines and the torn last one
  // The first and last days are those of the graded trainings: the ungraded one of the 4th does
  // not move the end.
  EXPECT_EQ(summary.First, (Date{2026, 11, 2}));
  EXPECT_EQ(summary.Last, (Date{2026, 11, 3}));
}

TEST(JournalSummaryTest, KeepsTheChosenClassAndDaysOnly) {
  const std::string journal =
      Journal({Training("2026-10-31T23:59:00+01:00", Grade(10, "5E3", "A")),
               Training("2026-11-01T00:00:00+01:00", Grade(11, "5E3", "A")),
               Training("2026-11-30T23:59:00+01:00", Grade(12, "5E3", "A")),
               Training("2026-12-01T08:00:00+01:00", Grade(13, "5E3", "A")),
               Training("2026-11-15T08:00:00+01:00", Grade(14, "4E2", "B"))});
  Selection november;
  november.ClassName = " 5e3 ";
  november.From = Date{2026, 11, 1};
  // Both ends are kept: midnight on the 1st and 23:59 on the 30th are in, while one minute before
  // and the next morning are out.
  november.Until = Date{2026, 11, 30};
  const JournalSummary summary = SummaryOf(journal, november);
  ASSERT_EQ(summary.Classes.size(), 1u);
  std::vector<std::int64_t> grades;
  for (const Attempt& attempt : summary.Classes.at("5E3").Attempts) grades.push_back(attempt.Grade);
  EXPECT_EQ(grades, (std::vector<std::int64_t>{11, 12}));
}

// A pupil whose weak keys are é (missed 7 times in 13) and ' (4 in 10): they
// lead, before e missed more often in all (22 times) but in 1,000; the
// counts weigh, so that m and e, missed as often, rank by how often they
// were awaited; a key never missed is none.
TEST(CharacterTallyTest, WeakestKeysByTheirRateAllowingForHowOftenAwaited) {
  CharacterNames names;
  CharacterTally tally;
  Add(tally,
      {{"é", 6, 7, {}}, {"'", 6, 4, {}}, {"e", 978, 22, {}}, {"m", 488, 12, {}}, {"d", 30, 0, {}}},
      names);
  std::vector<std::string> weakest;
  for (const WeakCharacter& weak : tally.Weakest(5, names)) weakest.push_back(weak.Character);
  // m has the higher plain rate, 12 in 500 or 0.024 against 22 in 1,000 or 0.022, yet e comes
  // first, having been awaited twice as often.
  EXPECT_EQ(weakest, (std::vector<std::string>{"é", "'", "e", "m"}));
  const auto weakness = [](std::int64_t right, std::int64_t wrong) {
    return KeyCounts{right, wrong}.Weakness();
  };
  // Well under the plain rate of 7/13, 0.538, because thirteen times is little to judge by; on the
  // next line, 0.022 over 1,000 times only comes down to 0.0156.
  EXPECT_NEAR(weakness(6, 7), 0.324, 0.002);
  EXPECT_NEAR(weakness(978, 22), 0.0156, 0.0005);
  EXPECT_EQ(weakness(10, 0), 0);
  EXPECT_LT(weakness(0, 1), weakness(6, 7));  // one miss alone tells less than seven in thirteen
}

struct KeyCase {
  Layout Keyboard;
  const char* Character;
  const char* KeyBase;  // nullptr: no key types it
};

// Named by its characters, not by the addresses of its strings, which
// differ from one run of the tests to the next.
void PrintTo(const KeyCase& c, std::ostream* out) {
  *out << LayoutName(c.Keyboard) << " " << c.Character;
}

class KeyTypingTest : public ::testing::TestWithParam<KeyCase> {};

// KeyTyping gives an index into KeysOf for the same layout, or nothing. The key is checked by its
// Base, so A is found on the key a and, in Azerty, 2 on the key é.
TEST_P(KeyTypingTest, FindsTheKeyThatTypesACharacter) {
  const KeyCase& c = GetParam();
  const auto key = KeyTyping(c.Keyboard, c.Character);
  if (c.KeyBase == nullptr) {
    EXPECT_FALSE(key) << c.Character;
  } else {
    ASSERT_TRUE(key) << c.Character;
    EXPECT_EQ(KeysOf(c.Keyboard)[*key].Base, c.KeyBase) << c.Character;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, KeyTypingTest,
    ::testing::Values(KeyCase{Layout::Azerty, "é", "é"}, KeyCase{Layout::Azerty, "2", "é"},
                      KeyCase{Layout::Azerty, "A", "a"},
                      KeyCase{Layout::Azerty, "ê", "^"},  // after the dead key
                      KeyCase{Layout::Azerty, "€", "e"}, KeyCase{Layout::Azerty, " ", " "},
                      KeyCase{Layout::Azerty, "ù", "ù"}, KeyCase{Layout::Azerty, "?", ","},
                      KeyCase{Layout::Bepo, "ê", "ê"}, KeyCase{Layout::Bepo, "ù", "u"},
                      KeyCase{Layout::Bepo, "?", "'"}, KeyCase{Layout::Bepo, "â", "^"},
                      KeyCase{Layout::Azerty, "Ω", nullptr}));

// KeyTyping answers with one key, so a character listed under two would have its counts put on one
// of them alone.
TEST(KeyboardTest, NoCharacterIsOnTwoKeys) {
  for (const Layout layout : {Layout::Azerty, Layout::Bepo}) {
    std::map<std::string, std::string> key_of;
    for (const KeyCap& key : KeysOf(layout)) {
      for (const std::string& character : key.Types) {
        // emplace leaves the first key in place when the character is already there, so
        // place->second names the other key in the message.
        const auto [place, added] = key_of.emplace(character, key.Base);
        EXPECT_TRUE(added) << LayoutName(layout) << ": " << character << " on " << place->second
                           << " and " << key.Base;
      }
    }
  }
}

TEST(KeyboardChartTest, SumsTheCharactersOfEachKeyAndListsTheOthersApart) {
  CharacterNames names;
  CharacterTally tally;
  Add(tally, {{"é", 30, 6, {}}, {"2", 4, 0, {}}, {"Ω", 1, 1, {}}, {"x", 0, 0, {}}}, names);
  const KeyboardFigures figures = FiguresOf(Layout::Azerty, tally, names);
  const KeyCounts e_acute = figures.ByKey[*KeyTyping(Layout::Azerty, "é")];
  // 30 for é and 4 for 2, typed by the same Azerty key.
  EXPECT_EQ(e_acute.Right, 34);
  EXPECT_EQ(e_acute.Wrong, 6);
  EXPECT_EQ(figures.ByKey[*KeyTyping(Layout::Azerty, "x")].Awaited(), 0);
  ASSERT_EQ(figures.OffKeyboard.size(), 1u);
  EXPECT_EQ(figures.OffKeyboard[0].Character, "Ω");
}

TEST(SelectionTest, ReadsDaysAsTeachersWriteThem) {
  EXPECT_EQ(DateNamed("2026-12-25"), (Date{2026, 12, 25}));
  EXPECT_EQ(DateNamed("25/12/2026"), (Date{2026, 12, 25}));
  // Refused: days that no calendar has, dashes in the order of the slash form, a month of one
  // digit, nothing at all, and a word.
  for (const char* wrong :
       {"2026-02-30", "2026-13-01", "25-12-2026", "2026-1-05", "", "aujourd'hui"}) {
    EXPECT_FALSE(DateNamed(wrong)) << wrong;
  }
  EXPECT_EQ(MondayOf({2026, 11, 8}), (Date{2026, 11, 2}));  // a Sunday
  EXPECT_EQ(MondayOf({2026, 11, 2}), (Date{2026, 11, 2}));  // a Monday
  EXPECT_EQ(MondayOf({2027, 1, 1}), (Date{2026, 12, 28}));  // across the year
}

TEST(HtmlTest, NumbersAndMediansAsTheReportShowsThem) {
  EXPECT_EQ(FrenchNumber(16.79, 1), "16,8");
  // Rounds to zero and must not keep its minus sign.
  EXPECT_EQ(FrenchNumber(-0.01, 1), "0,0");
  EXPECT_EQ(Percent(0.2372), "23,7\u00a0%");
  // The third argument says that the value is in percent already: 97 stays 97,0 where 0.2372 above
  // is multiplied by 100.
  EXPECT_EQ(Percent(97, 1, true), "97,0\u00a0%");
  EXPECT_EQ(Median({}), 0);
  EXPECT_EQ(Median({3}), 3);
  // An even count takes the middle of the two: (1 + 5) / 2 = 3. The values need not come sorted.
  EXPECT_EQ(Median({5, 1}), 3);
  EXPECT_EQ(Median({5, 1, 4}), 4);
  // Quotes are replaced as well as angle brackets, and the & signs that the replacements bring in
  // are not replaced again.
  EXPECT_EQ(Escaped("<b>\"l'été\" & co</b>"), "&lt;b&gt;&quot;l&#39;été&quot; &amp; co&lt;/b&gt;");
}

}  // namespace
}  // namespace report
