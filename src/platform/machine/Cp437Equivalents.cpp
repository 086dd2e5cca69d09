#include "platform/machine/Cp437Equivalents.h"

#include <array>

#include "platform/machine/Cp437.h"

namespace platform {

namespace {

struct Equivalence {
  char32_t Char;
  std::string_view Codes;
};

// Each character stands for the keys that type it on a French keyboard
// without it, so a pupil copies a word processor's text and a keyboard that
// has the character types what such a text awaits.
constexpr Equivalence kEquivalences[] = {
    {U'\u2019', "'"},    // ’ the typographic apostrophe, put for the apostrophe key
    {U'\u2018', "'"},    // ‘ its opening twin, in English quotations
    {U'\u00A0', " "},    // no-break space, before : ; ! ? » and after «: the space bar
    {U'\u202F', " "},    // narrow no-break space, in the same places
    {U'\u2007', " "},    // figure space, between the thousands of a number
    {U'\u0153', "oe"},   // œ: two letters, as typed one after the other
    {U'\u0152', "OE"},   // Œ
    {U'\u2013', "-"},    // – en dash, put for the minus key
    {U'\u2014', "-"},    // — em dash
    {U'\u2026', "..."},  // … ellipsis, put for three full stops
    {U'\u201C', "\""},   // “ ” „ curly quotes, put for the straight double quote
    {U'\u201D', "\""},
    {U'\u201E', "\""},
    // The capitals that code page 437 lacks go unaccented, as French capitals
    // long went in print and as the program's own texts write them; Ç, É, Ä,
    // Ö and Ü are in code page 437 and keep their own codes.
    {U'\u00C0', "A"},  // À
    {U'\u00C2', "A"},  // Â
    {U'\u00C8', "E"},  // È
    {U'\u00CA', "E"},  // Ê
    {U'\u00CB', "E"},  // Ë
    {U'\u00CE', "I"},  // Î
    {U'\u00CF', "I"},  // Ï
    {U'\u00D4', "O"},  // Ô
    {U'\u00D9', "U"},  // Ù
    {U'\u00DB', "U"},  // Û
    {U'\u0178', "Y"},  // Ÿ, of L'Haÿ-les-Roses in capitals
};

// Every code once, so that a code's own reading is a view of one byte.
constexpr std::array<char, 256> kEveryCode = [] {
  std::array<char, 256> codes{};
  for (int code = 0; code < 256; ++code) codes[code] = static_cast<char>(code);
  return codes;
}();

constexpr std::string_view kMissingMark = "?";

bool IsControlCode(std::uint8_t code) {
  return code < 32 || code == 127;
}

}  // namespace

Cp437Form Cp437FormOf(char32_t ch) {
  for (const Equivalence& row : kEquivalences) {
    if (row.Char == ch) return {Cp437Reading::Equivalent, row.Codes};
  }
  const auto code = UnicodeToCp437(ch);
  if (!code || (ch >= 0x80 && IsControlCode(*code))) return {Cp437Reading::Missing, kMissingMark};
  return {Cp437Reading::Own, std::string_view(&kEveryCode[*code], 1)};
}

std::string_view TypedCodes(char32_t ch) {
  const Cp437Form form = Cp437FormOf(ch);
  if (form.Reading == Cp437Reading::Own && IsControlCode(static_cast<std::uint8_t>(form.Codes[0])))
    return {};
  return form.Codes;
}

}  // namespace platform
