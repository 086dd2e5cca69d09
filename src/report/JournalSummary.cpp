/*
 * Reads the journal entry by entry and adds each graded training that the selection covers to its
 * class and to its pupil within that class. An entry first passes the check of its counts, then
 * gives its names to the lists, and only then meets the selection, so the lists also hold names
 * that the selection leaves out.
 */
#include "report/JournalSummary.h"

namespace report {

namespace {

// More keys than a training can hold in a day: a line of such counts is
// damage, and summing it could overflow.
constexpr std::int64_t kMostKeys = 1'000'000'000;

bool Plausible(std::int64_t count) {
  return count >= 0 && count <= kMostKeys;
}

bool Plausible(const results::JournalEntry& entry) {
  for (const results::CharacterCounts& character : entry.Characters) {
    if (!Plausible(character.Right) || !Plausible(character.Wrong)) return false;
    for (const results::Confusion& confusion : character.Typed) {
      if (!Plausible(confusion.Count)) return false;
    }
  }
  return true;
}

}  // namespace

JournalSummary Summarise(std::istream& journal, const Selection& selection) {
  JournalSummary summary;
  results::JournalReader reader(journal);
  results::JournalEntry entry;
  NamedCharacters characters;
  std::uint64_t damaged = 0;
  while (reader.Next(entry)) {
    if (!Plausible(entry)) {
      ++damaged;
      continue;
    }
    if (entry.Grade) {
      if (summary.ClassesInJournal.size() < kNamesKept)
        summary.ClassesInJournal.insert(entry.Grade->ClassName);
      if (summary.PupilsInJournal.size() < kNamesKept)
        summary.PupilsInJournal.insert(entry.Grade->Name);
    }
    if (!selection.Covers(entry)) continue;
    // Covers has just returned true, which it does only where StartDay could read this same start,
    // so there is a value to dereference.
    const Date day = *StartDay(entry.Start);
    if (!entry.Grade) {
      // Reached only when the selection names neither class nor pupil, as Covers refuses ungraded
      // entries otherwise.
      ++summary.Ungraded;
      continue;
    }
    if (!summary.First || day < *summary.First) summary.First = day;
    if (!summary.Last || day > *summary.Last) summary.Last = day;
    using M = results::JournalMember;
    const Attempt attempt{
        day,
        entry.Kind,
        entry.Grade->Value,
        entry.Has(M::SpeedWpm) ? std::optional(entry.SpeedWpm) : std::nullopt,
        entry.Has(M::SuccessRate) ? std::optional(entry.SuccessRate) : std::nullopt,
        entry.PhraseFileName,
        entry.PhraseFileTitle};
    ClassSummary& group = summary.Classes[entry.Grade->ClassName];
    group.Attempts.push_back(attempt);
    // Filled once for the entry, then added to both the class's tally and the pupil's.
    characters.Fill(entry.Characters, summary.Names);
    group.Characters.Add(characters);
    PupilSummary& pupil = group.Pupils[entry.Grade->Name];
    pupil.Attempts.push_back(attempt);
    pupil.Characters.Add(characters);
  }
  summary.Skipped = reader.SkippedLines() + damaged;
  return summary;
}

}  // namespace report
