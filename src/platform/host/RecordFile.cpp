/*
 * Keeps one descriptor, `fd_`, and moves fixed-size records through it. An open or a creation
 * first closes what was open, so a failed one leaves the object closed. Reads and writes go on
 * from the current position, which Seek sets in records.
 */
#include "platform/host/RecordFile.h"

#include <fcntl.h>

#include <optional>

#include "platform/host/DosNames.h"
#include "platform/host/FileIo.h"
#include "platform/host/SystemFiles.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

// The byte that record files shared by several PCs lock: past the first
// GiB, as SQLite does, where no file of records of this program reaches.
constexpr std::uint64_t kLockByte = std::uint64_t{1} << 30;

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
  // FindFile also answers nothing for a name that is not plain and for an unreadable folder;
  // without the first two tests either would pass for a free name.
  if (!IsPlainFileName(name) || !CanReadFolder(dir) || FindFile(dir, name) || IsReadOnly(dir))
    return false;
  fd_ = CreateExclusive(NewFilePath(dir, name), true);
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
  // The division drops a partial record at the end: 250 bytes in records of 100 count as 2.
  return static_cast<std::int64_t>(*size / record_size_);
}

std::optional<std::uint64_t> RecordFile::ByteSize() const {
  if (!IsOpen()) return std::nullopt;
  return FileSize(fd_);
}

bool RecordFile::Seek(std::int64_t record) {
  // A negative number would become a huge offset once cast.
  if (!IsOpen() || record < 0) return false;
  return SeekTo(fd_, static_cast<std::uint64_t>(record) * record_size_);
}

bool RecordFile::Resize(std::uint64_t bytes) {
  return IsOpen() && ResizeFile(fd_, bytes);
}

// Starts after the last whole record, so a partial tail is overwritten: at 250 bytes in records of
// 100, it writes from 200. The size is measured before the write, so processes appending to the
// same file need a lock around the call.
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

LockAttempt RecordFile::TryLock(FileLock kind) {
  return IsOpen() ? LockByte(fd_, kLockByte, kind) : LockAttempt::Refused;
}

bool RecordFile::IsFileAt(const fs::path& path) const {
  return IsOpen() && IsSameFile(fd_, path);
}

bool RecordFile::Flush() {
  return IsOpen() && SyncFile(fd_);
}

bool RecordFile::Close() {
  if (!IsOpen()) return true;
  const int fd = fd_;
  // Forgotten before the close, so that a failed close is not repeated on a number the system may
  // have given to another file.
  fd_ = -1;
  return CloseFile(fd);
}

}  // namespace platform
