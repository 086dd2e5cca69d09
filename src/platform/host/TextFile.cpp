#include "platform/host/TextFile.h"

#include <fcntl.h>

#include <algorithm>

#include "platform/host/DosNames.h"
#include "platform/host/FileIo.h"
#include "platform/host/SystemFiles.h"
#include "platform/machine/Cp437.h"
#include "platform/machine/Cp437Equivalents.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

constexpr char kCtrlZ = 26;
constexpr char kCarriageReturn = 13;
constexpr char kLineFeed = 10;
constexpr std::string_view kLineEnds = "\r\n";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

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
std::string Cp437TextOf(std::string_view bytes, TextEncoding& encoding,
                        std::vector<LackedCharacter>& equivalents,
                        std::vector<LackedCharacter>& missing) {
  equivalents.clear();
  missing.clear();
  encoding = IsMultiByteUtf8(bytes) ? TextEncoding::Utf8 : TextEncoding::Cp437;
  if (encoding == TextEncoding::Cp437) return std::string(bytes);
  if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
  std::string text;
  text.reserve(bytes.size());
  for (std::size_t pos = 0; pos < bytes.size();) {
    const auto step = DecodeUtf8(bytes, pos);
    const Cp437Form form = Cp437FormOf(step->Char);
    if (form.Reading == Cp437Reading::Equivalent) equivalents.push_back({step->Char, text.size()});
    if (form.Reading == Cp437Reading::Missing) missing.push_back({step->Char, text.size()});
    text += form.Codes;
    pos = step->Next;
  }
  return text;
}

}  // namespace

bool TextFile::Open(const fs::path& dir, std::string_view name, std::size_t max_bytes) {
  open_ = false;
  const auto path = FindFile(dir, name);
  return path && OpenPath(*path, max_bytes);
}

bool TextFile::OpenPath(const fs::path& path, std::size_t max_bytes) {
  open_ = false;
  if (KindOf(path) != HostFileKind::Regular) return false;
  const int fd = OpenSharedFile(path, O_RDONLY);
  if (fd < 0) return false;
  std::string bytes;
  bool more = false;
  const bool read = ReadAtMost(fd, max_bytes, bytes, more);
  if (!CloseFile(fd) || !read) return false;
  OpenBytes(bytes);
  truncated_ = more;
  return true;
}

void TextFile::OpenBytes(std::string_view bytes) {
  // Ctrl-Z never occurs inside a multi-byte sequence: cut there first, so
  // that whatever follows it cannot spoil the recognition of UTF-8.
  text_ = Cp437TextOf(bytes.substr(0, bytes.find(kCtrlZ)), encoding_, equivalents_, missing_);
  pos_ = 0;
  open_ = true;
  truncated_ = false;
}

bool TextFile::ReadLine(String& line, std::size_t max_length) {
  if (!open_) return false;
  line = TakeLine().substr(0, max_length);
  return true;
}

bool TextFile::ReadLine(std::string& line) {
  if (!open_) return false;
  line.assign(TakeLine());
  return true;
}

std::string_view TextFile::TakeLine() {
  const std::size_t end = std::min(text_.find_first_of(kLineEnds, pos_), text_.size());
  const std::string_view line = std::string_view(text_).substr(pos_, end - pos_);
  pos_ = end;
  if (pos_ == text_.size()) return line;
  const bool carriage_return = text_[pos_++] == kCarriageReturn;
  if (carriage_return && pos_ < text_.size() && text_[pos_] == kLineFeed) ++pos_;
  return line;
}

bool TextFile::Close() {
  const bool was_open = open_;
  open_ = false;
  text_.clear();
  equivalents_.clear();
  missing_.clear();
  return was_open;
}

}  // namespace platform
