#include "results/ResultsFile.h"

#include <algorithm>
#include <optional>
#include <string>

#include "platform/host/RecordFile.h"
#include "platform/machine/Cp437.h"
#include "platform/machine/ProgramExit.h"
#include "results/DatedCopy.h"
#include "results/ResultSort.h"
#include "ui/MessageBox.h"
#include "ui/Screen.h"

namespace results {

using namespace platform::literals;

namespace {

constexpr auto kErrorTitle = "Erreur"_cp;
constexpr auto kCannotCreate =
    "Impossible d'enregistrer les résultats sur disque. Celui-ci doit être protégé en écriture. "
    "Déprotégez-le et cliquez sur <Réessayer>. Sinon, cliquez sur <Annuler>"_cp;
constexpr auto kWriteFailed =
    "Erreur générale en écriture. Impossible de sauvegarder les résultats."_cp;
constexpr auto kNothingToLoad =
    "Impossible d'ouvrir le fichier de résultats: celui-ci est absent du disque ou de taille "
    "nulle. Il est probable qu'aucun résultat n'ait encore été enregistré."_cp;
constexpr auto kReadFailed =
    "Erreur générale en lecture pour le fichier PALIMEX.RES: ce fichier est corrompu. Il est "
    "conseillé de le supprimer sous DOS par la commande: DEL PALIMEX.RES"_cp;
constexpr auto kCannotErase =
    "Impossible d'effacer le fichier de résultats. Il est possible que le disque soit protégé en "
    "écriture. Dans ce cas, déprotégez-le et cliquez sur <Réessayer>. Sinon cliquez sur "
    "<Annuler>."_cp;

constexpr auto kCopyFailed =
    "Impossible d'effacer le fichier de résultats: sa copie datée, qui garde les résultats "
    "effacés, n'a pu être écrite à côté de lui. Le disque est sans doute plein ou protégé en "
    "écriture. Rien n'a été effacé. Libérez de la place ou déprotégez le disque et cliquez sur "
    "<Réessayer>. Sinon cliquez sur <Annuler>."_cp;
constexpr auto kBusyRecording =
    "Le fichier de résultats est occupé sur un autre ordinateur. Palimex réessaie jusqu'à ce "
    "qu'il se libère. Sinon, cliquez sur <Annuler>: la note ne sera pas enregistrée."_cp;
constexpr auto kBusyLoading =
    "Le fichier de résultats est occupé sur un autre ordinateur. Palimex réessaie jusqu'à ce "
    "qu'il se libère. Sinon, cliquez sur <Annuler>: les résultats ne seront pas affichés."_cp;
constexpr auto kBusyErasing =
    "Le fichier de résultats est occupé sur un autre ordinateur. Palimex réessaie jusqu'à ce "
    "qu'il se libère. Sinon, cliquez sur <Annuler>: rien ne sera effacé."_cp;
constexpr auto kNoLock =
    "Impossible de verrouiller le fichier de résultats: le dossier partagé refuse les verrous, "
    "sans lesquels deux postes pourraient mêler leurs résultats. Faites vérifier le partage et "
    "cliquez sur <Réessayer>. Sinon, cliquez sur <Annuler>."_cp;
constexpr auto kTooManyBefore = "Le fichier de résultats contient "_cp;
constexpr auto kTooManyAfter =
    " résultats, plus que les 65535 que ce module peut montrer: seuls les 65535 premiers "
    "enregistrés sont affichés et imprimés. Effacez le fichier pour faire de la place: une "
    "copie datée en est gardée."_cp;

// The list's counter is 16 bits wide.
constexpr std::int32_t kMaxEntries = 65535;

void ShowSortProgress(ui::Toolkit& tk, int percent) {
  ui::HidePointer(tk);
  ui::SetColours(tk, ui::colour::kWhite, ui::colour::kCyan);
  ui::WriteAt(tk, 1, ui::kStatusRow, " En cours: " + std::to_string(percent) + " %");
  ui::ShowPointer(tk);
}

// Finding the number of records or the place after them has no answer but a
// run-time error once the file is open.
std::int64_t WholeRecords(const platform::RecordFile& file) {
  const std::optional<std::int64_t> count = file.RecordCount();
  if (!count) platform::RunTimeError(platform::kDiskReadError);
  return *count;
}

// The whole file read under the reader's lock, at most the first 65,535
// records of it; empty when it cannot be opened or holds no whole record.
// `records` is told how many the file holds. No message is shown while the
// lock is held, so that no PC waits on a dialog.
enum class ReadOutcome { Read, Nothing, ReadFailed, GaveUp, NoLock };

ReadOutcome ReadResultsFile(const std::filesystem::path& dir, std::string& bytes,
                            std::int64_t& records, LockWait& wait) {
  platform::RecordFile file(kRecordSize);
  if (!file.Open(dir, kResultsFileName)) return ReadOutcome::Nothing;
  switch (TakeLock(file, platform::FileLock::Shared, wait)) {
    case platform::LockAttempt::Locked: break;
    case platform::LockAttempt::Busy: return ReadOutcome::GaveUp;
    case platform::LockAttempt::Refused: return ReadOutcome::NoLock;
  }
  records = WholeRecords(file);
  const std::int64_t count = std::min<std::int64_t>(records, kMaxEntries);
  if (count == 0) return ReadOutcome::Nothing;
  bytes.resize(static_cast<std::size_t>(count) * kRecordSize);
  return file.Read(bytes) ? ReadOutcome::Read : ReadOutcome::ReadFailed;
}

}  // namespace

EmptyOutcome EmptyResultsFile(const std::filesystem::path& dir, const std::tm& now,
                              LockWait& wait) {
  platform::RecordFile file(kRecordSize);
  if (!file.Open(dir, kResultsFileName)) return EmptyOutcome::CannotEmpty;
  switch (TakeLock(file, platform::FileLock::Exclusive, wait)) {
    case platform::LockAttempt::Locked: break;
    case platform::LockAttempt::Busy: return EmptyOutcome::GaveUp;
    case platform::LockAttempt::Refused: return EmptyOutcome::NoLock;
  }
  const std::int64_t count = WholeRecords(file);
  if (count > 0) {
    std::string records(static_cast<std::size_t>(count) * kRecordSize, '\0');
    if (!file.Seek(0) || !file.Read(records) || !WriteDatedCopy(dir, records, now))
      return EmptyOutcome::CopyFailed;
  }
  return file.Resize(0) && file.Flush() && file.Close() ? EmptyOutcome::Emptied
                                                        : EmptyOutcome::CannotEmpty;
}

AppendOutcome AppendRecordsToFile(const std::filesystem::path& dir, std::string_view records,
                                  LockWait& wait) {
  return AppendLocked(dir, kResultsFileName, kRecordSize, records, wait);
}

AppendOutcome AppendRecordToFile(const std::filesystem::path& dir, const ResultRecord& record,
                                 LockWait& wait) {
  const RecordBytes bytes = EncodeRecord(record);
  return AppendRecordsToFile(dir, std::string_view(bytes.data(), bytes.size()), wait);
}

std::optional<ResultRecord> AppendResult(ui::Toolkit& tk, std::string_view name,
                                         std::string_view first_name, std::string_view class_name,
                                         std::uint8_t grade, ExerciseKind kind) {
  const ResultRecord record = MakeRecord(name, first_name, class_name, grade, kind);
  for (;;) {
    BoxedLockWait wait(tk, kBusyRecording);
    std::string_view retry_text;
    switch (AppendRecordToFile(tk.WorkingDirectory, record, wait)) {
      case AppendOutcome::Written: return record;
      case AppendOutcome::GaveUp: return std::nullopt;
      case AppendOutcome::WriteFailed:
        ui::MessageBox(tk, kErrorTitle, kWriteFailed, ui::kMessageOk);
        return std::nullopt;
      case AppendOutcome::CannotOpen: retry_text = kCannotCreate; break;
      case AppendOutcome::NoLock: retry_text = kNoLock; break;
    }
    if (ui::MessageBox(tk, kErrorTitle, retry_text, ui::kMessageRetry) != 1) return std::nullopt;
  }
}

std::optional<ResultList> LoadResults(ui::Toolkit& tk) {
  std::string bytes;
  std::int64_t records = 0;
  for (bool read = false; !read;) {
    BoxedLockWait wait(tk, kBusyLoading);
    switch (ReadResultsFile(tk.WorkingDirectory, bytes, records, wait)) {
      case ReadOutcome::Nothing:
        ui::MessageBox(tk, kErrorTitle, kNothingToLoad, ui::kMessageOk);
        return std::nullopt;
      case ReadOutcome::ReadFailed:
        ui::MessageBox(tk, kErrorTitle, kReadFailed, ui::kMessageOk);
        return std::nullopt;
      case ReadOutcome::GaveUp: return std::nullopt;
      case ReadOutcome::NoLock:
        if (ui::MessageBox(tk, kErrorTitle, kNoLock, ui::kMessageRetry) != 1) return std::nullopt;
        break;
      case ReadOutcome::Read: read = true; break;
    }
  }
  if (records > kMaxEntries) {
    const std::string text = std::string(kTooManyBefore.View()) + std::to_string(records) +
                             std::string(kTooManyAfter.View());
    ui::MessageBox(tk, kErrorTitle, text, ui::kMessageOk);
  }
  ResultList list;
  list.Entries = DecodeResults(bytes, kMaxEntries);
  list.Count = static_cast<std::uint16_t>(list.Entries.size());
  SortResults(list, [&](int percent) { ShowSortProgress(tk, percent); });
  return list;
}

void EraseResults(ui::Toolkit& tk) {
  for (;;) {
    BoxedLockWait wait(tk, kBusyErasing);
    std::string_view text;
    switch (EmptyResultsFile(tk.WorkingDirectory, tk.Machine.DateAndTime(), wait)) {
      case EmptyOutcome::Emptied:
      case EmptyOutcome::GaveUp: return;
      case EmptyOutcome::CopyFailed: text = kCopyFailed; break;
      case EmptyOutcome::CannotEmpty: text = kCannotErase; break;
      case EmptyOutcome::NoLock: text = kNoLock; break;
    }
    if (ui::MessageBox(tk, kErrorTitle, text, ui::kMessageRetry) != 1) return;
  }
}

}  // namespace results
