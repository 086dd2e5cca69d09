#include "results/ResultsExport.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <ostream>
#include <system_error>

#include "platform/machine/Cp437.h"
#include "platform/host/DosNames.h"
#include "platform/host/RecordFile.h"
#include "results/ResultSort.h"
#include "results/ResultsFile.h"

namespace results {

namespace {

constexpr std::string_view kCommand = "palimex-resultats : ";

constexpr std::string_view kNoLock =
    "le partage refuse les verrous, sans lesquels deux postes pourraient mêler leurs résultats "
    "(voyez « palimex-resultats partage ») : impossible de verrouiller ";

std::string_view KindName(ExerciseKind kind) { return kind == SpeedKind ? "Vitesse" : "Frappe"; }

// A field quoted where it must be. A text that a spreadsheet would take for
// a formula (a pupil may type "=..." as a name) is kept as text by a
// leading apostrophe, as spreadsheets themselves mark text.
std::string CsvField(std::string text) {
  if (!text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos) {
    text.insert(0, "'");
  }
  if (text.find_first_of(";\"\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (const char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

std::string Csv(const std::vector<ResultEntry>& entries) {
  std::string csv = "\xEF\xBB\xBF" "Classe;Nom;Note;Exercice\r\n";
  for (const ResultEntry& entry : entries) {
    csv += CsvField(platform::Cp437ToUtf8AsShown(entry.ClassName.View())) + ";" +
           CsvField(platform::Cp437ToUtf8AsShown(entry.Name.View())) + ";" + std::to_string(entry.Grade) + ";" + std::string(KindName(entry.Kind)) + "\r\n";
  }
  return csv;
}

std::string JsonString(std::string_view text) {
  std::string json = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      json += '\\';
      json += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      constexpr char kHex[] = "0123456789abcdef";
      json += "\\u00";
      json += kHex[(c >> 4) & 0xF];
      json += kHex[c & 0xF];
    } else {
      json += c;
    }
  }
  return json + "\"";
}

std::string Json(const std::vector<ResultEntry>& entries) {
  if (entries.empty()) return "[]\n";
  std::string json = "[\n";
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const ResultEntry& entry = entries[i];
    json += "  {\"Classe\": " + JsonString(platform::Cp437ToUtf8AsShown(entry.ClassName.View())) +
            ", \"Nom\": " + JsonString(platform::Cp437ToUtf8AsShown(entry.Name.View())) +
            ", \"Note\": " + std::to_string(entry.Grade) +
            ", \"Exercice\": " + JsonString(KindName(entry.Kind)) + "}" + (i + 1 < entries.size() ? ",\n" : "\n");
  }
  return json + "]\n";
}

std::string Quoted(const std::filesystem::path& path) { return "« " + path.lexically_normal().string() + " »"; }

// Says what keeps `path` from being read; true when its records may be used
// (a last record cut short is said too, and left out).
bool Report(const std::filesystem::path& path, const ResultsFileRead& read, std::ostream& err) {
  switch (read.Outcome) {
    case FileOutcome::Missing:
      err << kCommand << "le fichier " << Quoted(path) << " est introuvable.\n";
      return false;
    case FileOutcome::Unreadable:
      err << kCommand << "impossible de lire le fichier " << Quoted(path) << ".\n";
      return false;
    case FileOutcome::NotResults:
      err << kCommand << Quoted(path) << " n'est pas un fichier de résultats de Palimex.\n";
      return false;
    case FileOutcome::NotLocked:
      err << kCommand << kNoLock << Quoted(path) << ".\n";
      return false;
    case FileOutcome::Read: break;
  }
  if (read.TornBytes > 0) {
    err << kCommand << "le dernier résultat de " << Quoted(path) << " est incomplet (" << read.TornBytes
        << " octets sur " << kRecordSize << ") : il est laissé de côté, les " << read.Records.size() / kRecordSize
        << " résultats entiers sont pris en compte.\n";
  }
  return true;
}

bool SameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
  std::error_code error;
  return std::filesystem::equivalent(a, b, error);
}

}  // namespace

ConsoleLockWait CompanionLockWait(const std::filesystem::path& path, std::ostream& err) {
  return ConsoleLockWait(err, std::string(kCommand) + "le fichier " + Quoted(path) +
                                  " est occupé sur un autre ordinateur ; nouvel essai jusqu'à ce qu'il se libère "
                                  "(Ctrl+C pour abandonner).");
}

