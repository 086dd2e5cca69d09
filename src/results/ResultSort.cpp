#include "results/ResultSort.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <numeric>
#include <vector>

namespace results {

namespace {

constexpr std::size_t kClassWidth = platform::CountedString<3>::kCapacity;

// The class padded with spaces to its field's width: keys compare on it
// first, then on the name.
std::array<char, kClassWidth> PaddedClass(const ResultEntry& entry) {
  std::array<char, kClassWidth> padded;
  padded.fill(' ');
  const std::string_view class_name = entry.ClassName.View();
  std::memcpy(padded.data(), class_name.data(), class_name.size());
  return padded;
}

// Whether the key of `a` is smaller than that of `b`, the keys compared in
// place rather than built, so that ranking a list takes no memory by entry
// beyond its ranks.
bool KeyLess(const ResultEntry& a, const ResultEntry& b) {
  const std::string_view class_a = a.ClassName.View();
  const std::string_view class_b = b.ClassName.View();
  for (std::size_t i = 0; i < kClassWidth; ++i) {
    const auto code_a = static_cast<unsigned char>(i < class_a.size() ? class_a[i] : ' ');
    const auto code_b = static_cast<unsigned char>(i < class_b.size() ? class_b[i] : ' ');
    if (code_a != code_b) return code_a < code_b;
  }
  return a.Name.View() < b.Name.View();
}

// The exchanges are made on words that hold the rank of an entry's key
// (equal keys, equal ranks; a greater key, a greater rank) in their high
// half and the entry's place in the list in their low half: comparing two
// ranks answers exactly as comparing the two keys, for the cost of one
// integer comparison, and an exchange moves one word.
using RankedEntry = std::uint64_t;
constexpr unsigned kRankShift = 32;
constexpr RankedEntry kPlaceMask = 0xFFFF'FFFF;

RankedEntry Rank(RankedEntry word) {
  return word >> kRankShift;
}

std::vector<RankedEntry> RankEntries(const std::vector<ResultEntry>& entries) {
  std::vector<std::uint32_t> by_key(entries.size());
  std::iota(by_key.begin(), by_key.end(), 0u);
  std::sort(by_key.begin(), by_key.end(),
            [&](std::uint32_t a, std::uint32_t b) { return KeyLess(entries[a], entries[b]); });
  std::vector<RankedEntry> ranked(entries.size());
  RankedEntry rank = 0;
  for (std::size_t i = 0; i < by_key.size(); ++i) {
    if (i > 0 && KeyLess(entries[by_key[i - 1]], entries[by_key[i]])) ++rank;
    ranked[by_key[i]] = rank << kRankShift | by_key[i];
  }
  return ranked;
}

// Puts the entries in the order of their places in `ranked` (the entry of
// place ranked[i] goes to i), one cycle of places at a time, so that no
// second list is made; `ranked` is used up.
void Arrange(std::vector<ResultEntry>& entries, std::vector<RankedEntry>& ranked) {
  constexpr RankedEntry kPlaced = RankedEntry{1} << 63;
  for (std::size_t start = 0; start < ranked.size(); ++start) {
    if (ranked[start] & kPlaced) continue;
    const ResultEntry first = entries[start];
    std::size_t to = start;
    for (std::size_t from = ranked[to] & kPlaceMask; from != start;
         from = ranked[to] & kPlaceMask) {
      entries[to] = entries[from];
      ranked[to] |= kPlaced;
      to = from;
    }
    entries[to] = first;
    ranked[to] |= kPlaced;
  }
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

// log2 of `count` rounded to the nearest whole, worked out in whole numbers:
// it is up from the floor of log2 exactly when count squared reaches 2 to
// the power of twice that floor plus one (of a count beyond 32 bits, its
// top 32 bits are squared).
int RoundedLog2(std::size_t count) {
  const int floor_log = std::bit_width(count) - 1;
  const int dropped = std::max(0, floor_log - 31);
  const std::uint64_t top = count >> dropped;
  const bool up = top * top >= std::uint64_t{1} << (2 * (floor_log - dropped) + 1);
  return floor_log + (up ? 1 : 0);
}

}  // namespace

std::string SortKey(const ResultEntry& entry) {
  const auto padded = PaddedClass(entry);
  return std::string(padded.data(), padded.size()) + std::string(entry.Name.View());
}

void SortResults(ResultList& list, const SortProgress& progress) {
  const std::size_t count = list.Entries.size();
  if (count < 2) return;
  std::vector<RankedEntry> ranked = RankEntries(list.Entries);
  const int total = RoundedLog2(count);
  int done = 0;
  for (std::size_t gap = count / 2; gap >= 1;) {
    if (ExchangePass(ranked, gap)) continue;
    gap /= 2;
    ++done;
    if (progress) progress(done * 100 / total);
  }
  Arrange(list.Entries, ranked);
}

}  // namespace results
