/*
 * Sums right keys, wrong keys and confusions by character id, then ranks them.
 * NamedCharacters::Fill turns a training's characters into ids once, and CharacterTally::Add can
 * then add that result to several tallies. The ranking methods turn ids back into text, so they
 * must get the same CharacterNames that gave the ids.
 */
#include "report/CharacterTally.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "platform/machine/Cp437.h"

namespace report {

std::uint32_t CharacterNames::Add(const std::string& character) {
  names_.push_back(character);
  return static_cast<std::uint32_t>(names_.size() - 1);
}

std::uint32_t CharacterNames::IdOf(const std::string& character) {
  const auto step = character.empty() ? std::nullopt : platform::DecodeUtf8(character, 0);
  // Only a string of exactly one character below 0x800 has a direct slot: "é" (0xE9) does, while
  // "€" (0x20AC), an empty string or two characters together go through the map.
  if (step && step->Next == character.size() && step->Char < kDirectCodes) {
    // The reference stays valid across Add, which grows names_ and leaves by_code_ alone.
    std::uint32_t& id = by_code_[step->Char];
    if (id == kNone) id = Add(character);
    return id;
  }
  const auto place = others_.find(character);
  if (place != others_.end()) return place->second;
  return others_[character] = Add(character);
}

void NamedCharacters::Fill(const std::vector<results::CharacterCounts>& characters,
                           CharacterNames& names) {
  Characters.clear();
  Typed.clear();
  for (const results::CharacterCounts& character : characters) {
    for (const results::Confusion& confusion : character.Typed)
      Typed.emplace_back(names.IdOf(confusion.Typed), confusion.Count);
    // Pushed after its confusions, so that Typed.size() is their end: two confusions, then three,
    // give ends 2 and 5.
    Characters.push_back(
        {names.IdOf(character.Awaited), character.Right, character.Wrong, Typed.size()});
  }
}

void CharacterTally::Add(const NamedCharacters& characters) {
  std::size_t typed = 0;
  for (const NamedCharacters::Awaited& character : characters.Characters) {
    if (character.Id >= counts_.size()) counts_.resize(character.Id + 1);
    counts_[character.Id].Right += character.Right;
    counts_[character.Id].Wrong += character.Wrong;
    if (confusions_kept_) {
      for (std::size_t i = typed; i < character.TypedEnd; ++i) {
        const auto [typed_id, times] = characters.Typed[i];
        // Widened before the shift, which would not fit in 32 bits.
        confusions_[std::uint64_t{character.Id} << 32 | typed_id] += times;
      }
    }
    typed = character.TypedEnd;
  }
}

std::vector<ConfusionCount> CharacterTally::MostFrequentConfusions(
    std::size_t count, const CharacterNames& names) const {
  std::vector<ConfusionCount> all;
  all.reserve(confusions_.size());
  for (const auto& [pair, times] : confusions_) {
    all.push_back({names.Name(static_cast<std::uint32_t>(pair >> 32)),
                   names.Name(static_cast<std::uint32_t>(pair & 0xFFFFFFFFu)), times});
  }
  // The order is total, ties included, so the unordered map's own order never shows in the report.
  std::sort(all.begin(), all.end(), [](const ConfusionCount& a, const ConfusionCount& b) {
    if (a.Count != b.Count) return a.Count > b.Count;
    return std::tie(a.Awaited, a.Typed) < std::tie(b.Awaited, b.Typed);
  });
  if (all.size() > count) all.resize(count);
  return all;
}

// Missed 7 times in 13 gives about 0.32, 22 times in 1,000 about 0.016, and once in 1 about 0.27:
// the fewer the tries, the further the bound falls below the plain rate.
double KeyCounts::Weakness() const {
  // z for a one-sided 95 %, that is the lower end of a two-sided 90 % interval.
  constexpr double kZ = 1.6449;
  const double n = static_cast<double>(Awaited());
  if (n == 0) return 0;
  const double p = static_cast<double>(Wrong) / n;
  const double z2 = kZ * kZ;
  const double centre = p + z2 / (2 * n);
  const double spread = kZ * std::sqrt(p * (1 - p) / n + z2 / (4 * n * n));
  // With no error centre and spread are equal, and rounding could leave a tiny negative number.
  return std::max(0.0, (centre - spread) / (1 + z2 / n));
}

std::vector<WeakCharacter> CharacterTally::Weakest(std::size_t count,
                                                   const CharacterNames& names) const {
  std::vector<WeakCharacter> weak;
  for (std::uint32_t id = 0; id < counts_.size(); ++id) {
    if (counts_[id].Wrong > 0) weak.push_back({names.Name(id), counts_[id]});
  }
  std::sort(weak.begin(), weak.end(), [](const WeakCharacter& a, const WeakCharacter& b) {
    if (a.Counts.Weakness() != b.Counts.Weakness())
      return a.Counts.Weakness() > b.Counts.Weakness();
    return a.Character < b.Character;
  });
  if (weak.size() > count) weak.resize(count);
  return weak;
}

}  // namespace report
