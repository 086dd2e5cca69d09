#include "platform/host/SystemFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/host/FileIo.h"

namespace platform {

namespace fs = std::filesystem;

EntryKind EntryKindOf(const fs::path& path) {
  struct stat entry {};
  if (::lstat(path.c_str(), &entry) != 0)
    return errno == ENOENT ? EntryKind::None : EntryKind::Unknown;
  if (S_ISREG(entry.st_mode)) return EntryKind::Regular;
  return S_ISLNK(entry.st_mode) ? EntryKind::Link : EntryKind::Other;
}

int CreateExclusive(const fs::path& path, bool with_reading, bool& name_taken) {
  // O_EXCL creates no file through a link either.
  const int fd =
      ::open(path.c_str(), (with_reading ? O_RDWR : O_WRONLY) | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  name_taken = fd < 0 && errno == EEXIST;
  return fd;
}

bool SyncFile(int fd) {
  return ::fsync(fd) == 0;
}

bool CloseFile(int fd) {
  return ::close(fd) == 0;
}

bool RemoveFile(const fs::path& path) {
  return ::unlink(path.c_str()) == 0;
}

bool RenameOver(const fs::path& from, const fs::path& to) {
  return ::rename(from.c_str(), to.c_str()) == 0;
}

RenameOutcome RenameWithoutReplacing(const fs::path& from, const fs::path& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
    return RenameOutcome::Done;
  if (errno == EEXIST) return RenameOutcome::NameTaken;
  // Where the file system cannot rename without replacing, the name, free a
  // moment ago, is taken by a plain rename.
  return errno == EINVAL && RenameOver(from, to) ? RenameOutcome::Done : RenameOutcome::Failed;
}

std::optional<unsigned> PermissionsToKeep(const fs::path& path) {
  struct stat old {};
  if (::stat(path.c_str(), &old) != 0) return std::nullopt;
  return old.st_mode & 07777;
}

bool GivePermissions(int fd, unsigned permissions) {
  return ::fchmod(fd, permissions) == 0;
}

namespace {

constexpr int kNameAttempts = 100;

// Gives the unnamed file `fd` the name `path`; false, with errno, when it
// cannot.
bool LinkUnnamed(int fd, const fs::path& path) {
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0) return true;
  // Without /proc, a process that may look up any file links the descriptor itself.
  return errno == ENOENT && ::linkat(fd, "", AT_FDCWD, path.c_str(), AT_EMPTY_PATH) == 0;
}

// Linking an unnamed file fails for want of /proc or of the right to link a
// descriptor, or because the file system cannot: the named way is left.
UnnamedOutcome LinkFailure() {
  return errno == ENOENT || errno == EPERM || errno == EOPNOTSUPP ? UnnamedOutcome::Unsupported
                                                                  : UnnamedOutcome::Failed;
}

// The whole unnamed file takes the target's name. Where no file has it, in
// one step. A name cannot be linked over an existing one, so over an old file
// through a fresh name, renamed over it at once: the one moment at which a
// kill leaves a name behind, which the start-up's clean-up removes.
UnnamedOutcome NameUnnamed(int fd, const fs::path& target, bool old_file,
                           const std::function<fs::path()>& fresh_name) {
  if (!old_file) {
    if (LinkUnnamed(fd, target)) return UnnamedOutcome::Done;
    if (errno != EEXIST) return LinkFailure();  // else created meanwhile: replaced as an old file
  }
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    const fs::path fresh = fresh_name();
    if (!LinkUnnamed(fd, fresh)) {
      if (errno == EEXIST) continue;
      return LinkFailure();
    }
    if (RenameOver(fresh, target)) return UnnamedOutcome::Done;
    RemoveFile(fresh);
    return UnnamedOutcome::Failed;
  }
  return UnnamedOutcome::Failed;
}

}  // namespace

UnnamedOutcome ReplaceThroughUnnamedFile(const fs::path& dir, const fs::path& target,
                                         std::optional<unsigned> permissions,
                                         std::string_view bytes,
                                         const std::function<fs::path()>& fresh_name) {
  const int fd = ::open(dir.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
  if (fd < 0) {
    // Kernels and file systems without unnamed files answer one of these.
    return errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL ? UnnamedOutcome::Unsupported
                                                                     : UnnamedOutcome::Failed;
  }
  const bool written =
      (!permissions || GivePermissions(fd, *permissions)) && WriteAll(fd, bytes) && SyncFile(fd);
  const UnnamedOutcome outcome = written
                                     ? NameUnnamed(fd, target, permissions.has_value(), fresh_name)
                                     : UnnamedOutcome::Failed;
  const bool closed = CloseFile(fd);
  return outcome == UnnamedOutcome::Done && !closed ? UnnamedOutcome::Failed : outcome;
}

std::optional<std::uint64_t> FileSize(int fd) {
  struct stat info {};
  if (::fstat(fd, &info) != 0) return std::nullopt;
  return static_cast<std::uint64_t>(info.st_size);
}

bool SeekTo(int fd, std::uint64_t offset) {
  const auto position = static_cast<off_t>(offset);
  return ::lseek(fd, position, SEEK_SET) == position;
}

bool ResizeFile(int fd, std::uint64_t bytes) {
  return ::ftruncate(fd, static_cast<off_t>(bytes)) == 0;
}

// An open-file-description lock first: a classic POSIX lock would drop as
// soon as any descriptor of the file closes in the process, and flock is
// emulated by byte-range locks on network file systems anyway. Kernels
// before Linux 3.15, and network or FUSE file systems whose client handles
// only the locks that a process owns, refuse it (EINVAL, ENOLCK or
// EOPNOTSUPP) while they take classic ones. There the classic lock is taken
// on the same descriptor, which the record file keeps open for the file's
// whole use, so that it lasts as long; the program opens no other
// descriptor of a locked file meanwhile.
LockAttempt LockByte(int fd, std::uint64_t offset, FileLock kind) {
  struct flock lock {};
  lock.l_type = kind == FileLock::Exclusive ? F_WRLCK : F_RDLCK;
  lock.l_whence = SEEK_SET;
  lock.l_start = static_cast<off_t>(offset);
  lock.l_len = 1;
  int result = ::fcntl(fd, F_OFD_SETLK, &lock);
  if (result != 0 && (errno == EINVAL || errno == ENOLCK || errno == EOPNOTSUPP)) {
    lock.l_pid = 0;
    result = ::fcntl(fd, F_SETLK, &lock);
  }
  if (result == 0) return LockAttempt::Locked;
  return errno == EAGAIN || errno == EACCES || errno == EINTR ? LockAttempt::Busy
                                                              : LockAttempt::Refused;
}

bool IsSameFile(int fd, const fs::path& path) {
  struct stat open_file {};
  struct stat named_file {};
  return ::fstat(fd, &open_file) == 0 && ::stat(path.c_str(), &named_file) == 0 &&
         open_file.st_dev == named_file.st_dev && open_file.st_ino == named_file.st_ino;
}

std::optional<fs::path> EntryNamed(const fs::path& dir, const fs::path& name) {
  std::error_code error;
  const fs::path path = dir / name;
  if (!fs::exists(fs::symlink_status(path, error))) return std::nullopt;
  return path;
}

std::optional<std::string> SystemShortName(const fs::path&) {
  return std::nullopt;
}

}  // namespace platform
