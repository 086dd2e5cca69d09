/*
 * Stands between the screens and the results file: it builds a pupil's record, appends it, loads
 * the sorted list and empties the file. The three file operations share one pattern: a loop makes
 * an attempt with a lock wait of its own, then either returns or shows a retry box, and goes round
 * again while the user answers Réessayer. Some failures end at once with an OK box and an empty
 * result. Nothing is kept here between calls, so each one starts from the file as it then is.
 */
#include "teacher/ResultsBoxes.h"

#include <algorithm>
#include <optional>
#include <string>

#include "platform/machine/Cp437.h"
#include "results/ResultSort.h"
#include "results/ResultsFile.h"
#include "teacher/LockWaits.h"
#include "ui/MessageBox.h"
#include "ui/Screen.h"
#include "ui/Strings.h"

namespace teacher {

using namespace platform::literals;
using namespace results;

namespace {

constexpr auto kErrorTitle = "Erreur"_cp;
// A text that names <Réessayer> needs a box of kind kMessageRetry, which has that button;
// kWriteFailed, kNothingToLoad and kReadFailed name no button and are shown with OK alone.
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
// The three texts for a busy file differ in their last words, which tell the user what <Annuler>
// costs in that operation.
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
// The number of records goes between the two parts, as in "contient 70000 résultats".
constexpr auto kTooManyBefore = "Le fichier de résultats contient "_cp;
constexpr auto kTooManyAfter =
    " résultats, plus que les 65535 que ce module peut montrer: seuls les 65535 premiers "
    "enregistrés sont affichés et imprimés. Effacez le fichier pour faire de la place: une "
    "copie datée en est gardée."_cp;

// Writes over the status line and does not restore it; ShowResults puts its prompt back once the
// list is loaded.
void ShowSortProgress(ui::Toolkit& tk, int percent) {
  ui::HidePointer(tk);
  ui::SetColours(tk, ui::colour::kWhite, ui::colour::kCyan);
  ui::WriteAt(tk, 1, ui::kStatusRow, " En cours: " + std::to_string(percent) + " %");
  ui::ShowPointer(tk);
}

}  // namespace

// From "dupont" and " MARIE " comes the name "DUPONT Marie": each part is trimmed by itself, so
// the space between them is the one added here.
ResultRecord MakeRecord(std::string_view name, std::string_view first_name,
                        std::string_view class_name, std::uint8_t grade, ExerciseKind kind) {
  platform::String first = ui::Trim(ui::LowerCase(first_name));
  // Character 0 of the string lies at raw byte 1, behind the length byte. An empty first name has
  // no character to raise, and the name then ends with the joining space.
  if (!first.Empty()) first.Raw()[1] = static_cast<char>(platform::UpCase(first[0]));
  ResultRecord record;
  record.Name = ui::Trim(ui::UpperCase(name)) + " " + first.View();
  record.ClassName = ui::Trim(ui::UpperCase(class_name));
  record.ResultCode = ResultCodeOf(grade, kind);
  return record;
}

std::optional<ResultRecord> AppendResult(ui::Toolkit& tk, std::string_view name,
                                         std::string_view first_name, std::string_view class_name,
                                         std::uint8_t grade, ExerciseKind kind) {
  // Built once, before the loop, so that each retry writes the same record and the caller gets
  // back what went to the file.
  const ResultRecord record = MakeRecord(name, first_name, class_name, grade, kind);
  for (;;) {
    BoxedLockWait wait(tk, kBusyRecording);
    // Filled just by the outcomes that may be tried again; the others return from inside the
    // switch, so the box below has a text to show.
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
  // A flag ends this loop because a `break` inside the switch leaves the switch alone; after
  // NoLock and Réessayer it is still false and the file is read again.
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
  // The cut comes before the sort, so the results left out are the last ones in the file, not the
  // last lines of the sorted table. It also keeps the size within the 16 bits of Count.
  list.Entries = DecodeResults(bytes, kMaxEntries);
  list.Count = static_cast<std::uint16_t>(list.Entries.size());
  SortResults(list, [&](int percent) { ShowSortProgress(tk, percent); });
  return list;
}

void EraseResults(ui::Toolkit& tk) {
  for (;;) {
    BoxedLockWait wait(tk, kBusyErasing);
    std::string_view text;
    // The date is read anew at each attempt, so a retry passes its own time for the copy, not that
    // of the first try.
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

}  // namespace teacher
