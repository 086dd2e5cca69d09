/*
 * Reads results files for the command line, exports them as CSV or JSON, and merges several into
 * the one of a folder. ScanResultsFileAt does the reading for both: under a shared lock it hands
 * over the valid records one by one and counts the blank and torn ones. An export decodes and
 * sorts them through ReadSortedResults before it writes anything; a merge gathers the raw bytes of
 * its sources and appends them in one go. Messages go to the error stream, and a damaged file
 * still yields its good records, but with a return code of its own.
 */
#include "results/ResultsExport.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <span>
#include <system_error>

#include "platform/host/DosNames.h"
#include "platform/host/RecordFile.h"
#include "platform/host/ReplaceFile.h"
#include "platform/host/Utf8Paths.h"
#include "platform/machine/Cp437.h"
#include "results/ResultSort.h"
#include "results/ResultsFile.h"

namespace results {

namespace {

constexpr std::string_view kCommand = kResultatsCommand;
// Records read at a time: some 150 KiB.
constexpr std::uint64_t kRecordsPerBlock = 4096;

void WriteCsv(const std::vector<ResultEntry>& entries, std::ostream& out) {
  WriteCsvHeader(kResultColumnTitles, out);
  for (const ResultEntry& entry : entries) {
    // The fields follow the order of kResultColumnTitles, from which the header is made. The grade
    // is cast to int because a std::uint8_t would be streamed as a character.
    out << CsvText(platform::Cp437ToUtf8AsShown(entry.ClassName.View())) << ";"
        << CsvText(platform::Cp437ToUtf8AsShown(entry.Name.View())) << ";" << int{entry.Grade}
        << ";" << CsvText(ExportedKindName(entry.Kind)) << "\r\n";
  }
}

void WriteJson(const std::vector<ResultEntry>& entries, std::ostream& out) {
  WriteJsonLines(
      entries.size(),
      [&](std::size_t i) {
        const ResultEntry& entry = entries[i];
        // ordered_json keeps the keys in the order in which they are set; plain nlohmann::json
        // would sort them by name.
        nlohmann::ordered_json object;
        const auto key = [](ResultColumn column) { return std::string(TitleOf(column)); };
        object[key(ResultColumn::Class)] = platform::Cp437ToUtf8AsShown(entry.ClassName.View());
        object[key(ResultColumn::Name)] = platform::Cp437ToUtf8AsShown(entry.Name.View());
        object[key(ResultColumn::Grade)] = int{entry.Grade};
        object[key(ResultColumn::Kind)] = ExportedKindName(entry.Kind);
        return object.dump();
      },
      out);
}

// How the results that a damaged file still gives are told, for none, one
// and several of them: "les 5 autres sont pris en compte".
struct TakenWording {
  std::string_view None, One, Several;
};
constexpr TakenWording kOthersTaken{"aucun autre n'est pris en compte",
                                    "l'autre est pris en compte", " autres sont pris en compte"};
constexpr TakenWording kWholeTaken{"aucun résultat entier n'est pris en compte",
                                   "le seul résultat entier est pris en compte",
                                   " résultats entiers sont pris en compte"};

std::string TakenIntoAccount(std::uint64_t count, const TakenWording& wording) {
  if (count == 0) return std::string(wording.None);
  if (count == 1) return std::string(wording.One);
  // The wordings for several begin with a space because they directly follow the number.
  return "les " + std::to_string(count) + std::string(wording.Several);
}

// Says what keeps `path` from being read; true when its records may be used
// (the damaged ones, left out, are said too).
bool Report(const std::filesystem::path& path, const ResultsFileRead& read, std::ostream& err) {
  switch (read.Outcome) {
    case FileOutcome::Missing:
      err << kCommand << "le fichier " << QuotedPath(path) << " est introuvable.\n";
      return false;
    case FileOutcome::Unreadable:
      err << kCommand << "impossible de lire le fichier " << QuotedPath(path) << ".\n";
      return false;
    case FileOutcome::NotResults:
      err << kCommand << QuotedPath(path) << " n'est pas un fichier de résultats de Palimex.\n";
      return false;
    case FileOutcome::NotLocked: err << kCommand << NoLockMessage(path) << ".\n"; return false;
    case FileOutcome::Read: break;
  }
  // Damage does not stop the command: both warnings below can appear for the same file, and the
  // result is still true.
  if (read.BlankRecords > 0) {
    const bool one = read.BlankRecords == 1;
    err << kCommand << QuotedPath(path) << " est endommagé\u00a0: "
        << (one ? "1 résultat n'est fait"
                : std::to_string(read.BlankRecords) + " résultats ne sont faits")
        << " que de zéros, ce qu'aucun programme n'écrit\u00a0; "
        << (one ? "il est laissé" : "ils sont laissés") << " de côté, "
        << TakenIntoAccount(read.TakenRecords, kOthersTaken) << ".\n";
  }
  // A file of 100 bytes holds 2 whole records and a torn one, told as "24 octets sur 38".
  if (read.TornBytes > 0) {
    err << kCommand << "le dernier résultat de " << QuotedPath(path) << " est incomplet ("
        << Counted(read.TornBytes, "octet", "octets") << " sur " << kRecordSize
        << ")\u00a0: il est laissé de côté, " << TakenIntoAccount(read.TakenRecords, kWholeTaken)
        << ".\n";
  }
  return true;
}

// Records of zeros only: what a file system leaves where data never came
// (a hole, a crash before the data reached the disk).
bool IsBlankRecord(std::string_view record) {
  return std::all_of(record.begin(), record.end(), [](char c) { return c == '\0'; });
}

bool Damaged(const ResultsFileRead& read) {
  return read.TornBytes > 0 || read.BlankRecords > 0;
}

bool SameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
  std::error_code error;
  // Compares the files themselves rather than the spelling of their paths, so two routes to one
  // file are recognised. On an error, such as a file that does not exist yet, the answer is false
  // and nothing is thrown; a missing source is then reported when it is read.
  return std::filesystem::equivalent(a, b, error);
}

}  // namespace

