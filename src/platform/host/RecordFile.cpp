#include "platform/host/RecordFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>

#include "platform/host/DosNames.h"
#include "platform/host/FileIo.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

// The byte that record files shared by several PCs lock: past the first
// GiB, as SQLite does, where no file of records of this program reaches.
constexpr off_t kLockByte = off_t{1} << 30;

}  // namespace

RecordFile::~RecordFile() {
  Close();
}

bool RecordFile::OpenHost(const fs::path& path, int flags) {
  Close();
  fd_ = OpenSharedFile(path, flags);
  return fd_ >= 0;
}

bool RecordFile::Open(const fs::path& dir, std::string_view name) {
  Close();
  const auto path = FindFile(dir, name);
  if (!path || KindOf(*path) != HostFileKind::Regular || IsReadOnly(*path)) return false;
  return OpenHost(*path, O_RDWR);
}

bool RecordFile::OpenForReading(const fs::path& path) {
  Close();
  return KindOf(path) == HostFileKind::Regular && OpenHost(path, O_RDONLY);
}

bool RecordFile::CreateNew(const fs::path& dir, std::string_view name) {
  Close();
  if (!IsPlainFileName(name) || !CanReadFolder(dir) || FindFile(dir, name) || IsReadOnly(dir))
    return false;
  // O_EXCL creates no file through a link either.
  fd_ = ::open(NewFilePath(dir, name).c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  return fd_ >= 0;
}

bool RecordFile::Read(std::span<char> records) {
  return IsOpen() && WholeRecords(records.size()) && ReadAll(fd_, records);
}

bool RecordFile::Write(std::span<const char> records) {
  return IsOpen() && WholeRecords(records.size()) &&
         WriteAll(fd_, std::string_view(records.data(), records.size()));
}

std::optional<std::int64_t> RecordFile::RecordCount() const {
  const std::optional<std::uint64_t> size = ByteSize();
  if (!size) return std::nullopt;
  return static_cast<std::int64_t>(*size / record_size_);
}

std::optional<std::uint64_t> RecordFile::ByteSize() const {
  struct stat info {};
  if (!IsOpen() || ::fstat(fd_, &info) != 0) return std::nullopt;
  return static_cast<std::uint64_t>(info.st_size);
}

bool RecordFile::Seek(std::int64_t record) {
  if (!IsOpen() || record < 0) return false;
  const auto offset = static_cast<off_t>(record) * static_cast<off_t>(record_size_);
  return ::lseek(fd_, offset, SEEK_SET) == offset;
}

bool RecordFile::Resize(std::uint64_t bytes) {
  return IsOpen() && ::ftruncate(fd_, static_cast<off_t>(bytes)) == 0;
}

bool RecordFile::AppendWhole(std::span<const char> records) {
  const std::optional<std::uint64_t> old_size = ByteSize();
  const std::optional<std::int64_t> count = RecordCount();
  if (!old_size || !count || !Seek(*count)) return false;
  if (Write(records) && Flush()) return true;
  // What a full disk or a quota let through goes again, so that the same
  // append tried once more adds every record once.
  Resize(*old_size);
  Flush();
  return false;
}

// An open-file-description lock first: a classic POSIX lock would drop as
// soon as any descriptor of the file closes in the process, and flock is
// emulated by byte-range locks on network file systems anyway. Kernels
// before Linux 3.15, and network or FUSE file systems whose client handles
// only the locks that a process owns, refuse it (EINVAL, ENOLCK or
// EOPNOTSUPP) while they take classic ones. There the classic lock is taken
// on the same descriptor, which this object keeps open for the file's whole
// use, so that it lasts as long; the program opens no other descriptor of a
// locked file meanwhile.
LockAttempt RecordFile::TryLock(FileLock kind) {
  if (!IsOpen()) return LockAttempt::Refused;
  struct flock lock {};
  lock.l_type = kind == FileLock::Exclusive ? F_WRLCK : F_RDLCK;
  lock.l_whence = SEEK_SET;
  lock.l_start = kLockByte;
  lock.l_len = 1;
  int result = ::fcntl(fd_, F_OFD_SETLK, &lock);
  if (result != 0 && (errno == EINVAL || errno == ENOLCK || errno == EOPNOTSUPP)) {
    lock.l_pid = 0;
    result = ::fcntl(fd_, F_SETLK, &lock);
  }
  if (result == 0) return LockAttempt::Locked;
  return errno == EAGAIN || errno == EACCES || errno == EINTR ? LockAttempt::Busy
                                                              : LockAttempt::Refused;
}

bool RecordFile::IsFileAt(const fs::path& path) const {
  struct stat open_file {};
  struct stat named_file {};
  return IsOpen() && ::fstat(fd_, &open_file) == 0 && ::stat(path.c_str(), &named_file) == 0 &&
         open_file.st_dev == named_file.st_dev && open_file.st_ino == named_file.st_ino;
}

bool RecordFile::Flush() {
  return IsOpen() && ::fsync(fd_) == 0;
}

bool RecordFile::Close() {
  if (!IsOpen()) return true;
  const int fd = fd_;
  fd_ = -1;
  return ::close(fd) == 0;
}

}  // namespace platform
