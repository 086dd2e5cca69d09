// The one table of equivalences between the characters that people write and
// type today and the codes of code page 437. A phrase file's reader and both
// frontends' keyboards go through it alike, so that what a pupil types is
// what a phrase file with the same character awaits: ’ is ', a no-break
// space is a space, œ is o then e, À is A.
#pragma once

#include <cstdint>
#include <string_view>

namespace platform {

// How a character reads in code page 437.
enum class Cp437Reading : std::uint8_t {
  Own,         // code page 437 has it: its own code
  Equivalent,  // code page 437 lacks it: the keys that the table puts for it
  Missing,     // nothing stands for it: "?"
};

struct Cp437Form {
  Cp437Reading Reading;
  std::string_view Codes;  // code page 437, one code or more
};

// What `ch` reads as. Plain ASCII, control codes included, is its own code;
// the symbols that code page 437 draws for control codes (→, ♪...) would act
// as those codes in a text, so they are missing.
Cp437Form Cp437FormOf(char32_t ch);

// The codes that typing `ch` gives: what it reads as, except that a control
// code gives none, as control keys come as keys of their own, never as text.
// A character that code page 437 lacks and the table does not hold gives "?":
// nothing typed goes unjudged.
std::string_view TypedCodes(char32_t ch);

}  // namespace platform