ConsoleLockWait CompanionLockWait(const std::filesystem::path& path, std::ostream& err) {
  return ConsoleLockWait(
      err, std::string(kCommand) + "le fichier " + QuotedPath(path) +
               " est occupé sur un autre ordinateur\u00a0; nouvel essai jusqu'à ce qu'il se libère "
               "(Ctrl+C pour abandonner).");
}

// Calls `take` for each valid record in file order. The view it receives points into a block that
// the next read overwrites, so `take` has to copy what it keeps. Records may already have been
// handed over when a later one makes the scan fail, so a caller must discard them unless the
// outcome is Read.
ResultsFileRead ScanResultsFileAt(const std::filesystem::path& path, LockWait& wait,
                                  const RecordTaker& take) {
  ResultsFileRead read;
  if (platform::KindOf(path) == platform::HostFileKind::Missing) return read;
  // Set ahead of the steps that can fail, so that each plain return below reports an unreadable
  // file.
  read.Outcome = FileOutcome::Unreadable;
  platform::RecordFile file(kRecordSize);
  if (!file.OpenForReading(path)) return read;
  if (TakeLock(file, platform::FileLock::Shared, wait) != platform::LockAttempt::Locked) {
    read.Outcome = FileOutcome::NotLocked;
    return read;
  }
  // The size is asked for only once the lock is held, so that a writer who respects the lock
  // cannot change it between this line and the reads. More than 2,147,483,647 records count as
  // unreadable.
  const std::optional<std::uint64_t> size = file.ByteSize();
  if (!size || *size / kRecordSize > std::numeric_limits<std::int32_t>::max()) return read;
  std::string block(kRecordsPerBlock * kRecordSize, '\0');
  for (std::uint64_t left = *size / kRecordSize; left > 0;) {
    // 10,000 records are read as blocks of 4096, 4096 and 1808; the buffer is allocated once and
    // the last block fills only its beginning.
    const std::uint64_t count = std::min<std::uint64_t>(left, kRecordsPerBlock);
    const std::span<char> records(block.data(), count * kRecordSize);
    if (!file.Read(records)) return read;
    for (std::size_t offset = 0; offset < records.size(); offset += kRecordSize) {
      const std::string_view record(records.data() + offset, kRecordSize);
      // Must come before IsResultRecord: 38 zeros would pass there as a record with two empty
      // texts and a grade of 0.
      if (IsBlankRecord(record)) {
        ++read.BlankRecords;
      } else if (!IsResultRecord(record.data())) {
        // One record that is neither blank nor valid rejects the whole file, since it is then
        // taken for something other than a results file.
        read.Outcome = FileOutcome::NotResults;
        return read;
      } else {
        take(record);
        ++read.TakenRecords;
      }
    }
    left -= count;
  }
  // Reached by an empty file too, and by one shorter than a record, which gives no records and
  // only torn bytes.
  read.Outcome = FileOutcome::Read;
  read.TornBytes = *size % kRecordSize;
  return read;
}

ResultsFileRead ReadResultsFileAt(const std::filesystem::path& path, LockWait& wait) {
  std::string records;
  ResultsFileRead read =
      ScanResultsFileAt(path, wait, [&](std::string_view record) { records += record; });
  // The bytes are handed on only after a complete scan; with another outcome, Records is left as
  // it was and the part gathered so far is dropped.
  if (read.Outcome == FileOutcome::Read) read.Records = std::move(records);
  return read;
}

