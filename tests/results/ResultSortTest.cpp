#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "platform/machine/Cp437.h"
#include "results/ResultSort.h"

namespace results {
namespace {

using namespace platform::literals;

ResultList ListOf(const std::vector<ResultEntry>& entries) {
  ResultList list;
  list.Entries = entries;
  list.Count = static_cast<std::uint16_t>(entries.size());
  return list;
}

std::vector<std::string> Keys(const ResultList& list) {
  std::vector<std::string> keys;
  for (const ResultEntry& entry : list.Entries) keys.push_back(SortKey(entry));
  return keys;
}

TEST(SortResults, ShowsProgressOncePerHalving) {
  const std::pair<int, std::vector<int>> cases[] = {
      {1, {}}, {2, {100}}, {3, {50}}, {17, {25, 50, 75, 100}}, {100, {14, 28, 42, 57, 71, 85}}};
  for (const auto& [count, expected] : cases) {
    std::vector<ResultEntry> entries;
    for (int i = 0; i < count; ++i) {
      entries.push_back(ResultEntry{std::to_string((i * 37) % count), "3A", 0, TypingKind});
    }
    ResultList list = ListOf(entries);
    std::vector<int> shown;
    SortResults(list, [&](int percent) { shown.push_back(percent); });
    EXPECT_EQ(shown, expected) << count;
    const std::vector<std::string> keys = Keys(list);
    EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end())) << count;
  }
}

// Pairs of (class, name) in the order that they must come out in.
TEST(SortResults, OrdersByPaddedClassThenNameOnTheCodes) {
  const std::vector<std::pair<std::string, std::string>> sorted = {
      {"", "ZOE"},      // an empty class is three spaces
      {"3A", "ZOE A"},  // '3A ' before '3AB'
      {"3AB", "ALAIN"},
      {"6", "DUPONT"},  // a key that begins a longer one is the smaller
      {"6", "DUPONT Marie"},
      {"6", "DUPONTEL Luc"},
      {"B", "AAA"},  // digits before letters
      {"B", "ZZZ"},
      {"B", std::string("ÉLODIE"_cp)},  // codes above 127 after every letter
      {std::string("É"_cp), "ANNE"},
  };
  std::vector<ResultEntry> entries;
  for (const auto& [class_name, name] : sorted) {
    entries.push_back(ResultEntry{name, class_name, 0, TypingKind});
  }
  std::reverse(entries.begin(), entries.end());
  std::rotate(entries.begin(), entries.begin() + 3, entries.end());
  ResultList list = ListOf(entries);
  SortResults(list);
  for (std::size_t i = 0; i < sorted.size(); ++i) {
    EXPECT_EQ(list.Entries[i].ClassName.View(), sorted[i].first) << i;
    EXPECT_EQ(list.Entries[i].Name.View(), sorted[i].second) << i;
  }
}

// The exchange procedure done the plain way, on the keys themselves.
void PlainExchangeSort(std::vector<ResultEntry>& entries) {
  for (std::size_t gap = entries.size() / 2; gap >= 1;) {
    bool exchanged = false;
    for (std::size_t i = 0; i + gap < entries.size(); ++i) {
      if (SortKey(entries[i]) > SortKey(entries[i + gap])) {
        std::swap(entries[i], entries[i + gap]);
        exchanged = true;
      }
    }
    if (!exchanged) gap /= 2;
  }
}

// Entries of equal keys end where the procedure leaves them, which the
// grades, all different, show.
TEST(SortResults, LeavesEqualKeysWhereTheExchangesPutThem) {
  std::mt19937 random(12);
  for (const std::size_t count : {2u, 5u, 64u, 255u}) {
    std::vector<ResultEntry> entries;
    for (std::size_t i = 0; i < count; ++i) {
      const std::string name(1, static_cast<char>('A' + random() % 4));
      entries.push_back(ResultEntry{name, random() % 2 ? "3A" : "", static_cast<std::uint8_t>(i),
                                    TypingKind});  // count < 256
    }
    std::vector<ResultEntry> expected = entries;
    PlainExchangeSort(expected);
    ResultList list = ListOf(entries);
    SortResults(list);
    std::vector<int> grades, expected_grades;
    for (const ResultEntry& entry : list.Entries) grades.push_back(entry.Grade);
    for (const ResultEntry& entry : expected) expected_grades.push_back(entry.Grade);
    EXPECT_EQ(grades, expected_grades) << count;
  }
}

}  // namespace
}  // namespace results
