// What the class report shows, gathered in one pass over the journal: by
// class and by pupil, the graded trainings' figures and how each awaited
// character fared. A training without a grade names no pupil nor class: it
// is counted apart.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "report/CharacterTally.h"
#include "report/Selection.h"
#include "results/Journal.h"

namespace report {

// One graded training.
struct Attempt {
  Date Day;
  results::ExerciseKind Kind = results::TypingKind;
  std::int64_t Grade = 0;
  // Nothing where the line lacked the member: the figure is left out.
  std::optional<double> SpeedWpm;
  std::optional<double> SuccessRate;
  std::string PhraseFileName;   // as the journal names it
  std::string PhraseFileTitle;  // UTF-8, "" for a file without a title
};

struct PupilSummary {
  std::vector<Attempt> Attempts;  // in the journal's order
  CharacterTally Characters;
};

struct ClassSummary {
  std::vector<Attempt> Attempts;  // every pupil's
  CharacterTally Characters{true};
  std::map<std::string, PupilSummary> Pupils;  // by name as recorded
};

struct JournalSummary {
  CharacterNames Names;
  std::map<std::string, ClassSummary> Classes;  // by class as recorded
  std::uint64_t Ungraded = 0;                   // trainings of the period without a grade
  std::uint64_t Skipped = 0;  // lines of the journal that are no entry, or counts no training makes
  std::optional<Date> First;  // the days of the trainings counted
  std::optional<Date> Last;
  // Every class and pupil that the journal's graded trainings name, chosen
  // or not (at most kNamesKept of each), to tell a teacher whose asked name
  // matched nothing which names there are.
  std::set<std::string> ClassesInJournal;
  std::set<std::string> PupilsInJournal;
};

inline constexpr std::size_t kNamesKept = 1000;

// The entries of `journal` that `selection` covers.
JournalSummary Summarise(std::istream& journal, const Selection& selection);

}  // namespace report
