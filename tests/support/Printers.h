// How gtest shows the platform's value types in a failure: what a case was
// fed and what came out, in the terms of the keyboard and the screen rather
// than as bytes.
#pragma once

#include <cstdint>
#include <ostream>

#include "platform/headless/HeadlessFrontend.h"
#include "platform/machine/Cell.h"
#include "platform/machine/Keys.h"
#include "platform/terminal/InputDecoder.h"

namespace platform {

namespace printers {
// A byte in hexadecimal, with the character beside it when it is printable ASCII.
inline void Code(std::ostream& os, std::uint8_t code) {
  const char* digits = "0123456789ABCDEF";
  os << "0x" << digits[code >> 4] << digits[code & 0x0F];
  if (code >= 0x20 && code < 0x7F) os << " '" << static_cast<char>(code) << "'";
}
}  // namespace printers

inline void PrintTo(const Key& key, std::ostream* os) {
  *os << "{char ";
  printers::Code(*os, key.Char);
  *os << ", scan ";
  printers::Code(*os, key.Scan);
  *os << "}";
}

inline void PrintTo(const Cell& cell, std::ostream* os) {
  *os << "{char ";
  printers::Code(*os, cell.Char);
  *os << ", attr ";
  printers::Code(*os, cell.Attr);
  *os << "}";
}

inline void PrintTo(const Tone& tone, std::ostream* os) {
  *os << "{" << tone.FreqHz << " Hz, " << tone.DurationMs << " ms}";
}

namespace terminal {

inline void PrintTo(const InputEvent& event, std::ostream* os) {
  switch (event.Kind) {
    case EventKind::Key:
      *os << "Key ";
      platform::PrintTo(event.Key, os);
      if (event.Modifiers & kModShift) *os << " Shift";
      if (event.Modifiers & kModCtrl) *os << " Ctrl";
      if (event.Modifiers & kModAlt) *os << " Alt";
      return;
    case EventKind::Mouse:
      *os << "Mouse at " << event.Column << "," << event.Row << " buttons " << int{event.Buttons};
      return;
    case EventKind::Break: *os << "Break"; return;
    case EventKind::Suspend: *os << "Suspend"; return;
    case EventKind::ShiftState:
      *os << "ShiftState ";
      printers::Code(*os, event.ShiftFlags);
      return;
    case EventKind::KittyKeyboard: *os << "KittyKeyboard"; return;
    case EventKind::SyncUpdate: *os << "SyncUpdate"; return;
  }
  *os << "event of kind " << static_cast<int>(event.Kind);
}

}  // namespace terminal
}  // namespace platform
