/*
 * Builds counted strings a character at a time, or narrows a view first and copies what is left. A
 * blank here is the space character alone, so tabs stay.
 */
#include "ui/Strings.h"

#include "platform/machine/Cp437.h"

namespace ui {

platform::String Replicate(std::uint8_t count, char ch) {
  platform::String result;
  for (int i = 0; i < count; ++i) result += ch;
  return result;
}

platform::String Trim(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return platform::String(text);
}

platform::String UpperCase(std::string_view text) {
  platform::String result;
  for (const char ch : text) result += platform::UpCase(ch);
  return result;
}

platform::String LowerCase(std::string_view text) {
  platform::String result;
  for (const char ch : text) {
    const bool capital = ch >= 'A' && ch <= 'Z';
    result += capital ? static_cast<char>(ch - 'A' + 'a') : ch;
  }
  return result;
}

// The line must hold at least one character, since `substr(1)` throws on an empty view;
// `TitleLine` checks for the "@" before it calls.
platform::String PhraseFileTitle(std::string_view title_line) {
  const platform::String first(title_line);
  return Trim(first.View().substr(1));
}

}  // namespace ui
