#include "platform/host/ReplaceFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <random>
#include <string>

#include "platform/host/DosNames.h"
#include "platform/host/FileIo.h"
#include "platform/host/FileStreams.h"
#include "platform/machine/Cp437.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kTemporaryEnd = ".tmp";
constexpr std::size_t kNumberDigits = 8;
constexpr auto kStaleAfter = std::chrono::minutes(1);
constexpr int kNameAttempts = 100;

// ".PALIMEX.CFG.0123ABCD.tmp": a name under which a new content of the file
// of the host name `host_name` waits to replace it.
fs::path TemporaryPath(const fs::path& dir, const std::string& host_name, std::uint32_t number) {
  char suffix[16];
  std::snprintf(suffix, sizeof suffix, ".%08X", number);
  return dir / ("." + host_name + suffix + std::string(kTemporaryEnd));
}

bool IsTemporaryName(std::string_view host_name) {
  constexpr std::size_t kTail = 1 + kNumberDigits + kTemporaryEnd.size();  // ".0123ABCD.tmp"
  if (host_name.size() < 1 + 1 + kTail || host_name[0] != '.' ||
      !host_name.ends_with(kTemporaryEnd))
    return false;
  const std::string_view number = host_name.substr(host_name.size() - kTail, 1 + kNumberDigits);
  return number[0] == '.' && std::all_of(number.begin() + 1, number.end(), [](char ch) {
           return (ch >= '0' && ch <= '9') || (ch >= 'A' && ch <= 'F');
         });
}

// What is replaced: its host path, and the old file's mode when there is one.
struct Target {
  fs::path Path;
  std::optional<mode_t> OldMode;
};

bool WriteContent(int fd, const Target& target, std::string_view bytes) {
  return (!target.OldMode || ::fchmod(fd, *target.OldMode) == 0) && WriteAll(fd, bytes) &&
         ::fsync(fd) == 0;
}

enum class Outcome { Done, Failed, Unsupported };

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
Outcome LinkFailure() {
  return errno == ENOENT || errno == EPERM || errno == EOPNOTSUPP ? Outcome::Unsupported
                                                                  : Outcome::Failed;
}

// The whole unnamed file takes the target's name. Where no file has it, in
// one step. A name cannot be linked over an existing one, so over an old file
// through a fresh name, renamed over it at once: the one moment at which a
// kill leaves a name behind, which the start-up's clean-up removes.
Outcome NameUnnamed(int fd, const fs::path& dir, std::string_view name, const Target& target) {
  if (!target.OldMode) {
    if (LinkUnnamed(fd, target.Path)) return Outcome::Done;
    if (errno != EEXIST) return LinkFailure();  // else created meanwhile: replaced as an old file
  }
  std::random_device random;
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    const fs::path fresh = TemporaryPath(dir, Cp437ToUtf8(name), random());
    if (!LinkUnnamed(fd, fresh)) {
      if (errno == EEXIST) continue;
      return LinkFailure();
    }
    if (::rename(fresh.c_str(), target.Path.c_str()) == 0) return Outcome::Done;
    ::unlink(fresh.c_str());
    return Outcome::Failed;
  }
  return Outcome::Failed;
}

