// The string functions used all over the program. Only the letters a to z
// and A to Z change case: accented letters stay as they are.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/machine/CountedString.h"

namespace ui {

platform::String Replicate(std::uint8_t count, char ch);
platform::String Trim(std::string_view text);
platform::String UpperCase(std::string_view text);
platform::String LowerCase(std::string_view text);

// The title of a phrase file's title line, as the list shows it: the line
// without its "@", its blanks around removed. Of a long line, the first 255
// characters are read before the blanks go.
platform::String PhraseFileTitle(std::string_view title_line);

}  // namespace ui
