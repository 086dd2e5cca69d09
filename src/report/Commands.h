// The companions' commands over the journal: palimex-resultats rapport and
// palimex-phrases cibler. Reports in French go to `out`, problems to `err`;
// the answer is the exit status (results::kCommandDone, ...Failed, ...Usage).
#pragma once

#include <cstddef>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "report/Keyboard.h"
#include "report/Options.h"
#include "report/Selection.h"

namespace report {

struct JournalChoice {
  std::optional<std::filesystem::path> Journal;  // none: the PALIMEX.JNL of the command's folder
  Selection Chosen;
};

// The options that choose the trainings, into `chosen`: --classe CLASSE,
// --depuis DATE, --jusqu-a DATE, and --eleve NOM when `pupils`.
void AddSelectionOptions(std::vector<Option>& options, bool pupils, Selection& chosen);
// Those, and --journal JOURNAL, into `choice`.
void AddJournalOptions(std::vector<Option>& options, bool pupils, JournalChoice& choice);

// A choice that can match no training whatever the journal holds (a period
// that ends before it begins): the problem, in French.
std::optional<std::string> ImpossibleChoice(const JournalChoice& choice);

// `dir` is the folder the command works in, where the journal is by default.

// The report of the chosen trainings in HTML, into the file `output` (made
// anew) or to `out`.
int WriteClassReport(const std::filesystem::path& dir, const JournalChoice& choice, Layout layout,
                     const std::optional<std::filesystem::path>& output, std::ostream& out,
                     std::ostream& err);

// palimex-resultats exporter --journal: the chosen trainings a row each
// (JournalExport.h), in `format` ("csv", "json" or "xlsx"), into the file
// `output` (made anew; the workbook needs one) or to `out`.
int ExportJournal(const std::filesystem::path& dir, const JournalChoice& choice,
                  std::string_view format, const std::optional<std::filesystem::path>& output,
                  std::ostream& out, std::ostream& err);

// The phrase file for the chosen trainings, of at most `count` phrases taken
// from `phrase_files`, written as the new file `output` or, without one,
// under a short name made from the class or pupil, in `dir`.
int WriteTargetedPhrases(const std::filesystem::path& dir, const JournalChoice& choice,
                         const std::vector<std::filesystem::path>& phrase_files, std::size_t count,
                         const std::optional<std::filesystem::path>& output, std::ostream& out,
                         std::ostream& err);

}  // namespace report
