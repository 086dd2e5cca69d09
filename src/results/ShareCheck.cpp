#include "results/ShareCheck.h"

#include <algorithm>
#include <ctime>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>

#include "platform/host/DosNames.h"
#include "platform/host/HostClock.h"
#include "platform/host/Identity.h"
#include "platform/host/Processes.h"
#include "platform/host/RecordFile.h"
#include "platform/host/ReplaceFile.h"
#include "platform/host/TextFile.h"
#include "results/ResultsExport.h"
#include "results/ResultsFile.h"
#include "results/SharedLock.h"

namespace results {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kCommand = kResultatsCommand;
constexpr std::string_view kNoteName = "PALIMEX.VER";
constexpr std::string_view kNoteMark = "palimex-partage";

constexpr std::string_view kShared =
    "le partage transmet les verrous\u00a0: plusieurs postes peuvent enregistrer ensemble";
constexpr std::string_view kNotShared = "ce partage ne transmet pas les verrous\u00a0: ";
constexpr std::string_view kWhatToChange =
    "deux postes qui enregistrent une note au même moment peuvent la mêler à l'autre ou la "
    "perdre.\n"
    "À changer\u00a0:\n"
    "  - partage Samba (CIFS)\u00a0: sur les postes, monter sans l'option nobrl\u00a0; sur le "
    "serveur,\n"
    "    garder « locking = yes » et « posix locking = yes » (les valeurs par défaut) et\n"
    "    mettre « oplocks = no » et « level2 oplocks = no » dans la section du partage\u00a0;\n"
    "  - partage NFS\u00a0: monter sans l'option nolock ni local_lock=all ou posix\u00a0; en "
    "version 3,\n"
    "    rpc.statd doit tourner sur les postes et sur le serveur, et le pare-feu laisser passer\n"
    "    lockd et statd\u00a0; la version 4 (vers=4.2) transmet les verrous par le seul port "
    "2049.\n"
    "Voyez le guide du technicien (guide-technicien.md).\n";
constexpr std::string_view kNoLocks =
    "ce dossier refuse les verrous\u00a0: Palimex ne peut pas y enregistrer de note sans risque. ";

// What a second process of this PC finds when it tries the lock.
enum class SecondProcess { SeesTheLock, TakesTheLock, Failed };

// The note that the holding check leaves beside the results file.
struct Note {
  std::string Host;
  // Seconds on the holder's clock, which the other PC compares with its own: the two clocks must
  // agree to within what is left of the hold.
  std::time_t Until = 0;
};

std::string HostName() {
  const std::string name = platform::HostName();
  return name.empty() ? "?" : name;
}

bool IsHostNameCharacter(char ch) {
  return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') ||
         ch == '.' || ch == '-' || ch == '_';
}

// The note's first line is all that is read of it: a pupil may put
// gigabytes under its name.
constexpr std::size_t kNoteBytes = 4096;

std::optional<Note> ReadNote(const fs::path& dir) {
  platform::TextFile file;
  platform::String line;
  if (!file.Open(dir, kNoteName, kNoteBytes) || !file.ReadLine(line)) return std::nullopt;
  std::istringstream text{std::string(line.View())};
  std::string mark;
  Note note;
  if (!(text >> mark >> note.Host >> note.Until) || mark != kNoteMark) return std::nullopt;
  // The name is printed on the technician's terminal: a host's name only.
  if (!std::all_of(note.Host.begin(), note.Host.end(), IsHostNameCharacter)) note.Host = "?";
  return note;
}

bool WriteNote(const fs::path& dir, const Note& note) {
  const std::string text =
      std::string(kNoteMark) + " " + note.Host + " " + std::to_string(note.Until) +
      "\nVérification du partage par « palimex-resultats partage »\u00a0: le poste " + note.Host +
      " tient le verrou du fichier de résultats.\n";
  return platform::ReplaceFile(dir, kNoteName, text);
}

void RemoveNote(const fs::path& dir) {
  if (const auto path = platform::FindFile(dir, kNoteName)) {
    // With an error code given, remove does not throw on a file system error; a note that stays is
    // ignored once its time is past.
    std::error_code ignored;
    fs::remove(*path, ignored);
  }
}

// A process of its own opens the file anew and tries the lock: on a share
// that forwards every lock as its daemon's own, even this one is not seen.
SecondProcess TryFromASecondProcess(const fs::path& dir) {
  const std::optional<int> found = platform::RunInChildProcess([&] {
    platform::RecordFile file(kRecordSize);
    const platform::LockAttempt attempt = file.Open(dir, kResultsFileName)
                                              ? file.TryLock(platform::FileLock::Exclusive)
                                              : platform::LockAttempt::Refused;
    return attempt == platform::LockAttempt::Busy     ? 0
           : attempt == platform::LockAttempt::Locked ? 1
                                                      : 2;
  });
  return found == 0   ? SecondProcess::SeesTheLock
         : found == 1 ? SecondProcess::TakesTheLock
                      : SecondProcess::Failed;
}

// True for a note that a check running now may have left: one whose time
// is past, or beyond the longest hold, was left by a check that was killed
// or written by hand.
bool IsCurrent(const Note& note, std::time_t now) {
  return note.Until > now && note.Until <= now + kLongestShareHoldSeconds + 60;
}

// "le poste salle12-pc03 (d'après sa note PALIMEX.VER, verrou tenu jusqu'à
// 10:42:17)": what the verdict relies on, so that a note written by
// someone else can be told apart.
std::string HolderNamed(const Note& note) {
  const std::tm local = platform::LocalTimeOf(note.Until);
  char until[16] = "?";
  std::strftime(until, sizeof until, "%H:%M:%S", &local);
  return "le poste " + note.Host + " (d'après sa note " + std::string(kNoteName) +
         ", verrou tenu jusqu'à " + until + ")";
}

// The second PC: the note says that another PC holds the lock right now.
int CheckAgainstTheHolder(platform::RecordFile& file, const Note& note, std::ostream& out) {
  switch (file.TryLock(platform::FileLock::Exclusive)) {
    case platform::LockAttempt::Busy:
      out << kCommand << "ce poste voit le verrou que tient " << HolderNamed(note) << ".\n"
          << kCommand << kShared << "\n";
      return kCommandDone;
    case platform::LockAttempt::Locked:
      out << kCommand << "ce poste ne voit pas le verrou que tient " << HolderNamed(note) << ".\n"
          << kCommand << kNotShared << kWhatToChange;
      return kCommandFailed;
    case platform::LockAttempt::Refused: break;
  }
  out << kCommand << kNoLocks << "\n" << kCommand << kNotShared << kWhatToChange;
  return kCommandFailed;
}

// The first PC: takes the lock, checks it on this PC, then holds it.
int HoldTheLock(const fs::path& dir, platform::RecordFile& file, int hold_seconds,
                std::ostream& out, std::ostream& err) {
  ConsoleLockWait wait = CompanionLockWait(ResultsFilePath(dir), err);
  if (TakeLock(file, platform::FileLock::Exclusive, wait) != platform::LockAttempt::Locked) {
    out << kCommand << kNoLocks << "\n" << kCommand << kNotShared << kWhatToChange;
    return kCommandFailed;
  }
  switch (TryFromASecondProcess(dir)) {
    case SecondProcess::SeesTheLock:
      out << kCommand << "sur ce poste, un second programme voit le verrou.\n";
      break;
    case SecondProcess::TakesTheLock:
      out << kCommand << "sur ce poste même, un second programme ne voit pas le verrou.\n"
          << kCommand << kNotShared << kWhatToChange;
      return kCommandFailed;
    case SecondProcess::Failed:
      err << kCommand << "impossible de lancer un second programme pour essayer le verrou.\n";
      return kCommandFailed;
  }
  const Note note{HostName(), std::time(nullptr) + hold_seconds};
  if (!WriteNote(dir, note)) {
    err << kCommand << "impossible d'écrire " << kNoteName
        << " dans le dossier\u00a0: rien n'est vérifié.\n";
    return kCommandFailed;
  }
  out << kCommand << "le verrou du fichier de résultats est tenu pendant "
      << Counted(static_cast<std::uint64_t>(hold_seconds), "seconde", "secondes")
      << " (Ctrl+C pour finir avant)\u00a0: lancez maintenant « palimex-resultats partage » "
         "dans ce dossier "
         "sur un autre poste. Les notes enregistrées entre-temps attendent la fin de la "
         "vérification."
      << std::endl;
  platform::WaitUnlessInterrupted(hold_seconds);
  RemoveNote(dir);
  out << kCommand << "fin de la vérification\u00a0: le verrou est rendu.\n";
  return kCommandDone;
}

}  // namespace

int CheckShare(const fs::path& dir, int hold_seconds, std::ostream& out, std::ostream& err) {
  platform::RecordFile file(kRecordSize);
  if (!file.Open(dir, kResultsFileName) && !file.CreateNew(dir, kResultsFileName) &&
      !file.Open(dir, kResultsFileName)) {
    err << kCommand << "impossible d'ouvrir ou de créer le fichier de résultats dans ce dossier "
        << "(dossier ou fichier protégé en écriture\u00a0?).\n";
    return kCommandFailed;
  }
  const std::optional<Note> note = ReadNote(dir);
  if (note && IsCurrent(*note, std::time(nullptr))) return CheckAgainstTheHolder(file, *note, out);
  // A note past its time or beyond the longest hold: no check holds the
  // lock now.
  RemoveNote(dir);
  return HoldTheLock(dir, file, hold_seconds, out, err);
}

}  // namespace results
