// The machine in an xterm-compatible terminal: the cells in Unicode and in
// colour, keys and the mouse decoded from what the terminal sends. The
// terminal is taken over (raw modes, alternate screen) only when the program
// first needs it, so a program that only prints its usage leaves it alone;
// it is given back exactly as it was on every way out.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/host/HostClock.h"
#include "platform/host/Identity.h"
#include "platform/host/PollPacer.h"
#include "platform/host/printer/SystemPrinter.h"
#include "platform/machine/Frontend.h"
#include "platform/machine/HeldMouse.h"
#include "platform/terminal/InputDecoder.h"
#include "platform/terminal/LazySpeaker.h"
#include "platform/terminal/Painter.h"
#include "platform/terminal/Tty.h"

namespace platform::terminal {

// What the environment says of the terminal.
// The milliseconds of a steady clock: the system's, or a test's own.
using MillisecondClock = std::function<std::uint64_t()>;
std::uint64_t MonotonicMs();

struct TerminalSettings {
  int InputFd = 0;
  int OutputFd = 1;
  std::string Term;       // TERM
  std::string ColorTerm;  // COLORTERM
  // What the frontend goes by for its timings (the chords held for a moment,
  // the waits, the rest of an escape sequence).
  MillisecondClock Clock = MonotonicMs;
  // Inside GNU screen (STY set), which, once the mouse is tracked, holds a
  // lone Esc back until the next key: the mouse is not tracked there.
  bool UnderGnuScreen = false;
  static TerminalSettings FromEnvironment();
};

class TerminalFrontend final : public Frontend {
 public:
  explicit TerminalFrontend(TerminalSettings settings);
  ~TerminalFrontend() override { Close(); }

  // Gives the terminal back, then writes what the program wrote to the
  // console meanwhile (the "^C" of Ctrl+Break).
  void Close();

  void Poll(Machine& machine, PollKind kind) override;
  void Delay(Machine& machine, std::uint32_t delay_ms) override;
  std::uint32_t HundredthsSinceMidnight() override;
  std::tm DateAndTime() override;
  std::int32_t UtcOffsetSeconds() override { return LocalUtcOffsetSeconds(); }
  void HundredthsMatter() override;
  void SpeakerChanged(std::uint32_t freq_hz) override;
  void ConsoleOutput(std::string_view cp437) override;
  // A terminal cannot load glyphs: it answers as an EGA.
  VideoAnswers Video() const override { return kEgaColour; }
  SystemAnswers System() const override { return HostSystem(); }
  bool MousePresent() const override { return mouse_reporting_; }
  SystemPrinter& Printer() override { return printer_; }

 private:
  void Enter();
  // Waits up to `wait` for input (0 only looks), takes it in and delivers
  // it; true when some came.
  bool TakeInput(Machine& machine, PollKind kind, std::chrono::microseconds wait);
  void HandleSignals();
  void Deliver(Machine& machine, const InputEvent& event);
  void UpdateShiftFlags(Machine& machine);
  void Suspend();
  // Asks the terminal for the kitty protocol's key reports.
  void PushKittyKeyboard();
  void CheckSize();
  void Present(Machine& machine);
  std::chrono::microseconds NextDeadline(std::uint64_t now_ms,
                                         std::chrono::microseconds wait) const;

  TerminalSettings settings_;
  Tty tty_;
  InputDecoder decoder_;
  bool linux_console_ = false;
  Painter painter_;
  LazySpeaker speaker_;
  SystemPrinter printer_ = SystemPrinter::FromEnvironment();
  bool mouse_reporting_ = false;
  bool queried_ = false;
  bool kitty_keyboard_ = false;
  // foot sends nothing for a Shift on a key whose first level is a dead key
  // (! on bépo and Swiss French) once every key is an escape code: there
  // the text keys stay text, and the modifier keys go unreported.
  bool every_key_reported_ = false;
  bool sync_update_ = false;
  bool too_small_ = false;
  std::vector<InputEvent> events_;
  HeldMouse mouse_;
  std::string console_pending_;
  std::string frame_;
  std::uint64_t presented_revision_ = ~std::uint64_t{0};
  PollPacer pacer_;
  std::uint64_t chord_until_ms_ = 0;
  std::uint8_t reported_shift_flags_ = 0;
};

}  // namespace platform::terminal
