// How the awaited characters fared over many trainings: for each, the keys
// right and wrong, and which characters were typed in its place.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "results/Journal.h"

namespace report {

// The characters met in a journal, each numbered in the order first met, so
// that tallies count in plain arrays.
class CharacterNames {
 public:
  std::uint32_t IdOf(const std::string& character);
  const std::string& Name(std::uint32_t id) const { return names_[id]; }
  std::size_t Size() const { return names_.size(); }

 private:
  // A year's journal names some 50 characters millions of times: those of
  // one or two UTF-8 bytes (every letter of French) are found by their code.
  static constexpr char32_t kDirectCodes = 0x800;
  static constexpr std::uint32_t kNone = UINT32_MAX;
  std::uint32_t Add(const std::string& character);

  std::vector<std::uint32_t> by_code_ = std::vector<std::uint32_t>(kDirectCodes, kNone);
  std::unordered_map<std::string, std::uint32_t> others_;
  std::vector<std::string> names_;
};

// One training's characters by id, named once for all the tallies they go to.
struct NamedCharacters {
  struct Awaited {
    std::uint32_t Id;
    std::int64_t Right;
    std::int64_t Wrong;
    std::size_t TypedEnd;  // its confusions end there in Typed, the previous one's end their start
  };
  std::vector<Awaited> Characters;
  std::vector<std::pair<std::uint32_t, std::int64_t>> Typed;  // id typed instead, times

  void Fill(const std::vector<results::CharacterCounts>& characters, CharacterNames& names);
};

struct KeyCounts {
  std::int64_t Right = 0;
  std::int64_t Wrong = 0;
  std::int64_t Awaited() const { return Right + Wrong; }
  // Errors over times awaited: each awaited letter takes one key, right or wrong.
  double ErrorRate() const { return Awaited() == 0 ? 0 : static_cast<double>(Wrong) / Awaited(); }
  // How weak the key is, as the report and the targeted phrases rank keys:
  // the lower bound of the 90 % confidence interval (Wilson's) of its error
  // rate. A key missed 7 times in 13 ranks above one missed 22 times in
  // 1,000, and a key awaited a few times only cannot rank on chance alone.
  double Weakness() const;
};

// The rule of Weakness, in the words that the report and cibler print.
inline constexpr std::string_view kWeaknessRule =
    "classées par la borne basse de leur taux d'erreur (intervalle de confiance à 90\u00a0%), "
    "qui "
    "tient compte du nombre de fois où chacune était attendue";

struct ConfusionCount {
  std::string Awaited;
  std::string Typed;
  std::int64_t Count = 0;
};

struct WeakCharacter {
  std::string Character;
  KeyCounts Counts;
};

class CharacterTally {
 public:
  // With `confusions`, what was typed instead is counted too.
  explicit CharacterTally(bool confusions = false) : confusions_kept_(confusions) {}

  void Add(const NamedCharacters& characters);

  // By character id; zeros for one never awaited here.
  KeyCounts Of(std::uint32_t id) const { return id < counts_.size() ? counts_[id] : KeyCounts{}; }
  std::size_t Size() const { return counts_.size(); }

  // The `count` most frequent, the most first (ties in the order of the
  // characters' names).
  std::vector<ConfusionCount> MostFrequentConfusions(std::size_t count,
                                                     const CharacterNames& names) const;
  // The `count` weakest characters (KeyCounts::Weakness) among those missed
  // at least once, the weakest first.
  std::vector<WeakCharacter> Weakest(std::size_t count, const CharacterNames& names) const;

 private:
  bool confusions_kept_;
  std::vector<KeyCounts> counts_;
  std::unordered_map<std::uint64_t, std::int64_t> confusions_;  // awaited id << 32 | typed id
};

}  // namespace report
