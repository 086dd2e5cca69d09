// The keyboards a class types on, drawn in the report: the character keys of
// a French AZERTY or a bépo keyboard, row by row, with what each key types.
// A character that a key types after a dead key (ê on AZERTY) belongs to the
// dead key, the stroke that pupils miss; a capital belongs to its letter.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace report {

enum class Layout { Azerty, Bepo };

// The layout an option names ("azerty", "bepo" or "bépo"), without regard to case.
std::optional<Layout> LayoutNamed(std::string_view name);
std::string_view LayoutName(Layout layout);

struct KeyCap {
  int Row = 0;          // 0 the digits' row to 3 the bottom letters' row, 4 the space bar
  double Column = 0;    // left edge, in key widths from the keyboard's left
  double Width = 1;     // in key widths
  std::string Base;     // UTF-8: the character typed without Shift
  std::string Shifted;  // with Shift; a letter's capital
  std::vector<std::string> Types;  // UTF-8 characters the key types, each once, Base first
};

const std::vector<KeyCap>& KeysOf(Layout layout);

// The key of `layout` that types `character` (one UTF-8 character); none for
// a character no key types.
std::optional<std::size_t> KeyTyping(Layout layout, std::string_view character);

}  // namespace report
