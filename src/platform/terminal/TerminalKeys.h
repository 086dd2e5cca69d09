// The keys whose sequences the terminal's own description gives (terminfo,
// for $TERM): some terminals send for a key what others send for another
// (st's Delete is "Esc [ P", xterm's F1 with a modifier), so the decoder
// looks at these before its built-in table.
#pragma once

#include <string>
#include <vector>

#include "platform/machine/Keys.h"

namespace platform::terminal {

struct TerminalKey {
  std::string Sequence;
  Key Pressed;
};

inline constexpr const char* kTerminfoModuleName = "palimex-terminfo.so";

// The editing, cursor and function keys that the description of `term`
// names (read by the module palimex-terminfo.so beside the program); none
// when the system has no description of it, or the module is missing.
std::vector<TerminalKey> TerminalKeysOf(const std::string& term);

}  // namespace platform::terminal
