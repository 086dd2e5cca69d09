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

// One character made capital when it is a to z.
constexpr std::uint8_t UpCase(std::uint8_t code) {
  return code >= 'a' && code <= 'z' ? static_cast<std::uint8_t>(code - 'a' + 'A') : code;
}

}  // namespace ui