// Unlike KindText, "Frappe" has no trailing space here, as exported fields need no common width.
std::string_view ExportedKindName(ExerciseKind kind) {
  return kind == SpeedKind ? "Vitesse" : "Frappe";
}

// Ends without a full stop, because Report closes the sentence while MergeResults continues it.
std::string NoLockMessage(const std::filesystem::path& path) {
  return "le partage refuse les verrous, sans lesquels deux postes pourraient mêler ce qu'ils "
         "écrivent (voyez « palimex-resultats partage »)\u00a0: impossible de verrouiller " +
         QuotedPath(path);
}

// A text field, always quoted: a spreadsheet told to take quoted fields as
// text then keeps a class "5E3" as a text instead of the number 5000. A
// text that a spreadsheet would take for a formula (a pupil may type
// "=..." as a name) is kept as text by a leading apostrophe, as
// spreadsheets themselves mark text.
std::string CsvText(std::string_view text) {
  std::string quoted = "\"";
  // Only the first character decides on the apostrophe, and front() needs the test for an empty
  // text before it. The text =A"1 comes out as "'=A""1", and an empty one as "".
  if (!text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos)
    quoted += '\'';
  for (const char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

void WriteCsvHeader(std::span<const std::string_view> titles, std::ostream& out) {
  // The UTF-8 byte order mark, by which spreadsheets recognise the encoding; it has to be the
  // first thing written to the output.
  out << "\xEF\xBB\xBF";
  for (std::size_t i = 0; i < titles.size(); ++i) out << (i == 0 ? "" : ";") << CsvText(titles[i]);
  out << "\r\n";
}

// Writes a JSON array with one element a line, asking `object` for one text at a time so that the
// whole export is never held in memory.
void WriteJsonLines(std::size_t count, const std::function<std::string(std::size_t)>& object,
                    std::ostream& out) {
  if (count == 0) {
    out << "[]\n";
    return;
  }
  out << "[\n";
  for (std::size_t i = 0; i < count; ++i)
    out << "  " << object(i) << (i + 1 < count ? ",\n" : "\n");
  out << "]\n";
}

std::string Counted(std::uint64_t count, std::string_view one, std::string_view several) {
  // Zero takes the singular, as French does: "0 résultat ajouté".
  return std::to_string(count) + " " + std::string(count <= 1 ? one : several);
}

std::string QuotedPath(const std::filesystem::path& path) {
  // lexically_normal works on the text alone, without looking at the disk: a/./b/../c is shown as
  // a/c.
  return "« " + platform::PrintableUtf8(platform::Utf8Of(path.lexically_normal())) + " »";
}

OutputOutcome WriteOutputFile(const std::filesystem::path& output,
                              const std::function<void(std::ostream&)>& write) {
  platform::OutputFile out;
  if (!out.Begin(output)) return OutputOutcome::NotOpened;
  // Not called when the output could not be begun. The stream is not tested afterwards: the result
  // of Commit alone tells Written from CutShort.
  write(out.Stream());
  return out.Commit() ? OutputOutcome::Written : OutputOutcome::CutShort;
}

std::filesystem::path ResultsFilePath(const std::filesystem::path& dir) {
  // When no file is found, the plain name in the folder is returned, so callers have a path to
  // name in their messages or to compare with.
  return platform::FindFile(dir, kResultsFileName).value_or(dir / kResultsFileName);
}

void WriteResults(const std::vector<ResultEntry>& entries, ExportFormat format, std::ostream& out) {
  if (format == ExportFormat::Csv) {
    WriteCsv(entries, out);
  } else {
    WriteJson(entries, out);
  }
}

std::optional<SortedResults> ReadSortedResults(const std::filesystem::path& file,
                                               std::ostream& err) {
  ConsoleLockWait wait = CompanionLockWait(file, err);
  // The entries alone are kept, a record's size each, never the file's
  // bytes nor the export's text. Room for as many as the file can hold is
  // made at the first one, so that they are never copied as they grow (a
  // file of zeros alone has none).
  std::error_code no_size;
  // On failure file_size returns the largest value of its type, so the callback reserves nothing
  // when no_size is set. The size is taken before the lock and is only a hint: the list can still
  // grow beyond it.
  const std::uintmax_t at_most = std::filesystem::file_size(file, no_size) / kRecordSize;
  ResultList list;
  const ResultsFileRead read = ScanResultsFileAt(file, wait, [&](std::string_view record) {
    if (list.Entries.empty() && !no_size) list.Entries.reserve(at_most);
    list.Entries.push_back(DecodeEntry(DecodeRecord(record.data())));
  });
  // Comes before the sort because a failed scan can leave part of the records in the list; they
  // are dropped with it.
  if (!Report(file, read, err)) return std::nullopt;
  SortResults(list);
  return SortedResults{std::move(list.Entries), Damaged(read)};
}

int ExportResults(const std::filesystem::path& file, ExportFormat format, std::ostream& out,
                  std::ostream& err) {
  const std::optional<SortedResults> results = ReadSortedResults(file, err);
  if (!results) return kCommandFailed;
  WriteResults(results->Entries, format, out);
  // Buffered output may fail only when it is flushed. A failure of an earlier write also shows
  // here, as the stream keeps its error state.
  if (!out.flush()) {
    err << kCommand << "impossible d'écrire l'export.\n";
    return kCommandFailed;
  }
  return results->Damaged ? kCommandDamaged : kCommandDone;
}

int ExportResultsToFile(const std::filesystem::path& file, ExportFormat format,
                        const std::filesystem::path& output, std::ostream& err) {
  // Reading comes first, so a results file that cannot be used leaves the output path untouched.
  const std::optional<SortedResults> results = ReadSortedResults(file, err);
  if (!results) return kCommandFailed;
  switch (WriteOutputFile(
      output, [&](std::ostream& out) { WriteResults(results->Entries, format, out); })) {
    case OutputOutcome::Written: return results->Damaged ? kCommandDamaged : kCommandDone;
    case OutputOutcome::NotOpened:
      err << kCommand << "impossible de créer " << QuotedPath(output) << ".\n";
      break;
    case OutputOutcome::CutShort: err << kCommand << "impossible d'écrire l'export.\n"; break;
  }
  return kCommandFailed;
}

// Reads every source into memory before the target is written, so one that cannot be used ends the
// command with nothing added. The records are appended in the order of the sources, unsorted.
int MergeResults(const std::filesystem::path& dir,
                 const std::vector<std::filesystem::path>& sources, std::ostream& out,
                 std::ostream& err) {
  const std::filesystem::path target = ResultsFilePath(dir);
  std::string records;
  bool damaged = false;
  std::vector<std::filesystem::path> taken;
  for (const std::filesystem::path& source : sources) {
    // Merging the folder's own file into itself would add its results a second time, so this
    // refuses the whole command, whereas a source given twice is only skipped.
    if (SameFile(source, target)) {
      err << kCommand << QuotedPath(source)
          << " est le fichier de résultats du dossier lui-même\u00a0: rien n'a été ajouté.\n";
      return kCommandFailed;
    }
    const auto earlier = std::find_if(taken.begin(), taken.end(),
                                      [&](const auto& path) { return SameFile(source, path); });
    if (earlier != taken.end()) {
      err << kCommand << QuotedPath(source) << " est le même fichier que " << QuotedPath(*earlier)
          << "\u00a0: il n'est ajouté qu'une fois.\n";
      continue;
    }
    taken.push_back(source);
    ConsoleLockWait wait = CompanionLockWait(source, err);
    const ResultsFileRead read = ReadResultsFileAt(source, wait);
    if (!Report(source, read, err)) {
      err << kCommand << "rien n'a été ajouté.\n";
      return kCommandFailed;
    }
    records += read.Records;
    // Stays true once any source was damaged, whatever the later ones are like.
    damaged = damaged || Damaged(read);
  }
  // With no records to add, the target is neither locked nor opened, and the command still reports
  // "0 résultat ajouté".
  if (!records.empty()) {
    ConsoleLockWait wait = CompanionLockWait(target, err);
    switch (AppendRecordsToFile(dir, records, wait)) {
      case AppendOutcome::Written: break;
      case AppendOutcome::GaveUp:
      case AppendOutcome::NoLock:
        err << kCommand << NoLockMessage(target) << "\u00a0: rien n'a été ajouté.\n";
        return kCommandFailed;
      case AppendOutcome::CannotOpen:
        err << kCommand << "impossible d'ouvrir ou de créer " << QuotedPath(target)
            << " (dossier ou fichier protégé en écriture\u00a0?)\u00a0: rien n'a été ajouté.\n";
        return kCommandFailed;
      case AppendOutcome::WriteFailed:
        err << kCommand << "l'écriture dans " << QuotedPath(target)
            << " a échoué (disque plein\u00a0?)\u00a0: rien n'a été ajouté.\n";
        return kCommandFailed;
    }
  }
  // The division is exact, as the scan hands over whole records of 38 bytes.
  out << Counted(records.size() / kRecordSize, "résultat ajouté", "résultats ajoutés") << " à "
      << QuotedPath(target) << ".\n";
  return damaged ? kCommandDamaged : kCommandDone;
}

}  // namespace results
