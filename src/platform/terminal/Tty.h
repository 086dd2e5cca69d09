// The terminal device itself: its modes, what was done to it and how to undo
// that, its size, waiting on its input, and what the system tells of it (on
// Linux, signals). On Windows it is the console (windows/Tty.cpp): the
// painter's sequences are played onto cells (ScreenModel.h) that the
// console's API draws, as every console of Windows draws them alike, and
// the key and mouse events, read as the console's records, are handed on
// in the sequences of the kitty keyboard protocol and of SGR mouse reports,
// which the decoder reads.
#pragma once

#include <cstdint>
#include <memory>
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

// What the system told of the terminal since the last look.
enum class TtyNotice : std::uint8_t {
  Resized,
  Resumed,    // the program was stopped and goes on (Linux's SIGCONT)
  StopAsked,  // Linux's SIGTSTP
  Ended,      // a termination, a hang-up, an interrupt: the program ends
};
struct TtyEvent {
  TtyNotice What;
  int ExitCode = 0;  // Ended: 128 and the signal's number, as shells report it
};

// The exit code of a program whose terminal went away, as a hang-up gives.
inline constexpr int kTerminalGoneExitCode = 128 + 1;

// The colours that the terminal takes where the environment does not say
// (COLORTERM's value): none on Linux, 24-bit ones in the Windows console.
std::string SystemColourTerm();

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
  // True where the key events come in the kitty protocol's sequences from
  // the start (the Windows console), so that the protocol is neither asked
  // for nor pushed.
  bool SpeaksKittyKeys() const;
  // Writes `do_bytes` and keeps `undo_bytes` to undo them.
  void Change(Stage stage, std::string_view do_bytes, std::string undo_bytes);
  bool Has(Stage stage) const { return undo_.Has(stage); }
  // Undoes everything in the fixed order and lets the signals be.
  void Leave();
  // Puts the raw modes back after someone else changed them (a job stop).
  void ReapplyModes();
  // Stops the whole job, as the terminal's own Ctrl+Z would, and returns
  // once it goes on; at once where there is no job control.
  void StopJob();

  void Write(std::string_view bytes);
  std::optional<TerminalSize> Size() const;
  // Waits up to `timeout` for input or a signal; true when input is there.
  bool Wait(std::chrono::microseconds timeout);
  // What has arrived, once Wait found input; nothing at all once the
  // terminal is gone.
  std::optional<std::string> Read();
  // What the system told since the last call.
  std::vector<TtyEvent> TakeNotices();
  // The Linux console's shift state as BIOS flags; empty elsewhere.
  std::optional<std::uint8_t> ConsoleShiftFlags() const;

 private:
  // The screen's changes of Enter, the same on every system.
  void EnterScreen(bool mouse_reporting, bool cursor_styles);
  // Keeps what a crash must undo in step with the stack (Linux).
  void PublishRestore();

  struct SystemState;

  int input_fd_;
  int output_fd_;
  InputWait input_wait_;
  bool entered_ = false;
  UndoStack undo_;
  std::unique_ptr<SystemState> system_;
};

}  // namespace platform::terminal
