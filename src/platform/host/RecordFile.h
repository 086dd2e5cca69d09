// A file of fixed-size records of the working directory, opened by its DOS
// name. Every operation says whether it worked.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>

namespace platform {

// How a file shared by several PCs is locked: one lock for the whole file.
enum class FileLock { Shared, Exclusive };

// What one try at the lock found: the lock taken, the lock held by another
// open file (another PC, another process, another file of this one), or no
// lock to be had at all on that file system.
enum class LockAttempt { Locked, Busy, Refused };

// A file of fixed-size records, always opened for reading and writing.
class RecordFile {
 public:
  explicit RecordFile(std::size_t record_size) : record_size_(record_size) {}
  ~RecordFile();
  RecordFile(const RecordFile&) = delete;
  RecordFile& operator=(const RecordFile&) = delete;

  // An existing file; fails for a missing, read-only or unusable one.
  bool Open(const std::filesystem::path& dir, std::string_view name);
  // An existing file by its host path, for reading alone, so that a
  // read-only copy can be read too: how the command-line companions open the
  // files that they are given.
  bool OpenForReading(const std::filesystem::path& path);
  // A new, empty file; fails when a file of that name is already there, or
  // may be (the folder cannot be read), so that no existing file is ever
  // emptied by a creation, and in a read-only directory.
  bool CreateNew(const std::filesystem::path& dir, std::string_view name);
  // Whole records at the current position, which moves past them; a record
  // cut short by the end of the file is a failure.
  bool Read(std::span<char> records);
  bool Write(std::span<const char> records);
  // The number of whole records.
  std::optional<std::int64_t> RecordCount() const;
  // The size in bytes, a last record cut short included.
  std::optional<std::uint64_t> ByteSize() const;
  bool Seek(std::int64_t record);
  // Cuts the file, or makes it longer with zeros, to `bytes` bytes.
  bool Resize(std::uint64_t bytes);
  // Under a writer's lock: `records` after the last whole record, put on the
  // disk. When any of it fails, the file is cut back to its old size, so
  // that it holds all of the records or none of them.
  bool AppendWhole(std::span<const char> records);
  // Locks the file, without waiting, for this open file alone (Exclusive)
  // or for readers only (Shared). The lock stays until Close and covers one
  // byte past the first GiB rather than the records: network file systems
  // that enforce byte-range locks would otherwise bar the records to other
  // PCs.
  LockAttempt TryLock(FileLock kind);
  // True while `path` names the open file. A file whose whole content is
  // written anew by a rename over it (ReplaceFile.h) is another file: a lock
  // taken on the old one guards nothing, and the new one is to be opened and
  // locked instead.
  bool IsFileAt(const std::filesystem::path& path) const;
  // Puts what was written on the disk.
  bool Flush();
  bool Close();
  bool IsOpen() const { return fd_ >= 0; }

 private:
  bool OpenHost(const std::filesystem::path& path, int flags);
  bool WholeRecords(std::size_t size) const { return size > 0 && size % record_size_ == 0; }

  std::size_t record_size_;
  int fd_ = -1;
};

}  // namespace platform
