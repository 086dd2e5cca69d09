/*
 * Turns characters into small numbers once, then counts by number. CharacterNames gives out the
 * ids, NamedCharacters rewrites one training with them, and CharacterTally sums such trainings.
 * The names come back only in the two ranked lists, which need the same CharacterNames that
 * numbered the trainings.
 */
#include "report/CharacterTally.h"

#include <algorithm>
#include <tuple>

#include "platform/machine/Cp437.h"

namespace report {

std::uint32_t CharacterNames::Add(const std::string& character) {
  names_.push_back(character);
  return static_cast<std::uint32_t>(names_.size() - 1);
}

// A string that is exactly one code point below kDirectCodes is found by index; anything else, the
// empty string included, goes through the hash map.
std::uint32_t CharacterNames::IdOf(const std::string& character) {
  const auto step = character.empty() ? std::nullopt : platform::DecodeUtf8(character, 0);
  if (step && step->Next == character.size() && step->Char < kDirectCodes) {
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
  // Clearing keeps the memory, so one record can be refilled for training after training.
  Characters.clear();
  Typed.clear();
  for (const results::CharacterCounts& character : characters) {
    for (const results::Confusion& confusion : character.Typed)
      Typed.emplace_back(names.IdOf(confusion.Typed), confusion.Count);
    // Taken after the pushes above, Typed.size() is the end of this character's run: 2 confusions,
    // then 3, give the ends 2 and 5.
    Characters.push_back(
        {names.IdOf(character.Awaited), character.Right, character.Wrong, Typed.size()});
  }
}

void CharacterTally::Add(const NamedCharacters& characters) {
  std::size_t typed = 0;
  for (const NamedCharacters::Awaited& character : characters.Characters) {
    // Ids passed over while growing hold zeros.
    if (character.Id >= counts_.size()) counts_.resize(character.Id + 1);
    counts_[character.Id].Right += character.Right;
    counts_[character.Id].Wrong += character.Wrong;
    if (confusions_kept_) {
      for (std::size_t i = typed; i < character.TypedEnd; ++i) {
        const auto [typed_id, times] = characters.Typed[i];
        // Widened before the shift, since shifting a 32-bit value by 32 is undefined.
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
  // The hash map has no order of its own; settling ties by name keeps the list the same from run
  // to run.
  std::sort(all.begin(), all.end(), [](const ConfusionCount& a, const ConfusionCount& b) {
    if (a.Count != b.Count) return a.Count > b.Count;
    return std::tie(a.Awaited, a.Typed) < std::tie(b.Awaited, b.Typed);
  });
  if (all.size() > count) all.resize(count);
  return all;
}

std::vector<WeakCharacter> CharacterTally::Weakest(std::size_t count, std::int64_t min_awaited,
                                                   const CharacterNames& names) const {
  std::vector<WeakCharacter> weak;
  for (std::uint32_t id = 0; id < counts_.size(); ++id) {
    if (counts_[id].Wrong > 0 && counts_[id].Awaited() >= min_awaited)
      weak.push_back({names.Name(id), counts_[id]});
  }
  // Equal fractions are the same double (division rounds exactly), so they tie.
  std::sort(weak.begin(), weak.end(), [](const WeakCharacter& a, const WeakCharacter& b) {
    if (a.Counts.ErrorRate() != b.Counts.ErrorRate())
      return a.Counts.ErrorRate() > b.Counts.ErrorRate();
    return a.Character < b.Character;
  });
  if (weak.size() > count) weak.resize(count);
  return weak;
}

}  // namespace report
