/*
 * Converts between code page 437 and UTF-8 at run time and replaces control characters in UTF-8
 * meant for display. Text to UTF-8 goes byte by byte through kCp437ToUnicode and AppendUtf8; UTF-8
 * input goes through DecodeUtf8, which reports a malformed sequence that the loops here then step
 * over one byte at a time.
 */
#include "platform/machine/Cp437.h"

#include <algorithm>

namespace platform {

void AppendUtf8(std::string& out, char32_t ch) {
  if (ch < 0x80) {
    out += static_cast<char>(ch);
  } else if (ch < 0x800) {
    out += static_cast<char>(0xC0 | (ch >> 6));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  } else if (ch < 0x10000) {
    // U+2502, the upright frame line, comes out as E2 94 82.
    out += static_cast<char>(0xE0 | (ch >> 12));
    out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (ch >> 18));
    out += static_cast<char>(0x80 | ((ch >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  }
}

std::string Cp437ToUtf8(std::string_view cp437, ControlCodes controls) {
  std::string out;
  // No character of the table lies above U+FFFF, so three bytes each are enough.
  out.reserve(cp437.size() * 3);
  for (const char byte : cp437) {
    const auto code = static_cast<unsigned char>(byte);
    const bool control = code < 32 || code == 127;
    if (control && controls == ControlCodes::AsControls) {
      out += byte;
    } else {
      AppendUtf8(out, kCp437ToUnicode[code]);
    }
  }
  return out;
}

std::string Cp437ToUtf8AsShown(std::string_view cp437) {
  std::string text(cp437);
  // Code 0 would otherwise come out as a null byte, since the table maps it to U+0000.
  std::replace(text.begin(), text.end(), '\0', ' ');
  return Cp437ToUtf8(text);
}

std::string Utf8ToCp437(std::string_view utf8, char missing) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t pos = 0; pos < utf8.size();) {
    const auto step = DecodeUtf8(utf8, pos);
    if (!step) {
      out += missing;
      // Only one byte is skipped, so E2 94 41 gives the missing character twice and then A.
      ++pos;
      continue;
    }
    const auto code = UnicodeToCp437(step->Char);
    out += code ? static_cast<char>(*code) : missing;
    pos = step->Next;
  }
  return out;
}

std::string PrintableUtf8(std::string_view utf8) {
  constexpr char32_t kReplacement = 0xFFFD;
  const auto is_control = [](char32_t ch) {
    return (ch < 0x20 && ch != '\t' && ch != '\n' && ch != '\r') || (ch >= 0x7F && ch <= 0x9F);
  };
  // Most texts are plain ASCII letters: copied as they are.
  if (std::all_of(utf8.begin(), utf8.end(), [](char ch) { return ch >= 0x20 && ch < 0x7F; }))
    return std::string(utf8);
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t pos = 0; pos < utf8.size();) {
    const auto step = DecodeUtf8(utf8, pos);
    // A replacement may lengthen the text: the one byte 1B becomes EF BF BD.
    AppendUtf8(out, !step || is_control(step->Char) ? kReplacement : step->Char);
    pos = step ? step->Next : pos + 1;
  }
  return out;
}

}  // namespace platform
