// A text file of the working directory, opened by its DOS name for reading.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/CountedString.h"

namespace platform {

// A line runs up to a carriage return, a line feed, or the two together, so
// that files saved on DOS, Windows and Linux read alike. The text ends at the
// file's end or at its first Ctrl-Z (26). A file that is valid UTF-8 and
// holds a multi-byte sequence (a byte-order mark counts), as today's editors
// save text, reads as the code page 437 text of the same characters; the
// typographic apostrophe, no-break spaces, œ, dashes, the ellipsis and curly
// quotes read as the keys that type them, and "?" stands for what code page
// 437 still lacks. Any other file reads as it is.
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

}  // namespace platform
