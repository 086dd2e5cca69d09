/*
 * Turns the journal of trainings into an HTML report, an export of rows or a phrase file aimed at
 * the characters most often missed. The option helpers fill a JournalChoice, ImpossibleChoice can
 * refuse it before any file is opened, and the choice then goes to one of three commands. The
 * report and the phrase file go through Summary, which opens the journal, reduces it and warns of
 * unmatched names; the export walks the entries itself, since it wants a row per training. An
 * unreadable journal ends the command before any output is written.
 */
#include "report/Commands.h"

#include <algorithm>
#include <ostream>
#include <set>

#include "exercise/PhraseFile.h"
#include "platform/host/DosNames.h"
#include "platform/host/FileIo.h"
#include "platform/host/FileStreams.h"
#include "platform/host/Utf8Paths.h"
#include "platform/machine/Cp437.h"
#include "report/ClassReport.h"
#include "report/JournalExport.h"
#include "report/JournalSummary.h"
#include "report/TargetedPhrases.h"
#include "report/Workbook.h"
#include "results/Journal.h"
#include "results/ResultsExport.h"

namespace report {

namespace fs = std::filesystem;

namespace {

// The characters a targeted file trains, and the most it names in its title.
constexpr std::size_t kTargetedCharacters = 6;

// A journal that was asked for is taken as it stands, not joined to `dir`; the folder counts only
// when none was given.
fs::path JournalPath(const fs::path& dir, const JournalChoice& choice) {
  if (choice.Journal) return *choice.Journal;
  return results::JournalFilePath(dir);
}

// The first names of `names`, between commas.
std::string SomeNames(const std::set<std::string>& names) {
  constexpr std::size_t kShown = 20;
  std::string text;
  std::size_t shown = 0;
  for (const std::string& name : names) {
    // Tested before the append, so the dots come only when a name is really left out: 20 names are
    // listed whole, 21 give the first 20 in the set's order and then the dots.
    if (shown == kShown) return text + ", ...";
    text += (shown++ == 0 ? "" : ", ") + name;
  }
  return text;
}

// A class or a pupil asked for that no graded training names: said, with
// the names that the journal holds, since a typing slip is the likely cause.
void WarnOfUnmatchedNames(const JournalSummary& summary, const Selection& chosen,
                          std::string_view command, std::ostream& err) {
  // An empty summary is not enough to warn: the dates alone may have emptied it, and if the
  // journal knows the names, neither branch below speaks.
  if (!summary.Classes.empty()) return;
  const auto warn = [&](std::string_view what, const std::string& asked,
                        const std::set<std::string>& names) {
    err << command << "attention\u00a0: aucun entraînement noté " << what << " « " << asked
        << " » dans le journal"
        << (names.empty() ? std::string(".") : "\u00a0; il nomme\u00a0: " + SomeNames(names) + ".")
        << "\n";
  };
  // The pupil is looked up only when the class is unasked or known, so a call gives one warning at
  // most. SameName compares, not ==, so that a name it accepts in another spelling is not called
  // unknown.
  if (chosen.ClassName &&
      std::none_of(summary.ClassesInJournal.begin(), summary.ClassesInJournal.end(),
                   [&](const std::string& name) { return SameName(name, *chosen.ClassName); })) {
    warn("de la classe", *chosen.ClassName, summary.ClassesInJournal);
  } else if (chosen.PupilName &&
             std::none_of(
                 summary.PupilsInJournal.begin(), summary.PupilsInJournal.end(),
                 [&](const std::string& name) { return SameName(name, *chosen.PupilName); })) {
    warn("de l'élève", *chosen.PupilName, summary.PupilsInJournal);
  }
}

// Opens the chosen journal for reading; false when it cannot be read
// (`err` told why).
bool OpenJournal(const fs::path& path, platform::SharedFileStream& journal,
                 std::string_view command, std::ostream& err) {
  if (journal.Open(path)) return true;
  err << command << "impossible de lire le journal " << results::QuotedPath(path)
      << (platform::KindOf(path) == platform::HostFileKind::Missing
              ? "\u00a0: il n'existe pas (aucun entraînement n'a encore été fait ici\u00a0?)."
              : "\u00a0: ce n'est pas un fichier ordinaire, ou il est illisible.")
      << "\n";
  return false;
}

// The chosen trainings, or nothing when the journal cannot be read (`err` told why).
std::optional<JournalSummary> Summary(const fs::path& dir, const JournalChoice& choice,
                                      std::string_view command, std::ostream& err) {
  // The stream ends with this call, so the summary must hold all that the commands need later.
  platform::SharedFileStream journal;
  if (!OpenJournal(JournalPath(dir, choice), journal, command, err)) return std::nullopt;
  JournalSummary summary = Summarise(journal, choice.Chosen);
  WarnOfUnmatchedNames(summary, choice.Chosen, command, err);
  return summary;
}

// For whom a targeted file is made, named as the grades recorded them
// (5E3 for "--classe 5e3"), or as asked when they name nobody or several.
std::string Whom(const JournalSummary& summary, const Selection& chosen) {
  // The pupil goes before the class, as the narrower choice. The recorded spelling is used only
  // when a single class with a single pupil is left: the same name found in both 5A and 5B leaves
  // two classes, so the name is given as asked.
  if (chosen.PupilName) {
    const auto& classes = summary.Classes;
    if (classes.size() == 1 && classes.begin()->second.Pupils.size() == 1) {
      return classes.begin()->second.Pupils.begin()->first;
    }
    return *chosen.PupilName;
  }
  if (chosen.ClassName)
    return summary.Classes.size() == 1 ? summary.Classes.begin()->first : *chosen.ClassName;
  return "toutes les classes";
}

// All or nothing: if the second of three files cannot be read, the phrases of the first are
// dropped too, so no phrase file is made from part of the sources. The caller sees an empty list
// and adds no second message.
std::vector<std::string> PhrasesOf(const std::vector<fs::path>& files, std::ostream& err) {
  std::vector<std::string> phrases;
  for (const fs::path& file : files) {
    const std::optional<exercise::PhraseFileLines> lines = exercise::ReadPhraseFileLines(file);
    if (!lines) {
      err << results::kPhrasesCommand << "impossible de lire " << results::QuotedPath(file)
          << ".\n";
      return {};
    }
    for (const exercise::PhraseText& phrase : exercise::KeptPhrases(*lines).Phrases) {
      // Copied into strings, since the lines read from this file last only for this turn of the
      // loop.
      if (!phrase.View().empty()) phrases.emplace_back(phrase.View());
    }
  }
  return phrases;
}

}  // namespace

void AddSelectionOptions(std::vector<Option>& options, bool pupils, Selection& chosen) {
  const auto day = [](std::optional<Date>& into) {
    // `into` is captured by reference and so reaches the caller's field: `chosen` must stay in
    // place as long as the options can be called. The assignment comes before the test, so a
    // refused date also clears a day set earlier.
    return [&into](const std::string& value) -> OptionProblem {
      into = DateNamed(value);
      if (!into) return "date « " + value + " » incomprise\u00a0: AAAA-MM-JJ ou JJ/MM/AAAA.";
      return std::nullopt;
    };
  };
  options.push_back(Kept("--classe", chosen.ClassName));
  options.push_back({"--depuis", day(chosen.From)});
  options.push_back({"--jusqu-a", day(chosen.Until)});
  if (pupils) options.push_back(Kept("--eleve", chosen.PupilName));
}

void AddJournalOptions(std::vector<Option>& options, bool pupils, JournalChoice& choice) {
  options.push_back(Kept("--journal", choice.Journal));
  AddSelectionOptions(options, pupils, choice.Chosen);
}

std::optional<std::string> ImpossibleChoice(const JournalChoice& choice) {
  const Selection& chosen = choice.Chosen;
  // Only a strict reversal is refused: from 2024-03-05 until 2024-03-05 passes as a one-day
  // period, until 2024-03-04 does not. With a bound missing there is nothing to compare.
  if (chosen.From && chosen.Until && *chosen.Until < *chosen.From) {
    return "la période finit (--jusqu-a " + FrenchDate(*chosen.Until) +
           ") avant de commencer (--depuis " + FrenchDate(*chosen.From) + ").";
  }
  return std::nullopt;
}

int WriteClassReport(const fs::path& dir, const JournalChoice& choice, Layout layout,
                     const std::optional<fs::path>& output, std::ostream& out, std::ostream& err) {
  constexpr std::string_view kCommand = results::kResultatsCommand;
  // Read before the output is touched, so that an unreadable journal leaves an earlier report as
  // it was.
  const std::optional<JournalSummary> summary = Summary(dir, choice, kCommand, err);
  if (!summary) return results::kCommandFailed;
  const ReportOptions options{layout, choice.Chosen};
  if (!output) {
    // The page itself fills `out` here, so the count of classes is told only when a file takes the
    // report; otherwise that line would land after the HTML.
    WriteReport(*summary, options, out);
    return results::kCommandDone;
  }
  const auto write = [&](std::ostream& html) { WriteReport(*summary, options, html); };
  if (results::WriteOutputFile(*output, write) != results::OutputOutcome::Written) {
    err << kCommand << "impossible d'écrire " << results::QuotedPath(*output)
        << " (fichier ou dossier protégé en écriture, "
        << "ou disque plein\u00a0?).\n";
    return results::kCommandFailed;
  }
  // French keeps the singular for zero: 0 and 1 give "classe", 2 gives "classes".
  out << results::QuotedPath(*output) << " écrit\u00a0: " << summary->Classes.size()
      << (summary->Classes.size() > 1 ? " classes.\n" : " classe.\n");
  return results::kCommandDone;
}

int ExportJournal(const fs::path& dir, const JournalChoice& choice, std::string_view format,
                  const std::optional<fs::path>& output, std::ostream& out, std::ostream& err) {
  constexpr std::string_view kCommand = results::kResultatsCommand;
  const fs::path path = JournalPath(dir, choice);
  platform::SharedFileStream journal;
  if (!OpenJournal(path, journal, kCommand, err)) return results::kCommandFailed;
  std::vector<JournalRow> rows;
  results::JournalReader reader(journal);
  for (results::JournalEntry entry; reader.Next(entry);) {
    if (!choice.Chosen.Covers(entry)) continue;
    // An entry that the choice covers may still have no row; it is left out without a message.
    if (std::optional<JournalRow> row = RowOf(entry)) rows.push_back(std::move(*row));
  }
  // Only a warning: the export goes on with no rows. Dates that match nothing, without a class or
  // pupil, do not bring it.
  if (rows.empty() && (choice.Chosen.ClassName || choice.Chosen.PupilName)) {
    err << kCommand << "attention\u00a0: aucun entraînement noté du journal "
        << results::QuotedPath(path) << " ne répond au choix.\n";
  }
  // `output` must be set for xlsx: a workbook is never sent to `out`. Further down, whatever is
  // not json is written in the other text form, so the caller has to have checked `format`.
  if (format == "xlsx") {
    return WriteJournalWorkbook(rows, *output, err) ? results::kCommandDone
                                                    : results::kCommandFailed;
  }
  const bool json = format == "json";
  if (!output) {
    WriteJournalRows(rows, json, out);
    // Rows may still wait in the stream's buffer, and a full disk behind a redirection may show
    // only at the flush, so the status is taken after it.
    return out.flush() ? results::kCommandDone : results::kCommandFailed;
  }
  if (results::WriteOutputFile(*output, [&](std::ostream& file) {
        WriteJournalRows(rows, json, file);
      }) != results::OutputOutcome::Written) {
    err << kCommand << "impossible d'écrire " << results::QuotedPath(*output) << ".\n";
    return results::kCommandFailed;
  }
  return results::kCommandDone;
}

int WriteTargetedPhrases(const fs::path& dir, const JournalChoice& choice,
                         const std::vector<fs::path>& phrase_files, std::size_t count,
                         const std::optional<fs::path>& output, std::ostream& out,
                         std::ostream& err) {
  constexpr std::string_view kCommand = results::kPhrasesCommand;
  // Checked before the journal is read, since a bad name is a usage error whatever the journal
  // holds. Only the last part of the path is judged, not its folder.
  if (output && !IsShortPhraseFileName(platform::Utf8Of(output->filename()))) {
    err << kCommand << results::QuotedPath(output->filename())
        << " n'est pas un nom que Palimex liste\u00a0: 1 à 8 lettres, "
        << "chiffres, « _ » ou « - », puis .PLX.\n";
    return results::kCommandUsage;
  }
  const std::optional<JournalSummary> summary = Summary(dir, choice, kCommand, err);
  if (!summary) return results::kCommandFailed;
  const Misses misses = MissesOf(*summary);
  // The misses serve twice: here to pick at most six targets, then with those targets to choose
  // the phrases. Without a target the command stops before it opens any phrase file.
  const std::vector<std::uint8_t> targets = MostMissed(misses, kTargetedCharacters);
  if (targets.empty()) {
    err << kCommand << "aucun caractère manqué dans les entraînements notés de "
        << Whom(*summary, choice.Chosen) << "\u00a0: rien à cibler.\n";
    return results::kCommandFailed;
  }
  const std::vector<std::string> phrases = PhrasesOf(phrase_files, err);
  const std::vector<std::string> chosen = RichestPhrases(phrases, misses, targets, count);
  if (chosen.empty()) {
    if (!phrases.empty())
      err << kCommand << "aucune phrase de ces fichiers ne contient les caractères manqués.\n";
    return results::kCommandFailed;
  }
  // Built in CP437 for the phrase file, and turned back into UTF-8 for the message at the end.
  const std::string title =
      TargetedTitle(platform::Utf8ToCp437(Whom(*summary, choice.Chosen)), targets);
  std::optional<fs::path> name = output;
  if (!name) {
    // The callback answers whether a name is already taken in `dir`. If no free name comes back,
    // `name` stays empty and the failure below is told without a path.
    const std::optional<std::string> free_name =
        TargetedFileName(Whom(*summary, choice.Chosen), [&](const std::string& candidate) {
          return platform::FindFile(dir, candidate).has_value();
        });
    if (free_name) name = dir / *free_name;
  }
  // A name found free may be taken by another program before this line, so the creation decides,
  // not the search. Whether the file exists is asked only after a failure, to choose the wording.
  if (!name || !platform::CreateFileWith(*name, TargetedFile(title, chosen))) {
    err << kCommand << "impossible d'écrire "
        << (name ? results::QuotedPath(*name) : std::string("le fichier"))
        << (name && fs::exists(*name)
                ? "\u00a0: ce fichier existe déjà, il n'est jamais remplacé.\n"
                : " (dossier protégé en écriture ou disque plein\u00a0?).\n");
    return results::kCommandFailed;
  }
  out << results::QuotedPath(*name)
      << " écrit\u00a0: " << results::Counted(chosen.size(), "phrase", "phrases") << ", titre « "
      << platform::Cp437ToUtf8(title) << " » (les touches " << kWeaknessRule << ").\n";
  return results::kCommandDone;
}

}  // namespace report
