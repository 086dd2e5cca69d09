#include "results/ResultSort.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <numeric>
#include <vector>

namespace results {

namespace {

constexpr std::size_t kClassWidth = platform::CountedString<3>::kCapacity;
constexpr std::size_t kKeyCapacity = kClassWidth + platform::CountedString<32>::kCapacity;

// A key in a fixed place, so that building and comparing 65,535 of them
// allocates nothing.
struct Key {
  std::array<char, kKeyCapacity> Bytes{};
  std::size_t Length = 0;

  explicit Key(const ResultEntry& entry) {
    const std::string_view class_name = entry.ClassName.View();
    const std::string_view name = entry.Name.View();
    Bytes.fill(' ');
    std::memcpy(Bytes.data(), class_name.data(), class_name.size());
    std::memcpy(Bytes.data() + kClassWidth, name.data(), name.size());
    Length = kClassWidth + name.size();
  }
  std::string_view View() const { return {Bytes.data(), Length}; }
};

// The exchanges are made on words that hold the rank of an entry's key
// (equal keys, equal ranks; a greater key, a greater rank) in their high
// half and the entry's place in the list in their low half: comparing two
// ranks answers exactly as comparing the two keys, for the cost of one
// integer comparison, and an exchange moves one word.
using RankedEntry = std::uint64_t;
constexpr unsigned kRankShift = 32;
constexpr RankedEntry kPlaceMask = 0xFFFF'FFFF;

RankedEntry Rank(RankedEntry word) { return word >> kRankShift; }

std::vector<RankedEntry> RankEntries(const std::vector<ResultEntry>& entries) {
  std::vector<Key> keys;
  keys.reserve(entries.size());
  for (const ResultEntry& entry : entries) keys.emplace_back(entry);
  std::vector<std::uint32_t> by_key(entries.size());
  std::iota(by_key.begin(), by_key.end(), 0u);
  std::sort(by_key.begin(), by_key.end(),
            [&](std::uint32_t a, std::uint32_t b) { return keys[a].View() < keys[b].View(); });
  std::vector<RankedEntry> ranked(entries.size());
  RankedEntry rank = 0;
  for (std::size_t i = 0; i < by_key.size(); ++i) {
    if (i > 0 && keys[by_key[i - 1]].View() < keys[by_key[i]].View()) ++rank;
    ranked[by_key[i]] = rank << kRankShift | by_key[i];
  }
  return ranked;
}

// One pass at `gap`; true when it exchanged anything.
bool ExchangePass(std::vector<RankedEntry>& ranked, std::size_t gap) {
  bool exchanged = false;
  for (std::size_t i = 0; i + gap < ranked.size(); ++i) {
    if (Rank(ranked[i]) > Rank(ranked[i + gap])) {
      std::swap(ranked[i], ranked[i + gap]);
      exchanged = true;
    }
  }
  return exchanged;
}

}  // namespace

std::string SortKey(const ResultEntry& entry) { return std::string(Key(entry).View()); }

void SortResults(ResultList& list, const SortProgress& progress) {
  const std::size_t count = list.Entries.size();
  if (count < 2) return;
  std::vector<RankedEntry> ranked = RankEntries(list.Entries);
  const int total = static_cast<int>(std::lround(std::log2(static_cast<double>(count))));
  int done = 0;
  for (std::size_t gap = count / 2; gap >= 1;) {
    if (ExchangePass(ranked, gap)) continue;
    gap /= 2;
    ++done;
    if (progress) progress(done * 100 / total);
  }
  std::vector<ResultEntry> sorted;
  sorted.reserve(count);
  for (const RankedEntry word : ranked) sorted.push_back(list.Entries[word & kPlaceMask]);
  list.Entries = std::move(sorted);
}

}  // namespace results
