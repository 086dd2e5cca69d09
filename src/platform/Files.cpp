#include "platform/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <map>
#include <random>

#include "platform/Cp437.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

constexpr char kCtrlZ = 26;
constexpr char kCarriageReturn = 13;
constexpr char kLineFeed = 10;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::size_t kBaseLength = 8;
constexpr std::size_t kExtensionLength = 3;
// The byte that record files shared by several PCs lock: past the first
// GiB, as SQLite does, where no file of records of this program reaches.
constexpr off_t kLockByte = off_t{1} << 30;

char Capital(char ch) { return ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch; }

std::string Capitals(std::string_view text) {
  std::string result(text);
  std::transform(result.begin(), result.end(), result.begin(), Capital);
  return result;
}

// The characters that a short name may hold besides letters and digits.
bool FitsShortName(char ch) {
  const auto code = static_cast<unsigned char>(ch);
  if (code >= 128) return true;
  if ((ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9')) return true;
  return std::string_view("!#$%&'()-@^_`{}~").find(ch) != std::string_view::npos;
}

bool FitsEightThree(std::string_view name) {
  const std::size_t dot = name.find('.');
  const std::string_view base = name.substr(0, dot);
  const std::string_view extension = dot == std::string_view::npos ? "" : name.substr(dot + 1);
  if (base.empty() || base.size() > kBaseLength || extension.size() > kExtensionLength) return false;
  if (dot != std::string_view::npos && extension.empty()) return false;
  return std::all_of(base.begin(), base.end(), FitsShortName) &&
         std::all_of(extension.begin(), extension.end(), FitsShortName);
}

std::string ShortCharacters(std::string_view text, std::size_t count) {
  std::string result;
  for (const char ch : text) {
    if (result.size() == count) break;
    if (FitsShortName(ch)) result += Capital(ch);
  }
  return result;
}

// FNV-1a over the name in capitals, so that the alias does not depend on
// the case in which the file was copied.
std::uint32_t NameHash(std::string_view name) {
  std::uint32_t hash = 2166136261u;
  for (const char ch : name) {
    hash ^= static_cast<unsigned char>(Capital(ch));
    hash *= 16777619u;
  }
  return hash;
}

std::string Alias(std::string_view name, int number) {
  const std::size_t dot = name.rfind('.');
  const std::string_view base = name.substr(0, dot == 0 ? std::string_view::npos : dot);
  const std::string_view extension =
      dot == std::string_view::npos || dot == 0 ? "" : name.substr(dot + 1);
  char digits[16];
  std::snprintf(digits, sizeof digits, "%04X~%d", NameHash(name) & 0xFFFF, number);
  std::string alias = ShortCharacters(base, 2) + digits;
  const std::string short_extension = ShortCharacters(extension, kExtensionLength);
  if (!short_extension.empty()) alias += "." + short_extension;
  return alias;
}

bool MatchesGlob(std::string_view pattern, std::string_view text) {
  if (pattern.empty()) return text.empty();
  if (pattern[0] == '*') {
    for (std::size_t skip = 0; skip <= text.size(); ++skip) {
      if (MatchesGlob(pattern.substr(1), text.substr(skip))) return true;
    }
    return false;
  }
  if (text.empty()) return false;
  if (pattern[0] != '?' && Capital(pattern[0]) != Capital(text[0])) return false;
  return MatchesGlob(pattern.substr(1), text.substr(1));
}

// Base and extension are matched apart, as the directory search does: "*.PLX"
// takes every name with the extension PLX, "*.*" every name.
bool MatchesPattern(std::string_view pattern, std::string_view name) {
  const auto split = [](std::string_view text) {
    const std::size_t dot = text.find('.');
    return std::pair{text.substr(0, dot),
                     dot == std::string_view::npos ? std::string_view{} : text.substr(dot + 1)};
  };
  const auto [pattern_base, pattern_extension] = split(pattern);
  const auto [base, extension] = split(name);
  return MatchesGlob(pattern_base, base) && MatchesGlob(pattern_extension, extension);
}

std::string HostName(const fs::path& path) { return Utf8ToCp437(path.filename().string()); }

// Where a name that no file answers to is created.
fs::path NewFilePath(const fs::path& dir, std::string_view name) { return dir / Cp437ToUtf8(name); }

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

bool ReadAll(int fd, std::span<char> bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t got = ::read(fd, bytes.data() + done, bytes.size() - done);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    done += static_cast<std::size_t>(got);
  }
  return true;
}

bool FlushDirectory(const fs::path& dir) {
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool flushed = ::fsync(fd) == 0;
  return ::close(fd) == 0 && flushed;
}

// A new file of the directory under a name that nobody else uses.
int CreateTemporary(const fs::path& dir, std::string_view name, fs::path& path) {
  std::random_device random;
  for (int attempt = 0; attempt < 100; ++attempt) {
    char suffix[16];
    std::snprintf(suffix, sizeof suffix, ".%08X.tmp", random());
    path = dir / ("." + Cp437ToUtf8(name) + suffix);
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// True when every byte belongs to a well-formed UTF-8 sequence and at least
// one sequence is longer than a byte: plain ASCII reads the same either way.
bool IsMultiByteUtf8(std::string_view bytes) {
  bool multi_byte = false;
  for (std::size_t pos = 0; pos < bytes.size();) {
    const auto step = DecodeUtf8(bytes, pos);
    if (!step) return false;
    multi_byte = multi_byte || step->Next - pos > 1;
    pos = step->Next;
  }
  return multi_byte;
}

// A byte-order mark is itself a multi-byte sequence, so it marks the text as
// UTF-8 on its own; it is not part of the text.
std::string Cp437TextOf(std::string_view bytes) {
  if (!IsMultiByteUtf8(bytes)) return std::string(bytes);
  if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
  std::string text;
  text.reserve(bytes.size());
  for (std::size_t pos = 0; pos < bytes.size();) {
    const auto step = DecodeUtf8(bytes, pos);
    const auto code = UnicodeToCp437(step->Char);
    // Symbols such as "→" or "♪" share their codes with the control codes
    // (here Ctrl-Z and the carriage return): they would end the text or a
    // line, so they count as missing.
    const bool control_look_alike = step->Char >= 0x80 && code && (*code < 32 || *code == 127);
    text += code && !control_look_alike ? static_cast<char>(*code) : '?';
    pos = step->Next;
  }
  return text;
}

}  // namespace

bool IsPlainFileName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  return std::none_of(name.begin(), name.end(), [](char ch) {
    return ch == '/' || ch == '\\' || ch == ':' || static_cast<unsigned char>(ch) < 32;
  });
}

std::vector<DirectoryEntry> ListDirectory(const fs::path& dir) {
  std::error_code error;
  std::vector<fs::path> paths;
  for (fs::directory_iterator it(dir, error), end; !error && it != end; it.increment(error)) {
    paths.push_back(it->path());
  }
  std::sort(paths.begin(), paths.end());

  // Names that fit 8.3 keep them; the aliases are numbered after them.
  std::vector<DirectoryEntry> entries;
  std::map<std::string, int> taken;
  for (const fs::path& path : paths) {
    const std::string name = HostName(path);
    if (FitsEightThree(name)) ++taken[Capitals(name)];
  }
  for (const fs::path& path : paths) {
    const std::string name = HostName(path);
    std::string short_name = Capitals(name);
    if (!FitsEightThree(name)) {
      int number = 1;
      while (taken.contains(Alias(name, number))) ++number;
      short_name = Alias(name, number);
      ++taken[short_name];
    }
    entries.push_back(DirectoryEntry{ShortName(short_name), path});
  }
  return entries;
}

std::optional<fs::path> FindFile(const fs::path& dir, std::string_view name) {
  if (!IsPlainFileName(name)) return std::nullopt;
  const std::vector<DirectoryEntry> entries = ListDirectory(dir);
  const std::string wanted = Capitals(name);
  for (const DirectoryEntry& entry : entries) {
    if (HostName(entry.HostPath) == name) return entry.HostPath;
  }
  for (const DirectoryEntry& entry : entries) {
    if (Capitals(HostName(entry.HostPath)) == wanted) return entry.HostPath;
  }
  for (const DirectoryEntry& entry : entries) {
    if (entry.Name.View() == wanted) return entry.HostPath;
  }
  return std::nullopt;
}

bool IsReadOnly(const fs::path& file) {
  std::error_code error;
  const fs::perms perms = fs::status(file, error).permissions();
  if (error) return false;
  constexpr fs::perms kWriteBits = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
  return (perms & kWriteBits) == fs::perms::none;
}

std::optional<String> FullPathName(const fs::path& dir, std::string_view name, bool long_form) {
  const auto file = FindFile(dir, name);
  std::error_code error;
  const fs::path absolute = file ? fs::absolute(*file, error) : fs::path();
  if (!file || error) return std::nullopt;
  std::string full;
  fs::path parent = absolute.root_path();
  for (const fs::path& part : absolute.relative_path()) {
    std::string shown = HostName(part);
    if (!long_form) {
      for (const DirectoryEntry& entry : ListDirectory(parent)) {
        if (entry.HostPath.filename() == part) shown = std::string(entry.Name.View());
      }
    }
    full += "\\" + shown;
    parent /= part;
  }
  return String(full);
}

bool DirectorySearch::FindFirst(const fs::path& dir, std::string_view pattern) {
  matches_.clear();
  next_ = 0;
  for (DirectoryEntry& entry : ListDirectory(dir)) {
    if (MatchesPattern(pattern, entry.Name.View())) matches_.push_back(std::move(entry));
  }
  return FindNext();
}

bool DirectorySearch::FindNext() {
  if (next_ >= matches_.size()) return false;
  ++next_;
  return true;
}

RecordFile::~RecordFile() { Close(); }

bool RecordFile::OpenHost(const fs::path& path, int flags) {
  Close();
  fd_ = ::open(path.c_str(), flags | O_CLOEXEC, 0666);
  return fd_ >= 0;
}

bool RecordFile::Open(const fs::path& dir, std::string_view name) {
  Close();
  const auto path = FindFile(dir, name);
  if (!path || !fs::is_regular_file(*path) || IsReadOnly(*path)) return false;
  return OpenHost(*path, O_RDWR);
}

bool RecordFile::CreateNew(const fs::path& dir, std::string_view name) {
  Close();
  if (!IsPlainFileName(name) || FindFile(dir, name)) return false;
  return OpenHost(NewFilePath(dir, name), O_RDWR | O_CREAT | O_EXCL);
}

bool RecordFile::Read(std::span<char> records) {
  return IsOpen() && WholeRecords(records.size()) && ReadAll(fd_, records);
}

bool RecordFile::Write(std::span<const char> records) {
  return IsOpen() && WholeRecords(records.size()) &&
         WriteAll(fd_, std::string_view(records.data(), records.size()));
}

std::optional<std::int32_t> RecordFile::RecordCount() const {
  struct stat info {};
  if (!IsOpen() || ::fstat(fd_, &info) != 0) return std::nullopt;
  return static_cast<std::int32_t>(static_cast<std::size_t>(info.st_size) / record_size_);
}

bool RecordFile::Seek(std::int32_t record) {
  if (!IsOpen() || record < 0) return false;
  const auto offset = static_cast<off_t>(record) * static_cast<off_t>(record_size_);
  return ::lseek(fd_, offset, SEEK_SET) == offset;
}

bool RecordFile::Truncate() {
  if (!IsOpen()) return false;
  const off_t here = ::lseek(fd_, 0, SEEK_CUR);
  return here >= 0 && ::ftruncate(fd_, here) == 0;
}

// An open-file-description lock: a classic POSIX lock would drop as soon as
// any descriptor of the file closes in the process, and flock is emulated by
// byte-range locks on network file systems anyway.
bool RecordFile::Lock(FileLock kind) {
  if (!IsOpen()) return false;
  struct flock lock {};
  lock.l_type = kind == FileLock::Exclusive ? F_WRLCK : F_RDLCK;
  lock.l_whence = SEEK_SET;
  lock.l_start = kLockByte;
  lock.l_len = 1;
  int result = 0;
  do {
    result = ::fcntl(fd_, F_OFD_SETLKW, &lock);
  } while (result != 0 && errno == EINTR);
  return result == 0;
}

bool RecordFile::Flush() { return IsOpen() && ::fsync(fd_) == 0; }

bool RecordFile::Close() {
  if (!IsOpen()) return true;
  const int fd = fd_;
  fd_ = -1;
  return ::close(fd) == 0;
}

bool TextFile::Open(const fs::path& dir, std::string_view name) {
  open_ = false;
  const auto path = FindFile(dir, name);
  if (!path || !fs::is_regular_file(*path)) return false;
  const int fd = ::open(path->c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  std::string bytes;
  char buffer[4096];
  ssize_t got = 0;
  while ((got = ::read(fd, buffer, sizeof buffer)) != 0) {
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      ::close(fd);
      return false;
    }
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
  if (::close(fd) != 0) return false;
  OpenBytes(bytes);
  return true;
}

void TextFile::OpenBytes(std::string_view bytes) {
  // Ctrl-Z never occurs inside a multi-byte sequence: cut there first, so
  // that whatever follows it cannot spoil the recognition of UTF-8.
  text_ = Cp437TextOf(bytes.substr(0, bytes.find(kCtrlZ)));
  pos_ = 0;
  open_ = true;
}

bool TextFile::ReadLine(String& line, std::size_t max_length) {
  if (!open_) return false;
  const std::size_t end = std::min(text_.find(kCarriageReturn, pos_), text_.size());
  line = std::string_view(text_).substr(pos_, std::min(end - pos_, max_length));
  pos_ = end;
  if (pos_ < text_.size()) ++pos_;
  if (pos_ < text_.size() && text_[pos_] == kLineFeed) ++pos_;
  return true;
}

bool TextFile::Close() {
  const bool was_open = open_;
  open_ = false;
  text_.clear();
  return was_open;
}

bool ReplaceFile(const fs::path& dir, std::string_view name, std::string_view bytes) {
  if (!IsPlainFileName(name)) return false;
  const fs::path target = FindFile(dir, name).value_or(NewFilePath(dir, name));
  struct stat old {};
  const bool exists = ::stat(target.c_str(), &old) == 0;
  if (exists && (!S_ISREG(old.st_mode) || IsReadOnly(target))) return false;

  fs::path temporary;
  const int fd = CreateTemporary(dir, name, temporary);
  if (fd < 0) return false;
  bool done = (!exists || ::fchmod(fd, old.st_mode & 07777) == 0) && WriteAll(fd, bytes) &&
              ::fsync(fd) == 0;
  done = ::close(fd) == 0 && done;
  done = done && ::rename(temporary.c_str(), target.c_str()) == 0;
  if (!done) {
    ::unlink(temporary.c_str());
    return false;
  }
  // The new content is in place; a failed flush of the directory entry is
  // still reported, since the rename might not survive a power cut.
  return FlushDirectory(dir);
}

}  // namespace platform
