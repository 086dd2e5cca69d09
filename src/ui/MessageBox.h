// The program's one way of telling the user about a failure and of asking
// whether to try again: a text laid out in a window sized to fit, one or two
// buttons, and a wait for the answer.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "platform/machine/CountedString.h"
#include "ui/Toolkit.h"

namespace ui {

enum MessageKind : std::uint8_t {
  kMessageOk = 0,     // "OK": nothing can be done; always answers 0
  kMessageRetry = 1,  // "Réessayer" answers 1, "Annuler" 0; callers retry while it is 1
};

// The most lines that the box can show: with one more, its frame would cover
// the status row and its shadow fall below the screen. Lines past these are
// not shown.
inline constexpr std::size_t kMessageMaxLines = 18;
// The widest line that keeps the frame and its shadow on the screen; only a
// word longer than the wrapping width could need more, and it is cut here.
inline constexpr std::size_t kMessageMaxWidth = 73;
inline constexpr std::size_t kMessageWrapWidth = 60;

// Lays the text out in lines of at most 60 characters, word by word; a word
// runs up to and including a space or a carriage return (13), which stay in
// the line and count in its length. A carriage return also ends its line.
std::vector<platform::String> WrapMessage(std::string_view text);

std::uint8_t MessageBox(Toolkit& tk, std::string_view title, std::string_view text,
                        std::uint8_t kind);

// The same box with " Annuler " alone, for a wait that may last: it stays
// while `finished`, asked every tenth of a second, answers false, and goes
// by itself once it answers true (true) or when the user gives up with
// Annuler or Esc (false).
bool WaitBox(Toolkit& tk, std::string_view title, std::string_view text,
             const std::function<bool()>& finished);

}  // namespace ui
