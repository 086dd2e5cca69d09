// The results as a spreadsheet's own file: an Office Open XML workbook
// (.xlsx), which a spreadsheet opens without any import choice. Class and
// name are text cells, so that a class "5E3" stays a text; the grade is a
// number, the kind a text. One sheet holds every result, then one sheet a
// class; each has a bold header row that stays in view, with a filter.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "report/JournalExport.h"
#include "results/ResultRecord.h"

namespace report {

// The sheet of a class: its name where a sheet may bear it, else with the
// characters that sheet names refuse replaced by "_", "Sans classe" for an
// empty class, and a number added where two classes would share a name
// (sheet names are compared without regard to case).
std::vector<std::string> ClassSheetNames(const std::vector<std::string>& classes);

// Writes `entries` (in the teacher module's order) as the workbook `output`,
// made anew. False when it cannot be written; `err` is then told why.
bool WriteWorkbook(const std::vector<results::ResultEntry>& entries,
                   const std::filesystem::path& output, std::ostream& err);

// The journal's trainings (JournalExport.h) as the workbook `output`, one
// sheet with a bold header row that stays in view and a filter, the date
// and the time as date cells. False when it cannot be written; `err` is
// then told why.
bool WriteJournalWorkbook(const std::vector<JournalRow>& rows, const std::filesystem::path& output,
                          std::ostream& err);

// palimex-resultats exporter --format xlsx: the results of `file` into the
// workbook `output`. The answer is the exit status (results::kCommandDone,
// ...Failed, ...Damaged).
int ExportWorkbook(const std::filesystem::path& file, const std::filesystem::path& output,
                   std::ostream& err);

}  // namespace report
