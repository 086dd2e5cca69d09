// The files of the working directory, as the program sees them on the system
// it was made for: names in code page 437 matched without regard to the case
// of a to z, short 8.3 names from the directory search (a longer name gets a
// stable short alias that opens the same file), and a read-only rule that
// holds for every user: a file without any write permission bit cannot be
// opened for writing, even by root. Every operation says whether it worked.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/CountedString.h"

namespace platform {

// A short name: at most 8 characters, a dot and at most 3.
using ShortName = CountedString<12>;

// True when `name` names a file of the directory itself: not empty, no path
// separator, no drive, no control code, and neither "." nor "..".
bool IsPlainFileName(std::string_view name);

// The host file that `name` (code page 437) names in `dir`: the file of that
// very name, else the one whose name matches without regard to case, else
// the one whose short name it is. Empty when no file answers to it, and for
// every name that is not a plain file name.
std::optional<std::filesystem::path> FindFile(const std::filesystem::path& dir,
                                              std::string_view name);

// A file without any write permission bit is read-only, whoever asks.
bool IsReadOnly(const std::filesystem::path& file);

// One entry of the directory search.
struct DirectoryEntry {
  ShortName Name;                 // capitals, as the search gives it
  std::filesystem::path HostPath;
};

// Every entry of `dir` (files and subdirectories, hidden ones included) in
// the order of their host names, each with its short name: its own name in
// capitals when it fits 8.3, else an alias of the first two characters, four
// hexadecimal digits of a hash of the whole name and "~1" ("~2"... only when
// two names of the directory give the same alias), with the first three
// characters of its extension.
std::vector<DirectoryEntry> ListDirectory(const std::filesystem::path& dir);

// Directory search by a pattern such as "*.PLX" (* and ?, without regard to
// case), every attribute accepted: first match, next match.
class DirectorySearch {
 public:
  bool FindFirst(const std::filesystem::path& dir, std::string_view pattern);
  bool FindNext();
  // The current match's name; empty before a match was found.
  ShortName Name() const { return next_ == 0 ? ShortName{} : matches_[next_ - 1].Name; }

 private:
  std::vector<DirectoryEntry> matches_;
  std::size_t next_ = 0;
};

// The full path name of the file that `name` names in `dir`, as the system
// names it, its parts separated by "\\": every part in its long form when
// `long_form`, in its short form otherwise. Empty when no file answers.
std::optional<String> FullPathName(const std::filesystem::path& dir, std::string_view name,
                                   bool long_form);

// How a file shared by several PCs is locked: one lock for the whole file.
enum class FileLock { Shared, Exclusive };

// A file of fixed-size records, always opened for reading and writing.
class RecordFile {
 public:
  explicit RecordFile(std::size_t record_size) : record_size_(record_size) {}
  ~RecordFile();
  RecordFile(const RecordFile&) = delete;
  RecordFile& operator=(const RecordFile&) = delete;

  // An existing file; fails for a missing or read-only one.
  bool Open(const std::filesystem::path& dir, std::string_view name);
  // A new, empty file; fails when a file of that name is already there, so
  // that no existing file is ever emptied by a creation.
  bool CreateNew(const std::filesystem::path& dir, std::string_view name);
  // Whole records at the current position, which moves past them; a record
  // cut short by the end of the file is a failure.
  bool Read(std::span<char> records);
  bool Write(std::span<const char> records);
  // The number of whole records.
  std::optional<std::int32_t> RecordCount() const;
  bool Seek(std::int32_t record);
  // Cuts the file at the current record.
  bool Truncate();
  // Waits until the file is locked for this open file alone (Exclusive) or
  // for readers only (Shared). The lock stays until Close, whatever other
  // descriptors of the file the process closes, and covers one byte past
  // the first GiB rather than the records: network file systems that
  // enforce byte-range locks would otherwise bar the records to other PCs.
  bool Lock(FileLock kind);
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

// A text file opened for reading. A line runs up to a carriage return; a
// line feed right after it belongs to the line end, one anywhere else is a
// character of the line. The text ends at the file's end or at its first
// Ctrl-Z (26). A file that is valid UTF-8 and holds a multi-byte sequence
// (a byte-order mark counts), as today's editors save text, reads as the
// code page 437 text of the same characters, "?" standing for those that
// code page 437 lacks; any other file reads as it is.
class TextFile {
 public:
  bool Open(const std::filesystem::path& dir, std::string_view name);
  // The next line, at most `max_length` characters of it; the rest of the
  // line is skipped. At the end of the file it gives an empty line.
  bool ReadLine(String& line, std::size_t max_length = String::kCapacity);
  bool Eof() const { return !open_ || pos_ >= text_.size(); }
  bool Close();

  // The same reading over bytes already in memory, for tests and fuzzing.
  void OpenBytes(std::string_view bytes);

 private:
  std::string text_;
  std::size_t pos_ = 0;
  bool open_ = false;
};

// Writes `bytes` as the whole new content of the file `name`, so that the old
// file stays whole until the new one is safely on the disk: a temporary file
// in the same directory, given the old file's mode, flushed, closed and
// checked, renamed over the old one, and the directory flushed. Fails, and
// leaves everything as it was, for a read-only file (rename itself would not
// look at its permission bits) and on any failure of the disk.
bool ReplaceFile(const std::filesystem::path& dir, std::string_view name, std::string_view bytes);

}  // namespace platform
