// A text file of the working directory, opened by its DOS name for reading.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/machine/CountedString.h"

namespace platform {

enum class TextEncoding { Cp437, Utf8 };

// A character of a UTF-8 file that code page 437 lacks (or draws only for a
// control code), read through the table of equivalences or as "?", from
// `Offset` of the text on.
struct LackedCharacter {
  char32_t Char;
  std::size_t Offset;
};

// A line runs up to a carriage return, a line feed, or the two together, so
// that files saved on DOS, Windows and Linux read alike. The text ends at the
// file's end or at its first Ctrl-Z (26). A file that is valid UTF-8 and
// holds a multi-byte sequence (a byte-order mark counts), as today's editors
// save text, reads as the code page 437 text of the same characters, through
// the table of equivalences (machine/Cp437Equivalents.h) for what code page 437
// lacks. Any other file reads as it is.
class TextFile {
 public:
  // What a file holds beyond this is not read (Truncated): the class folder
  // is written by every pupil, and no phrase file comes near it.
  static constexpr std::size_t kMaxBytes = std::size_t{16} << 20;

  bool Open(const std::filesystem::path& dir, std::string_view name,
            std::size_t max_bytes = kMaxBytes);
  // A file by its host path, as the command-line companions open the files
  // that they are given.
  bool OpenPath(const std::filesystem::path& path, std::size_t max_bytes = kMaxBytes);
  // The next line, at most `max_length` characters of it; the rest of the
  // line is skipped. At the end of the file it gives an empty line.
  bool ReadLine(String& line, std::size_t max_length = String::kCapacity);
  // The same, the whole line however long.
  bool ReadLine(std::string& line);
  bool Eof() const { return !open_ || pos_ >= text_.size(); }
  bool Close();

  // The same reading over bytes already in memory, for tests and fuzzing.
  void OpenBytes(std::string_view bytes);

  // What the reading found: the encoding, the characters read through the
  // table and those read as "?", and the offset in the text (code page 437)
  // where the next line starts.
  TextEncoding Encoding() const { return encoding_; }
  const std::vector<LackedCharacter>& Equivalents() const { return equivalents_; }
  const std::vector<LackedCharacter>& Missing() const { return missing_; }
  std::size_t Position() const { return pos_; }
  // True when the file went on past what was read of it.
  bool Truncated() const { return truncated_; }

 private:
  // The next line, as a view of the text, past its line end.
  std::string_view TakeLine();

  std::string text_;
  std::size_t pos_ = 0;
  bool open_ = false;
  bool truncated_ = false;
  TextEncoding encoding_ = TextEncoding::Cp437;
  std::vector<LackedCharacter> equivalents_;
  std::vector<LackedCharacter> missing_;
};

}  // namespace platform
