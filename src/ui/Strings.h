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

}  // namespace ui
