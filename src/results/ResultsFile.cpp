#include "results/ResultsFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/Cp437.h"
#include "platform/Files.h"
#include "platform/ProgramExit.h"
#include "ui/MessageBox.h"
#include "ui/Screen.h"

namespace results {

using namespace platform::literals;

namespace {

constexpr auto kErrorTitle = "Erreur"_cp;
constexpr auto kCannotCreate =
    "Impossible d'enregistrer les résultats sur disque. Celui-ci doit être protégé en écriture. "
    "Déprotégez-le et cliquez sur <Réessayer>. Sinon, cliquez sur <Annuler>"_cp;
constexpr auto kWriteFailed = "Erreur générale en écriture. Impossible de sauvegarder les résultats."_cp;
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

// The byte that every writer and reader locks: past the first GiB, as
// SQLite does, so that no lock ever covers the records themselves.
constexpr off_t kLockByte = off_t{1} << 30;
constexpr std::size_t kMaxEntries = 65535;

// The file of the working directory, open for reading and writing, closed
// (which also drops its lock) when it goes out of scope.
class OpenFile {
 public:
  OpenFile() = default;
  explicit OpenFile(int fd) : fd_(fd) {}
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() {
    if (fd_ >= 0) ::close(fd_);
  }
  bool IsOpen() const { return fd_ >= 0; }
  int Fd() const { return fd_; }

  // Waits for the lock: `type` is F_WRLCK for a writer, F_RDLCK for a reader.
  bool Lock(short type) const {
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = kLockByte;
    lock.l_len = 1;
    int result = 0;
    do {
      result = ::fcntl(fd_, F_OFD_SETLKW, &lock);
    } while (result != 0 && errno == EINTR);
    return result == 0;
  }

  // The size of the file; a failure here has no answer but a run-time error.
  off_t Size() const {
    struct stat status {};
    if (::fstat(fd_, &status) != 0) platform::RunTimeError(platform::kDiskReadError);
    return status.st_size;
  }

