#include "report/JournalSummary.h"

namespace report {

JournalSummary Summarise(std::istream& journal, const Selection& selection) {
  JournalSummary summary;
  results::JournalReader reader(journal);
  results::JournalEntry entry;
  NamedCharacters characters;
  while (reader.Next(entry)) {
    if (!selection.Covers(entry)) continue;
    const Date day = *StartDay(entry.Start);
    if (!entry.Grade) {
      ++summary.Ungraded;
      continue;
    }
    if (!summary.First || day < *summary.First) summary.First = day;
    if (!summary.Last || day > *summary.Last) summary.Last = day;
    const Attempt attempt{day, entry.Kind, entry.Grade->Value, entry.SpeedWpm, entry.SuccessRate};
    ClassSummary& group = summary.Classes[entry.Grade->ClassName];
    group.Attempts.push_back(attempt);
    characters.Fill(entry.Characters, summary.Names);
    group.Characters.Add(characters);
    PupilSummary& pupil = group.Pupils[entry.Grade->Name];
    pupil.Attempts.push_back(attempt);
    pupil.Characters.Add(characters);
  }
  summary.Skipped = reader.SkippedLines();
  return summary;
}

}  // namespace report
