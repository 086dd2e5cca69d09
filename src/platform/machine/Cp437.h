// Code page 437: the character set of every text the program shows or stores.
//
// Source files are UTF-8. Texts are converted at compile time by the `_cp`
// literal, so the code shows them as the user reads them and a character that
// code page 437 lacks is a compile error. Frontends convert at their edge only.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The usual graphical mapping of the 256 codes, control codes included
// (code 0 maps to U+0000; screens show it as a blank).
inline constexpr std::array<char32_t, 256> kCp437ToUnicode = {
    0x0000, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,  //
    0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,  //
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,  //
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,  //
    0x0020, 0x0021, 0x0022, 0x0023, 0x0024, 0x0025, 0x0026, 0x0027,  //
    0x0028, 0x0029, 0x002A, 0x002B, 0x002C, 0x002D, 0x002E, 0x002F,  //
    0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037,  //
    0x0038, 0x0039, 0x003A, 0x003B, 0x003C, 0x003D, 0x003E, 0x003F,  //
    0x0040, 0x0041, 0x0042, 0x0043, 0x0044, 0x0045, 0x0046, 0x0047,  //
    0x0048, 0x0049, 0x004A, 0x004B, 0x004C, 0x004D, 0x004E, 0x004F,  //
    0x0050, 0x0051, 0x0052, 0x0053, 0x0054, 0x0055, 0x0056, 0x0057,  //
    0x0058, 0x0059, 0x005A, 0x005B, 0x005C, 0x005D, 0x005E, 0x005F,  //
    0x0060, 0x0061, 0x0062, 0x0063, 0x0064, 0x0065, 0x0066, 0x0067,  //
    0x0068, 0x0069, 0x006A, 0x006B, 0x006C, 0x006D, 0x006E, 0x006F,  //
    0x0070, 0x0071, 0x0072, 0x0073, 0x0074, 0x0075, 0x0076, 0x0077,  //
    0x0078, 0x0079, 0x007A, 0x007B, 0x007C, 0x007D, 0x007E, 0x2302,  //
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,  //
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,  //
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,  //
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,  //
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,  //
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,  //
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,  //
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,  //
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,  //
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,  //
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,  //
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,  //
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,  //
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,  //
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,  //
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,  //
};

// The code page 437 code of a Unicode character. Plain ASCII, control codes
// included, maps to itself; the graphical forms of codes 1 to 31 and 127 map
// back to those codes too.
constexpr std::optional<std::uint8_t> UnicodeToCp437(char32_t ch) {
  if (ch < 0x80) return static_cast<std::uint8_t>(ch);
  for (int code = 128; code < 256; ++code) {
    if (kCp437ToUnicode[code] == ch) return static_cast<std::uint8_t>(code);
  }
  for (int code = 1; code < 32; ++code) {
    if (kCp437ToUnicode[code] == ch) return static_cast<std::uint8_t>(code);
  }
  if (ch == kCp437ToUnicode[127]) return std::uint8_t{127};
  return std::nullopt;
}

// One step of UTF-8 decoding: the character at `pos` and the position after
// it, or nothing for a malformed sequence.
struct Utf8Step {
  char32_t Char;
  std::size_t Next;
};
constexpr std::optional<Utf8Step> DecodeUtf8(std::string_view text, std::size_t pos) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(pos);
  int extra = 0;
  char32_t ch = 0;
  if (lead < 0x80) return Utf8Step{lead, pos + 1};
  if ((lead & 0xE0) == 0xC0) {
    extra = 1;
    ch = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2;
    ch = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3;
    ch = lead & 0x07;
  } else
    return std::nullopt;
  if (pos + extra >= text.size()) return std::nullopt;
  for (int i = 1; i <= extra; ++i) {
    const unsigned char cont = byte(pos + i);
    if ((cont & 0xC0) != 0x80) return std::nullopt;
    ch = (ch << 6) | (cont & 0x3F);
  }
  constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
  if (ch < kSmallest[extra] || ch > 0x10FFFF || (ch >= 0xD800 && ch <= 0xDFFF)) {
    return std::nullopt;
  }
  return Utf8Step{ch, pos + extra + 1};
}

// UTF-8 of one Unicode character, appended to `out`.
void AppendUtf8(std::string& out, char32_t ch);

// How codes 0 to 31 and 127 come out of a conversion to UTF-8: as the
// symbols that the screen shows for them, or as the control characters of
// text written to a console.
enum class ControlCodes { AsGlyphs, AsControls };

// A code page 437 text in UTF-8.
std::string Cp437ToUtf8(std::string_view cp437, ControlCodes controls = ControlCodes::AsGlyphs);

// A code page 437 text in UTF-8 as the screen shows it: every code in its
// usual glyph, code 0 (an empty cell) as a blank.
std::string Cp437ToUtf8AsShown(std::string_view cp437);

// The code page 437 form of a UTF-8 text; characters that code page 437 lacks,
// and malformed bytes, become `missing`.
std::string Utf8ToCp437(std::string_view utf8, char missing = '?');

// A UTF-8 text from a file that others write, made safe to show anywhere:
// every control character (C0 but tab and the line ends, DEL, C1) and every
// malformed byte becomes U+FFFD, so that no escape sequence of it reaches a
// terminal, a page or a spreadsheet.
std::string PrintableUtf8(std::string_view utf8);

namespace detail {

template <std::size_t N>
struct Utf8Literal {
  char Bytes[N]{};
  consteval Utf8Literal(const char (&text)[N]) {
    for (std::size_t i = 0; i < N; ++i) Bytes[i] = text[i];
  }
  constexpr std::string_view View() const { return {Bytes, N - 1}; }
};

// Reached only in constant evaluation when a literal holds a character that
// code page 437 lacks: calling it there makes the program ill-formed.
inline void CharacterMissingFromCodePage437() {}

consteval std::size_t Cp437Length(std::string_view utf8) {
  std::size_t length = 0;
  for (std::size_t pos = 0; pos < utf8.size(); ++length) {
    const auto step = DecodeUtf8(utf8, pos);
    if (!step || !UnicodeToCp437(step->Char)) CharacterMissingFromCodePage437();
    pos = step->Next;
  }
  return length;
}

}  // namespace detail

// A letter a to z made capital, in code page 437 as in Unicode; every other
// character, accented letters too, stays as it is.
template <typename Char>
constexpr Char UpCase(Char ch) {
  return ch >= 'a' && ch <= 'z' ? static_cast<Char>(ch - 'a' + 'A') : ch;
}

// A code page 437 text made at compile time.
template <std::size_t N>
struct Cp437Text {
  std::array<char, N> Bytes{};
  constexpr std::string_view View() const { return {Bytes.data(), N}; }
  constexpr operator std::string_view() const { return View(); }
  constexpr std::size_t size() const { return N; }
};

inline namespace literals {

// "Entraînement à la &frappe"_cp is the code page 437 text of that literal.
template <detail::Utf8Literal Source>
consteval auto operator""_cp() {
  constexpr std::size_t kLength = detail::Cp437Length(Source.View());
  Cp437Text<kLength> text;
  std::size_t pos = 0;
  for (std::size_t i = 0; i < kLength; ++i) {
    const auto step = DecodeUtf8(Source.View(), pos);
    text.Bytes[i] = static_cast<char>(*UnicodeToCp437(step->Char));
    pos = step->Next;
  }
  return text;
}

}  // namespace literals

}  // namespace platform
