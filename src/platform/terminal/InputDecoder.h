// The terminal's input, decoded: bytes in, events out. The decoder knows
// nothing of file descriptors or clocks; it is fed bytes with the time they
// arrived and told when time passes, so a test or a fuzzer drives it alone.
// What terminals send as control strings (their answers to queries, in
// device-control or operating-system-command strings) is dropped whole.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/machine/Machine.h"
#include "platform/terminal/TerminalKeys.h"

namespace platform::terminal {

// Modifier bits as terminals encode them (the parameter minus one).
enum TerminalModifier : std::uint8_t { kModShift = 1, kModAlt = 2, kModCtrl = 4 };

enum class EventKind : std::uint8_t {
  Key,            // Key (may be {0, 0}: a key that the BIOS ignores) and Modifiers
  Mouse,          // Column, Row and the Buttons held
  Break,          // Ctrl+C
  Suspend,        // Ctrl+Z
  ShiftState,     // ShiftFlags, from the modifier keys' own reports
  KittyKeyboard,  // the terminal answered the keyboard-protocol query
  SyncUpdate,     // the terminal knows the synchronized-update mode
};

struct InputEvent {
  EventKind Kind = EventKind::Key;
  platform::Key Key{};
  std::uint8_t Modifiers = 0;
  int Column = 0;
  int Row = 0;
  std::uint8_t Buttons = 0;
  std::uint8_t ShiftFlags = 0;
  friend bool operator==(const InputEvent&, const InputEvent&) = default;
};

class InputDecoder {
 public:
  // A lone Esc is told from the start of a sequence by this much silence;
  // terminals send a whole sequence in one write, a person is far slower.
  static constexpr std::uint64_t kEscTimeoutMs = 25;

  // The sequences of the terminal's own description, looked at before the
  // built-in table.
  void SetTerminalKeys(std::vector<TerminalKey> keys) { terminal_keys_ = std::move(keys); }

  void Feed(std::string_view bytes, std::uint64_t now_ms, std::vector<InputEvent>& out);
  // Lets the time pass: an unfinished sequence older than the timeout is
  // taken for what its bytes say alone (a lone Esc is the Esc key).
  void Expire(std::uint64_t now_ms, std::vector<InputEvent>& out);
  // When Expire must be called, if bytes are waiting for the rest of a sequence.
  std::optional<std::uint64_t> Deadline() const;

 private:
  struct Parsed;
  // Takes what is complete; gives the number of bytes taken.
  std::size_t Drain(bool expired, std::vector<InputEvent>& out);
  Parsed ParseOne(std::string_view s, bool expired, std::vector<InputEvent>& out);
  Parsed ParseEscape(std::string_view s, bool expired, std::vector<InputEvent>& out);
  Parsed ParseCsi(std::string_view s, bool expired, std::vector<InputEvent>& out);
  Parsed ParseSs3(std::string_view s, bool expired, std::vector<InputEvent>& out);
  std::optional<Parsed> ParseTerminalKey(std::string_view s, bool expired,
                                         std::vector<InputEvent>& out) const;
  Parsed SkipString(std::string_view s, bool expired, std::vector<InputEvent>& out);
  void CsiEvent(char prefix, std::string_view params, std::string_view intermediates, char final,
                std::vector<InputEvent>& out);
  void KittyKey(std::string_view params, std::vector<InputEvent>& out);
  bool KittyModifierKey(int code, bool release, std::vector<InputEvent>& out);
  void MouseReport(std::string_view params, char final, std::vector<InputEvent>& out);

  std::string pending_;
  std::uint64_t pending_since_ms_ = 0;
  std::uint64_t last_feed_ms_ = 0;
  std::vector<TerminalKey> terminal_keys_;
  bool in_string_ = false;  // inside a control string, which is dropped
  std::uint8_t mouse_buttons_ = 0;
  std::uint8_t modifier_keys_ = 0;  // the modifier keys held, one bit each
};

}  // namespace platform::terminal
