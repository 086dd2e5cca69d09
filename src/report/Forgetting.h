// palimex-resultats oublier: what a school must be able to forget of the
// journal, a pupil's trainings or every one before a date.
#pragma once

#include <ctime>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>

#include "report/Selection.h"

namespace report {

struct ForgetChoice {
  std::optional<std::filesystem::path> Journal;  // none: the PALIMEX.JNL of the command's folder
  // A pupil, as the grade's record names them: both, or neither.
  std::optional<std::string> ClassName;
  std::optional<std::string> PupilName;
  std::optional<Date> Before;  // the trainings started before this day
  bool DryRun = false;         // --essai: says what would go, changes nothing
  bool KeepCopy = true;        // --sans-copie: no dated copy of what goes

  // The entries to remove: those of the pupil, before the day, or both.
  bool Picks(const results::JournalEntry& entry) const;
};

// Removes the chosen entries from the journal (results::ForgetInJournal),
// tells `out` how many went and stayed, and `err` what went wrong; the
// answer is the exit status. `now` names the copy of what went.
int ForgetTrainings(const std::filesystem::path& dir, const ForgetChoice& choice,
                    const std::tm& now, std::ostream& out, std::ostream& err);

}  // namespace report