 private:
  int fd_ = -1;
};

// A file of fixed-size records that cannot be written counts as one that
// cannot be opened: a read-only file among them, even for root.
int OpenForReadingAndWriting(const std::filesystem::path& path, int flags = 0) {
  if (platform::IsReadOnly(path)) {
    errno = EACCES;
    return -1;
  }
  return ::open(path.c_str(), O_RDWR | O_CLOEXEC | flags, 0666);
}

// The results file answers to its name in any case; a new one gets it in
// capitals.
std::filesystem::path ResultsPath(const ui::Toolkit& tk) {
  return platform::FindFile(tk.WorkingDirectory, kResultsFileName)
      .value_or(tk.WorkingDirectory / kResultsFileName);
}

bool WriteAll(int fd, const char* bytes, std::size_t size, off_t offset) {
  while (size > 0) {
    const ssize_t written = ::pwrite(fd, bytes, size, offset);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes += written;
    size -= static_cast<std::size_t>(written);
    offset += written;
  }
  return true;
}

bool ReadAll(int fd, std::string& bytes) {
  for (std::size_t done = 0; done < bytes.size();) {
    const ssize_t got = ::pread(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    done += static_cast<std::size_t>(got);
  }
  return true;
}

void ShowSortProgress(ui::Toolkit& tk, int percent) {
  ui::HidePointer(tk);
  ui::SetColours(tk, ui::colour::kWhite, ui::colour::kCyan);
  ui::WriteAt(tk, 1, ui::kStatusRow, " En cours: " + std::to_string(percent) + " %");
  ui::ShowPointer(tk);
}

}  // namespace

AppendOutcome AppendRecordToFile(const std::filesystem::path& path, const ResultRecord& record) {
  int fd = -1;
  while (fd < 0) {
    fd = OpenForReadingAndWriting(path);
    if (fd >= 0 || errno != ENOENT) break;
    // Created only when no file of that name exists; when another PC has
    // just created it, the next turn opens that one.
    fd = OpenForReadingAndWriting(path, O_CREAT | O_EXCL);
    if (fd < 0 && errno != EEXIST) break;
  }
  const OpenFile file(fd);
  if (!file.IsOpen()) return AppendOutcome::CannotOpen;
  if (!file.Lock(F_WRLCK)) return AppendOutcome::WriteFailed;
  const off_t size = file.Size();
  const off_t end = size - size % static_cast<off_t>(kRecordSize);
  const RecordBytes bytes = EncodeRecord(record);
  if (!WriteAll(file.Fd(), bytes.data(), bytes.size(), end)) return AppendOutcome::WriteFailed;
  if (::fsync(file.Fd()) != 0) return AppendOutcome::WriteFailed;
  file.Lock(F_UNLCK);
  return AppendOutcome::Written;
}

void AppendResult(ui::Toolkit& tk, std::string_view name, std::string_view first_name,
                  std::string_view class_name, std::uint8_t grade, ExerciseKind kind) {
  const ResultRecord record = MakeRecord(name, first_name, class_name, grade, kind);
  for (;;) {
    switch (AppendRecordToFile(ResultsPath(tk), record)) {
      case AppendOutcome::Written: return;
      case AppendOutcome::WriteFailed:
        ui::MessageBox(tk, kErrorTitle, kWriteFailed, ui::kMessageOk);
        return;
      case AppendOutcome::CannotOpen:
        if (ui::MessageBox(tk, kErrorTitle, kCannotCreate, ui::kMessageRetry) != 1) return;
        break;
    }
  }
}

namespace {

// The whole file read under the reader's lock; empty when it cannot be
// opened or holds no whole record. No message is shown while the lock is
// held, so that no PC waits on a dialog.
enum class ReadOutcome { Read, Nothing, ReadFailed };

ReadOutcome ReadResultsFile(const std::filesystem::path& path, std::string& bytes) {
  const OpenFile file(OpenForReadingAndWriting(path));
  if (!file.IsOpen() || !file.Lock(F_RDLCK)) return ReadOutcome::Nothing;
  bytes.resize(static_cast<std::size_t>(file.Size()));
  if (bytes.size() < kRecordSize) return ReadOutcome::Nothing;
  return ReadAll(file.Fd(), bytes) ? ReadOutcome::Read : ReadOutcome::ReadFailed;
}

}  // namespace

bool LoadResults(ui::Toolkit& tk, ResultList& list) {
  std::string bytes;
  switch (ReadResultsFile(ResultsPath(tk), bytes)) {
    case ReadOutcome::Nothing:
      ui::MessageBox(tk, kErrorTitle, kNothingToLoad, ui::kMessageOk);
      return true;
    case ReadOutcome::ReadFailed:
      ui::MessageBox(tk, kErrorTitle, kReadFailed, ui::kMessageOk);
      return true;
    case ReadOutcome::Read: break;
  }
  list.Entries = DecodeResults(bytes, kMaxEntries);
  list.Count = static_cast<std::uint16_t>(list.Entries.size());
  SortResults(list.Entries, [&](int percent) { ShowSortProgress(tk, percent); });
  return false;
}

namespace {

bool EmptyResultsFile(const std::filesystem::path& path) {
  const OpenFile file(OpenForReadingAndWriting(path));
  return file.IsOpen() && file.Lock(F_WRLCK) && ::ftruncate(file.Fd(), 0) == 0 &&
         ::fsync(file.Fd()) == 0;
}

}  // namespace

void EraseResults(ui::Toolkit& tk) {
  while (!EmptyResultsFile(ResultsPath(tk))) {
    if (ui::MessageBox(tk, kErrorTitle, kCannotErase, ui::kMessageRetry) != 1) return;
  }
}

void FreeResults(ResultList& list) {
  list.Entries.clear();
  list.Entries.shrink_to_fit();
  list.Count = 0;
}

}  // namespace results