Outcome ReplaceThroughUnnamedFile(const fs::path& dir, std::string_view name, const Target& target,
                                  std::string_view bytes) {
  const int fd = ::open(dir.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
  if (fd < 0) {
    // Kernels and file systems without unnamed files answer one of these.
    return errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL ? Outcome::Unsupported
                                                                     : Outcome::Failed;
  }
  const Outcome outcome =
      WriteContent(fd, target, bytes) ? NameUnnamed(fd, dir, name, target) : Outcome::Failed;
  const bool closed = ::close(fd) == 0;
  return outcome == Outcome::Done && !closed ? Outcome::Failed : outcome;
}

// A new file of the directory under a name that nobody else uses, for the
// new content of the file of the host name `host_name`.
int CreateTemporary(const fs::path& dir, const std::string& host_name, fs::path& path) {
  std::random_device random;
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    path = TemporaryPath(dir, host_name, random());
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

bool ReplaceThroughNamedFile(const fs::path& dir, std::string_view name, const Target& target,
                             std::string_view bytes) {
  fs::path temporary;
  const int fd = CreateTemporary(dir, Cp437ToUtf8(name), temporary);
  if (fd < 0) return false;
  bool done = WriteContent(fd, target, bytes);
  done = ::close(fd) == 0 && done;
  done = done && ::rename(temporary.c_str(), target.Path.c_str()) == 0;
  if (!done) ::unlink(temporary.c_str());
  return done;
}

}  // namespace

bool ReplaceFile(const fs::path& dir, std::string_view name, std::string_view bytes,
                 TemporaryFile way) {
  // In a folder that cannot be read, the file that the name answers to
  // cannot be known: it might be replaced by the wrong one.
  if (!IsPlainFileName(name) || !CanReadFolder(dir) || IsReadOnly(dir)) return false;
  Target target{FindFile(dir, name).value_or(NewFilePath(dir, name)), std::nullopt};
  const HostFileKind kind = KindOf(target.Path);
  if (kind == HostFileKind::Unusable || (kind == HostFileKind::Regular && IsReadOnly(target.Path)))
    return false;
  struct stat old {};
  if (kind == HostFileKind::Regular) {
    if (::stat(target.Path.c_str(), &old) != 0) return false;
    target.OldMode = old.st_mode & 07777;
  }

  Outcome outcome = Outcome::Unsupported;
  if (way == TemporaryFile::Unnamed) outcome = ReplaceThroughUnnamedFile(dir, name, target, bytes);
  if (outcome == Outcome::Unsupported) {
    outcome = ReplaceThroughNamedFile(dir, name, target, bytes) ? Outcome::Done : Outcome::Failed;
  }
  // The new content is in place; a failed flush of the directory entry is
  // still reported, since the rename might not survive a power cut.
  return outcome == Outcome::Done && FlushDirectory(dir);
}

NewFileOutcome WriteNewFile(const fs::path& dir, std::string_view name, std::string_view bytes) {
  if (!IsPlainFileName(name) || !CanReadFolder(dir) || IsReadOnly(dir))
    return NewFileOutcome::Failed;
  if (FindFile(dir, name)) return NewFileOutcome::NameTaken;
  fs::path temporary;
  const int fd = CreateTemporary(dir, Cp437ToUtf8(name), temporary);
  if (fd < 0) return NewFileOutcome::Failed;
  const fs::path target = NewFilePath(dir, name);
  const bool written = WriteContent(fd, Target{target, std::nullopt}, bytes);
  NewFileOutcome outcome =
      ::close(fd) == 0 && written ? NewFileOutcome::Written : NewFileOutcome::Failed;
  if (outcome == NewFileOutcome::Written &&
      ::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) != 0) {
    // Where the file system cannot rename without replacing, the name,
    // free a moment ago, is taken by a plain rename.
    if (errno == EEXIST)
      outcome = NewFileOutcome::NameTaken;
    else if (errno != EINVAL || ::rename(temporary.c_str(), target.c_str()) != 0)
      outcome = NewFileOutcome::Failed;
  }
  if (outcome != NewFileOutcome::Written) {
    ::unlink(temporary.c_str());
    return outcome;
  }
  // A name that might not survive a power cut is no new file.
  if (FlushDirectory(dir)) return outcome;
  ::unlink(target.c_str());
  return NewFileOutcome::Failed;
}

OutputFile::OutputFile() : stream_(nullptr) {}

OutputFile::~OutputFile() {
  if (fd_ < 0) return;
  ::close(fd_);
  ::unlink(temporary_.c_str());
}

bool OutputFile::Begin(const fs::path& path) {
  struct stat old {};
  if (::lstat(path.c_str(), &old) == 0) {
    if (S_ISREG(old.st_mode) && IsReadOnly(path)) return false;
    if (!S_ISREG(old.st_mode) && !S_ISLNK(old.st_mode)) return false;
    if (S_ISREG(old.st_mode)) old_mode_ = old.st_mode & 07777;
  } else if (errno != ENOENT) {
    return false;
  }
  path_ = path;
  if (path.filename().empty() || IsReadOnly(FolderOf(path))) return false;
  fd_ = CreateTemporary(FolderOf(path), path.filename().string(), temporary_);
  if (fd_ < 0) return false;
  buffer_ = std::make_unique<DescriptorBuffer>(fd_);
  stream_.rdbuf(buffer_.get());
  return true;
}

bool OutputFile::Sync() {
  return fd_ >= 0 && stream_.flush().good() && ::fsync(fd_) == 0;
}

bool OutputFile::Commit() {
  if (fd_ < 0) return false;
  stream_.flush();
  const bool written =
      stream_.good() && (!old_mode_ || ::fchmod(fd_, *old_mode_) == 0) && ::fsync(fd_) == 0;
  const bool closed = ::close(fd_) == 0;
  fd_ = -1;
  if (written && closed && ::rename(temporary_.c_str(), path_.c_str()) == 0)
    return FlushDirectory(FolderOf(path_));
  ::unlink(temporary_.c_str());
  return false;
}

void RemoveStaleTemporaryFiles(const fs::path& dir) {
  const auto stale_before = fs::file_time_type::clock::now() - kStaleAfter;
  std::error_code error;
  for (fs::directory_iterator it(dir, error), end; !error && it != end; it.increment(error)) {
    std::error_code ignored;
    if (!IsTemporaryName(it->path().filename().string()) ||
        !fs::is_regular_file(it->symlink_status(ignored))) {
      continue;
    }
    const auto written = it->last_write_time(ignored);
    if (!ignored && written < stale_before) fs::remove(it->path(), ignored);
  }
}

}  // namespace platform
