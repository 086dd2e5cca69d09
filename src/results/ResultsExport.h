// The results files as the teacher's command-line companion sees them: read
// whole from any path under the program's reader's lock, written out for a
// spreadsheet in the teacher module's order, and merged into the working
// directory's file under the program's writer's lock.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "results/ResultRecord.h"
#include "results/SharedLock.h"

namespace results {

enum class FileOutcome { Read, Missing, Unreadable, NotResults, NotLocked };

struct ResultsFileRead {
  FileOutcome Outcome = FileOutcome::Missing;
  std::string Records;  // the whole records, but for those of zeros only
  std::uint64_t TakenRecords = 0;
  // Damage, left out: records of zeros only, which no program writes, and
  // the bytes of a last record cut short.
  std::uint64_t BlankRecords = 0;
  std::uint64_t TornBytes = 0;
};

// The file at `path`, read-only ones included, under the reader's lock
// (waited for through `wait`), so that a record that a PC is appending is
// read whole or not at all. A file in which a whole record is neither one
// that the program writes nor zeros only is not a results file.
ResultsFileRead ReadResultsFileAt(const std::filesystem::path& path, LockWait& wait);

// The same reading, a block of records at a time: each record that may be
// used goes to `take` instead of into `Records`, so that the file's size
// is never held in memory.
using RecordTaker = std::function<void(std::string_view record)>;
ResultsFileRead ScanResultsFileAt(const std::filesystem::path& path, LockWait& wait,
                                  const RecordTaker& take);

// The companions' wait for the lock of the file at `path`: `err` is told
// after two seconds that another computer holds it.
ConsoleLockWait CompanionLockWait(const std::filesystem::path& path, std::ostream& err);

// The results file that the program uses in `dir`, its name matched as the
// program matches it; `dir`/PALIMEX.RES when there is none.
std::filesystem::path ResultsFilePath(const std::filesystem::path& dir);

enum class ExportFormat { Csv, Json };

// The kind as every export names it: "Frappe" or "Vitesse".
std::string_view ExportedKindName(ExerciseKind kind);

// CSV for French spreadsheets: UTF-8 with a byte-order mark, ";" between
// fields, every text in double quotes (so that a spreadsheet told to take
// quoted fields as text keeps a class "5E3" a text), CR LF line ends, a
// header line "Classe";"Nom";"Note";"Exercice". JSON: an array of objects
// of the same four fields, one a line, the grade a number. Both in UTF-8.
void WriteResults(const std::vector<ResultEntry>& entries, ExportFormat format, std::ostream& out);

// A text field of the CSV, always quoted, and kept from being taken for a
// formula.
std::string CsvText(std::string_view text);
// The CSV's first bytes: the byte-order mark and the header line of `titles`.
void WriteCsvHeader(std::span<const std::string_view> titles, std::ostream& out);
// The JSON's array of `count` objects, one a line (`object(i)`, already
// written as JSON), written as it goes, so that a large export is never
// held whole.
void WriteJsonLines(std::size_t count, const std::function<std::string(std::size_t)>& object,
                    std::ostream& out);

// The companion's commands. Messages in French go to `err`; the answer is
// the exit status.

// How the companions' messages begin.
inline constexpr std::string_view kResultatsCommand = "palimex-resultats\u00a0: ";
inline constexpr std::string_view kPhrasesCommand = "palimex-phrases\u00a0: ";

// A count as the companions' messages say it, 0 and 1 in the singular, as
// French has them: "1 entraînement oublié", "2 entraînements oubliés".
std::string Counted(std::uint64_t count, std::string_view one, std::string_view several);

// A path as the companions' messages name it: « dossier/FICHIER ».
std::string QuotedPath(const std::filesystem::path& path);

// What the companions say of a file that a share refuses to lock.
std::string NoLockMessage(const std::filesystem::path& path);

// A file that a companion writes for the teacher, made anew through `write`
// as it goes (a school's report runs to tens of megabytes) beside its name
// and renamed over it once whole (platform::OutputFile): a link planted at
// the name is replaced, never followed; a folder, a FIFO, a device or a
// read-only file is not written (NotOpened), and one that could not be
// written whole (a full disk) leaves the old file as it was.
enum class OutputOutcome { Written, NotOpened, CutShort };
OutputOutcome WriteOutputFile(const std::filesystem::path& output,
                              const std::function<void(std::ostream&)>& write);

inline constexpr int kCommandDone = 0;
inline constexpr int kCommandFailed = 1;  // nothing exported or added
inline constexpr int kCommandUsage = 2;
inline constexpr int kCommandDamaged = 3;  // done, damaged records left out

// The results of `file` in the teacher module's order, read as an export
// reads them: what keeps the file from being read, and the damaged records
// left out, are told to `err`; nothing when it cannot be read.
struct SortedResults {
  std::vector<ResultEntry> Entries;
  bool Damaged = false;  // records were left out
};
std::optional<SortedResults> ReadSortedResults(const std::filesystem::path& file,
                                               std::ostream& err);

// Writes the results of `file` to `out` in `format`, in the teacher
// module's order.
int ExportResults(const std::filesystem::path& file, ExportFormat format, std::ostream& out,
                  std::ostream& err);

// The same into the file `output` (WriteOutputFile), made anew only once
// the results are read: a results file that cannot be read leaves `output`
// as it was.
int ExportResultsToFile(const std::filesystem::path& file, ExportFormat format,
                        const std::filesystem::path& output, std::ostream& err);

// Appends the records of `sources`, in their order, to the results file of
// `dir` in one locked append, all of them or none; nothing is added when
// one of them cannot be read, is no results file, or is that very file.
// Tells `out` how many were added.
int MergeResults(const std::filesystem::path& dir,
                 const std::vector<std::filesystem::path>& sources, std::ostream& out,
                 std::ostream& err);

}  // namespace results