ResultsFileRead ReadResultsFileAt(const std::filesystem::path& path, LockWait& wait) {
  ResultsFileRead read;
  if (platform::KindOf(path) == platform::HostFileKind::Missing) return read;
  read.Outcome = FileOutcome::Unreadable;
  platform::RecordFile file(kRecordSize);
  if (!file.OpenForReading(path)) return read;
  if (TakeLock(file, platform::FileLock::Shared, wait) != platform::LockAttempt::Locked) {
    read.Outcome = FileOutcome::NotLocked;
    return read;
  }
  const std::optional<std::uint64_t> size = file.ByteSize();
  if (!size || *size / kRecordSize > std::numeric_limits<std::int32_t>::max()) return read;
  std::string records(*size / kRecordSize * kRecordSize, '\0');
  if (!records.empty() && !file.Read(records)) return read;
  for (std::size_t offset = 0; offset < records.size(); offset += kRecordSize) {
    if (!IsResultRecord(records.data() + offset)) {
      read.Outcome = FileOutcome::NotResults;
      return read;
    }
  }
  read.Outcome = FileOutcome::Read;
  read.Records = std::move(records);
  read.TornBytes = *size % kRecordSize;
  return read;
}

std::filesystem::path ResultsFilePath(const std::filesystem::path& dir) {
  return platform::FindFile(dir, kResultsFileName).value_or(dir / kResultsFileName);
}

std::vector<ResultEntry> SortedEntries(std::string_view records) {
  ResultList list;
  list.Entries = DecodeResults(records, records.size() / kRecordSize);
  SortResults(list);
  return std::move(list.Entries);
}

std::string FormatResults(const std::vector<ResultEntry>& entries, ExportFormat format) {
  return format == ExportFormat::Csv ? Csv(entries) : Json(entries);
}

int ExportResults(const std::filesystem::path& file, ExportFormat format, std::ostream& out,
                  std::ostream& err) {
  ConsoleLockWait wait = CompanionLockWait(file, err);
  const ResultsFileRead read = ReadResultsFileAt(file, wait);
  if (!Report(file, read, err)) return kCommandFailed;
  out << FormatResults(SortedEntries(read.Records), format);
  if (!out.flush()) {
    err << kCommand << "impossible d'écrire l'export.\n";
    return kCommandFailed;
  }
  return read.TornBytes > 0 ? kCommandTornRecord : kCommandDone;
}

int MergeResults(const std::filesystem::path& dir, const std::vector<std::filesystem::path>& sources,
                 std::ostream& out, std::ostream& err) {
  const std::filesystem::path target = ResultsFilePath(dir);
  std::string records;
  bool torn = false;
  std::vector<std::filesystem::path> taken;
  for (const std::filesystem::path& source : sources) {
    if (SameFile(source, target)) {
      err << kCommand << Quoted(source) << " est le fichier de résultats du dossier lui-même : rien n'a été ajouté.\n";
      return kCommandFailed;
    }
    const auto earlier = std::find_if(taken.begin(), taken.end(), [&](const auto& path) { return SameFile(source, path); });
    if (earlier != taken.end()) {
      err << kCommand << Quoted(source) << " est le même fichier que " << Quoted(*earlier)
          << " : il n'est ajouté qu'une fois.\n";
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
    torn = torn || read.TornBytes > 0;
  }
  if (!records.empty()) {
    ConsoleLockWait wait = CompanionLockWait(target, err);
    switch (AppendRecordsToFile(dir, records, wait)) {
      case AppendOutcome::Written: break;
      case AppendOutcome::GaveUp:
      case AppendOutcome::NoLock:
        err << kCommand << kNoLock << Quoted(target) << " : rien n'a été ajouté.\n";
        return kCommandFailed;
      case AppendOutcome::CannotOpen:
        err << kCommand << "impossible d'ouvrir ou de créer " << Quoted(target)
            << " (dossier ou fichier protégé en écriture ?) : rien n'a été ajouté.\n";
        return kCommandFailed;
      case AppendOutcome::WriteFailed:
        err << kCommand << "l'écriture dans " << Quoted(target)
            << " a échoué (disque plein ?) : rien n'a été ajouté.\n";
        return kCommandFailed;
    }
  }
  out << records.size() / kRecordSize << " résultats ajoutés à " << Quoted(target) << ".\n";
  return torn ? kCommandTornRecord : kCommandDone;
}

}  // namespace results
