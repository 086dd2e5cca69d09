// The terminal device itself: its modes, what was done to it and how to undo
// that, its size, waiting on its input, and the signals that concern it.
#pragma once

#include <termios.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host/InputWait.h"

namespace platform::terminal {

// What is done to a terminal, in the order in which it is undone.
enum class Stage : std::uint8_t {
  Attributes,
  Cursor,
  MouseReporting,
  KeyboardProtocol,
  Palette,
  AlternateScreen,
  Modes,
};

// The undoing of every change made to the terminal, kept as it is made and
// run in the fixed order of the stages (the latest change first within one).
class UndoStack {
 public:
  void Push(Stage stage, std::string undo_bytes);
  bool Has(Stage stage) const;
  // The bytes that undo every change, in order (the modes are not bytes).
  std::string Bytes() const;
  void Clear() { entries_.clear(); }

 private:
  struct Entry {
    terminal::Stage Stage;
    std::string Undo;
  };
  std::vector<Entry> entries_;
};

struct TerminalSize {
  int Columns = 0;
  int Rows = 0;
};

class Tty {
 public:
  Tty(int input_fd, int output_fd);
  ~Tty();
  Tty(const Tty&) = delete;
  Tty& operator=(const Tty&) = delete;

  bool Interactive() const;
  bool Entered() const { return entered_; }
  // Raw modes, alternate screen, attributes and cursor (its style too where
  // the terminal takes styles) to undo, mouse reporting when asked; the
  // signals that concern the terminal caught.
  void Enter(bool mouse_reporting, bool cursor_styles);
  // Writes `do_bytes` and keeps `undo_bytes` to undo them.
  void Change(Stage stage, std::string_view do_bytes, std::string undo_bytes);
  bool Has(Stage stage) const { return undo_.Has(stage); }
  // Undoes everything in the fixed order and lets the signals be.
  void Leave();
  // Puts the raw modes back after someone else changed them (a job stop).
  void ReapplyModes();

  void Write(std::string_view bytes);
  std::optional<TerminalSize> Size() const;
  // Waits up to `timeout` for input or a signal; true when input is there.
  bool Wait(std::chrono::microseconds timeout);
  // What has arrived, once Wait found input; nothing at all once the
  // terminal is gone.
  std::optional<std::string> Read();
  // The signals caught since the last call.
  std::vector<int> TakeSignals();
  // The Linux console's shift state as BIOS flags; empty elsewhere.
  std::optional<std::uint8_t> ConsoleShiftFlags() const;

 private:
  void PublishRestore();
  void CatchSignals();
  void ReleaseSignals();

  int input_fd_;
  int output_fd_;
  InputWait input_wait_;
  bool entered_ = false;
  termios saved_modes_{};
  UndoStack undo_;
};

}  // namespace platform::terminal
