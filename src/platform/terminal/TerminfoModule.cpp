// The terminal's own description of its keys as a module of its own, which
// the terminal frontend loads at its start: the terminfo library stays out
// of the program's own file and out of every run in a window.
#include <curses.h>
#include <term.h>

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/terminal/TerminalKeys.h"

namespace platform::terminal {

namespace {

constexpr Key FunctionKey(int after_f1) {
  return {0, static_cast<std::uint8_t>(scan::kF1 + after_f1)};
}

struct Capability {
  const char* Name;
  Key Pressed;
};

// Terminfo's names of the keys that the program reads, with the PC's keys.
const std::array<Capability, 22> kCapabilities = {{
    {"kdch1", {0, scan::kDel}},   {"kich1", {0, scan::kIns}},  {"khome", {0, scan::kHome}},
    {"kend", {0, scan::kEnd}},    {"kpp", {0, scan::kPgUp}},   {"knp", {0, scan::kPgDn}},
    {"kcuu1", {0, scan::kUp}},    {"kcud1", {0, scan::kDown}}, {"kcub1", {0, scan::kLeft}},
    {"kcuf1", {0, scan::kRight}}, {"kf1", {0, scan::kF1}},     {"kf2", FunctionKey(1)},
    {"kf3", FunctionKey(2)},      {"kf4", FunctionKey(3)},     {"kf5", FunctionKey(4)},
    {"kf6", FunctionKey(5)},      {"kf7", FunctionKey(6)},     {"kf8", FunctionKey(7)},
    {"kf9", FunctionKey(8)},      {"kf10", FunctionKey(9)},    {"kf11", {0, scan::kF11}},
    {"kf12", {0, scan::kF12}},
}};

}  // namespace

}  // namespace platform::terminal

extern "C" void PalimexTerminalKeys(const char* term,
                                    std::vector<platform::terminal::TerminalKey>* found) {
  using namespace platform::terminal;
  std::vector<TerminalKey>& keys = *found;
  int error = 0;
  // Read into a description of its own, given back at once: the library's
  // current terminal is not left set.
  TERMINAL* const previous = cur_term;
  if (setupterm(term, -1, &error) != OK) return;
  for (const Capability& capability : kCapabilities) {
    const char* sequence = tigetstr(capability.Name);
    // Absent, or not a string: null or (char*)-1.
    if (sequence == nullptr || reinterpret_cast<std::intptr_t>(sequence) == -1) continue;
    if (std::string_view(sequence).size() > 1 && sequence[0] == '\x1b')
      keys.push_back({sequence, capability.Pressed});
  }
  del_curterm(cur_term);
  set_curterm(previous);
}
