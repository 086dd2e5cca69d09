/*
 * Pairs each terminal change with the bytes that undo it, so leaving can replay them by stage,
 * whatever order they were made in.
 */
#include "platform/terminal/Tty.h"

#include <algorithm>

namespace platform::terminal {

void UndoStack::Push(Stage stage, std::string undo_bytes) {
  entries_.push_back(Entry{stage, std::move(undo_bytes)});
}

bool UndoStack::Has(Stage stage) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [stage](const Entry& e) { return e.Stage == stage; });
}

std::string UndoStack::Bytes() const {
  std::string bytes;
  // After EnterScreen with the mouse on: attributes, cursor, mouse, then alternate screen.
  for (int stage = 0; stage <= static_cast<int>(Stage::Modes); ++stage) {
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
      if (static_cast<int>(it->Stage) == stage) bytes += it->Undo;
    }
  }
  return bytes;
}

void Tty::EnterScreen(bool mouse_reporting, bool cursor_styles) {
  Change(Stage::AlternateScreen, "\x1b[?1049h", "\x1b[?1049l");
  if (mouse_reporting) {
    // Every motion, so that the pointer follows; SGR reports, in cells.
    Change(Stage::MouseReporting, "\x1b[?1003h\x1b[?1006h", "\x1b[?1006l\x1b[?1003l");
  }
  // Sends nothing now; only the undo is recorded.
  Change(Stage::Cursor, {}, cursor_styles ? "\x1b[0 q\x1b[?25h" : "\x1b[?25h");
  Change(Stage::Attributes, {}, "\x1b[0m");
}

void Tty::Change(Stage stage, std::string_view do_bytes, std::string undo_bytes) {
  // The undo is recorded and published before the write, so on Linux a fatal signal in between
  // still finds it.
  undo_.Push(stage, std::move(undo_bytes));
  PublishRestore();
  Write(do_bytes);
}

}  // namespace platform::terminal
