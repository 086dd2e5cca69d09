/*
 * Removes the chosen trainings from a journal, or tries it without changing anything, and tells
 * the teacher the outcome. ForgetTrainings finds the journal and hands ForgetInJournal a test
 * built on ForgetChoice::Picks, the way to work and an object for the wait on the lock. The counts
 * come back by reference, and TellCounts words them only when the outcome is a success; the other
 * outcomes give a message on `err` and a failed status.
 */
#include "report/Forgetting.h"

#include <ostream>
#include <string>

#include "platform/host/DosNames.h"
#include "platform/host/Utf8Paths.h"
#include "results/Journal.h"
#include "results/ResultsExport.h"

namespace report {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kCommand = results::kResultatsCommand;

// What was forgotten, or would be, said to the teacher.
void TellCounts(const ForgetChoice& choice, const fs::path& journal,
                const results::ForgetCounts& counts, std::ostream& out) {
  const std::string where = results::QuotedPath(journal);
  const std::string kept = results::Counted(counts.Kept, "gardé", "gardés");
  if (counts.Removed == 0) {
    out << "Aucun entraînement ne correspond\u00a0: " << where << " n'a pas changé ("
        << results::Counted(counts.Kept, "entraînement gardé", "entraînements gardés") << ").\n";
  } else if (choice.DryRun) {
    out << "Essai\u00a0: "
        << results::Counted(counts.Removed, "entraînement serait oublié",
                            "entraînements seraient oubliés")
        << ", " << kept << " dans " << where << "\u00a0; rien n'est changé.\n";
  } else {
    out << results::Counted(counts.Removed, "entraînement oublié", "entraînements oubliés") << ", "
        << kept << " dans " << where << ".\n";
  }
  // Unreadable lines stay in the journal, so they must be none before it is called empty: 12
  // removed, 0 kept and 1 unreadable do not bring this sentence.
  if (counts.Removed > 0 && counts.Kept == 0 && counts.Unreadable == 0) {
    out << (choice.DryRun ? "Tous les entraînements du journal seraient oubliés.\n"
                          : "Tous les entraînements du journal sont oubliés\u00a0: il est vide.\n");
  }
  if (!counts.CopyName.empty()) {
    out << "Les lignes oubliées sont gardées dans « " << counts.CopyName
        << " », à côté du journal (à effacer quand elles ne servent plus).\n";
  }
  if (counts.Unreadable > 0) {
    // The whole end of the sentence is given in both forms, because its verbs and adjectives agree
    // with the number too.
    out << results::Counted(
        counts.Unreadable,
        "ligne illisible, qui n'est pas un entraînement, est gardée telle quelle.\n",
        "lignes illisibles, qui ne sont pas des entraînements, sont gardées telles "
        "quelles.\n");
  }
  if (counts.CutShort > 0 && !choice.DryRun)
    out << "Une dernière ligne incomplète, laissée par un poste arrêté, est retirée.\n";
}

}  // namespace

// The criteria add up: names and date must all agree. With none set, every entry is picked, so a
// caller must make sure that this is wanted.
bool ForgetChoice::Picks(const results::JournalEntry& entry) const {
  if (ClassName || PupilName) {
    if (!entry.Grade || !SameName(*ClassName, entry.Grade->ClassName) ||
        !SameName(*PupilName, entry.Grade->Name)) {
      return false;
    }
  }
  if (!Before) return true;
  // The day itself is excluded: with 2024-09-01, a training of 31 August is picked and one of 1
  // September stays. An entry whose start gives no day stays too, since its age cannot be told.
  const std::optional<Date> day = StartDay(entry.Start);
  return day && *day < *Before;
}

int ForgetTrainings(const fs::path& dir, const ForgetChoice& choice, const std::tm& now,
                    std::ostream& out, std::ostream& err) {
  const fs::path journal = choice.Journal.value_or(results::JournalFilePath(dir));
  const fs::path folder = platform::FolderOf(journal);
  results::ConsoleLockWait wait(err, std::string(kCommand) + "un autre poste garde " +
                                         results::QuotedPath(journal) +
                                         " verrouillé\u00a0; attente (Ctrl+C pour abandonner)...");
  // Must outlive the call below, which fills it; TellCounts reads it afterwards.
  results::ForgetCounts counts;
  const auto picks = [&](const results::JournalEntry& entry) { return choice.Picks(entry); };
  // Given by position: the trial flag, then the copy flag. Swapping them could turn a trial into a
  // real removal.
  const results::ForgetWay way{choice.DryRun, choice.KeepCopy, now};
  // Only Forgotten leaves the switch to reach TellCounts. There is no default, so a new outcome
  // needs its own case here, or it would be told as a success.
  switch (results::ForgetInJournal(folder, platform::Utf8Of(journal.filename()), picks, way, wait,
                                   counts)) {
    case results::ForgetOutcome::Forgotten: break;
    case results::ForgetOutcome::Missing:
      err << kCommand << "le journal " << results::QuotedPath(journal) << " est introuvable.\n";
      return results::kCommandFailed;
    case results::ForgetOutcome::CannotOpen:
      err << kCommand << "impossible d'ouvrir " << results::QuotedPath(journal)
          << " pour l'écrire (protégé en écriture\u00a0?).\n";
      return results::kCommandFailed;
    case results::ForgetOutcome::GaveUp:
      err << kCommand << "abandon\u00a0: " << results::QuotedPath(journal) << " n'a pas changé.\n";
      return results::kCommandFailed;
    case results::ForgetOutcome::NoLock:
      err << kCommand << results::NoLockMessage(journal) << ", qui n'a pas changé.\n";
      return results::kCommandFailed;
    case results::ForgetOutcome::ReadFailed:
      err << kCommand << "impossible de lire " << results::QuotedPath(journal)
          << ", qui n'a pas changé.\n";
      return results::kCommandFailed;
    case results::ForgetOutcome::WriteFailed:
      err << kCommand << "impossible de réécrire " << results::QuotedPath(journal)
          << " (disque plein ou dossier protégé en écriture\u00a0?)\u00a0: il n'a pas changé.\n";
      return results::kCommandFailed;
  }
  TellCounts(choice, journal, counts, out);
  return results::kCommandDone;
}

}  // namespace report
