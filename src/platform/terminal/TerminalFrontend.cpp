#include "platform/terminal/TerminalFrontend.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>

#include "platform/host/HostClock.h"
#include "platform/machine/Cp437.h"
#include "platform/machine/Machine.h"
#include "platform/machine/ProgramExit.h"

namespace platform::terminal {

namespace {

// Where only typed keys tell of the modifiers, a key typed with Ctrl and Alt
// counts as the two held this long.
constexpr std::uint64_t kChordHoldMs = 500;
// The kitty keyboard protocol's flags: disambiguate, report event types,
// report alternate keys (the shifted key, for a Shift that gives a letter
// beyond ASCII), report all keys as escape codes (the modifier keys' own
// reports), report the associated text; or the first three alone.
constexpr std::string_view kKittyPushEveryKey = "\x1b[>31u";
constexpr std::string_view kKittyPushTextAsText = "\x1b[>7u";
constexpr std::string_view kKittyPop = "\x1b[<u";
constexpr std::string_view kSyncBegin = "\x1b[?2026h";
constexpr std::string_view kSyncEnd = "\x1b[?2026l";
constexpr std::uint64_t kNeverPresented = ~std::uint64_t{0};

std::string EnvironmentValue(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

}  // namespace

std::uint64_t MonotonicMs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<std::uint64_t>(now.tv_sec) * 1000 +
         static_cast<std::uint64_t>(now.tv_nsec) / 1'000'000;
}

TerminalSettings TerminalSettings::FromEnvironment() {
  TerminalSettings settings;
  settings.Term = EnvironmentValue("TERM");
  settings.ColorTerm = EnvironmentValue("COLORTERM");
  if (settings.ColorTerm.empty()) settings.ColorTerm = SystemColourTerm();
  settings.UnderGnuScreen = !EnvironmentValue("STY").empty();
  return settings;
}

TerminalFrontend::TerminalFrontend(TerminalSettings settings)
    : settings_(std::move(settings)),
      tty_(settings_.InputFd, settings_.OutputFd),
      linux_console_(settings_.Term == "linux"),
      painter_(DepthFromEnvironment(settings_.ColorTerm, settings_.Term), !linux_console_),
      // The Linux console has no SGR mouse reports; GNU screen would keep
      // the pupil's Esc.
      mouse_reporting_(!linux_console_ && !settings_.UnderGnuScreen) {
  decoder_.SetTerminalKeys(TerminalKeysOf(settings_.Term));
  // Key events that come in the kitty protocol's form bring the modifier
  // keys' own reports too.
  kitty_keyboard_ = tty_.SpeaksKittyKeys();
  every_key_reported_ = kitty_keyboard_ || !settings_.Term.starts_with("foot");
}

void TerminalFrontend::PushKittyKeyboard() {
  tty_.Change(Stage::KeyboardProtocol,
              every_key_reported_ ? kKittyPushEveryKey : kKittyPushTextAsText,
              std::string(kKittyPop));
}

void TerminalFrontend::Close() {
  tty_.Leave();
  if (!console_pending_.empty()) {
    tty_.Write(console_pending_);
    console_pending_.clear();
  }
}

void TerminalFrontend::Enter() {
  if (tty_.Entered()) return;
  if (!tty_.Interactive()) {
    throw ProgramExit{1,
                      "palimex: the terminal display needs a terminal on standard input and "
                      "output (palimex-replay runs the program without one)."};
  }
  tty_.Enter(mouse_reporting_, !linux_console_);
  if (!queried_ && !linux_console_ && !tty_.SpeaksKittyKeys()) {
    // Asks whether the terminal knows synchronized updates and the kitty
    // keyboard protocol; the answers come back as input. The Linux console
    // would print the queries' last letters, and its shift state is read
    // directly.
    tty_.Write("\x1b[?2026$p\x1b[?u");
  }
  queried_ = true;
  if (kitty_keyboard_ && !tty_.SpeaksKittyKeys()) PushKittyKeyboard();
  painter_.Invalidate();
  presented_revision_ = kNeverPresented;
  pacer_.Start(settings_.Clock());
  CheckSize();
}

// What the program drew goes out at a key poll once it has answered every
// key, and before any wait; the time and mouse readings on the way to an
// answer never write a half-drawn screen.
void TerminalFrontend::Poll(Machine& machine, PollKind kind) {
  Enter();
  const std::uint64_t polled_ms = settings_.Clock();
  pacer_.Polled(polled_ms);
  TakeInput(machine, kind, {});
  if (kind == PollKind::KeyCheck || kind == PollKind::KeyWait) {
    if (!machine.HasKey()) Present(machine);
    pacer_.KeyPolled(settings_.Clock(), machine.HasKey());
  }
  // Asked for the time the poll began: a poll held up on its way (the
  // process made to wait for a processor) adds nothing to an answer's time.
  if (!pacer_.MayWait(kind, polled_ms)) return;
  Present(machine);
  const bool input = TakeInput(machine, kind, pacer_.WaitLength(NanosecondsIntoSecond()));
  pacer_.Waited(settings_.Clock(), input);
}

void TerminalFrontend::Delay(Machine& machine, std::uint32_t delay_ms) {
  Enter();
  Present(machine);
  const std::uint64_t deadline = settings_.Clock() + delay_ms;
  std::uint64_t now = settings_.Clock();
  do {
    TakeInput(machine, PollKind::KeyCheck,
              std::chrono::milliseconds(deadline > now ? deadline - now : 0));
    now = settings_.Clock();
  } while (now < deadline);
  pacer_.Delayed(now);
}

// A wait ends early for what falls due: the rest of an escape sequence, a
// mouse event held back for a later mouse reading (once it may go, the next
// reading takes it, however far off).
std::chrono::microseconds TerminalFrontend::NextDeadline(std::uint64_t now_ms,
                                                         std::chrono::microseconds wait) const {
  const auto until = [now_ms](std::uint64_t due_ms) {
    return std::chrono::milliseconds(due_ms > now_ms ? due_ms - now_ms : 0);
  };
  if (const auto mouse_due = mouse_.NextMoment(now_ms))
    wait = std::min<std::chrono::microseconds>(wait, until(*mouse_due));
  if (const auto deadline = decoder_.Deadline())
    wait = std::min<std::chrono::microseconds>(wait, until(*deadline));
  return wait;
}

bool TerminalFrontend::TakeInput(Machine& machine, PollKind kind, std::chrono::microseconds wait) {
  bool input = tty_.Wait(NextDeadline(settings_.Clock(), wait));
  const std::uint64_t now = settings_.Clock();
  if (input) {
    const std::optional<std::string> bytes = tty_.Read();
    if (!bytes) throw ProgramExit{kTerminalGoneExitCode, {}};
    input = !bytes->empty();
    if (input) {
      decoder_.Feed(*bytes, now, events_);
      pacer_.InputArrived(now);
    }
  }
  decoder_.Expire(now, events_);
  HandleSignals();
  machine.SetScreenShown(!too_small_);
  std::vector<InputEvent> events;
  events.swap(events_);
  for (const InputEvent& event : events) Deliver(machine, event);
  if (mouse_.Deliver(machine, kind, settings_.Clock())) {
    pacer_.InputArrived(settings_.Clock());  // held back, now come
    input = true;
  }
  if (kind == PollKind::Shift) UpdateShiftFlags(machine);
  speaker_.Service();
  return input;
}

void TerminalFrontend::HandleSignals() {
  for (const TtyEvent& notice : tty_.TakeNotices()) {
    switch (notice.What) {
      case TtyNotice::Resized: CheckSize(); break;
      case TtyNotice::Resumed:
        // Stopped from outside: whoever had the terminal meanwhile may have
        // changed its modes and its contents.
        tty_.ReapplyModes();
        painter_.Invalidate();
        presented_revision_ = kNeverPresented;
        CheckSize();
        break;
      case TtyNotice::StopAsked: Suspend(); break;
      case TtyNotice::Ended: throw ProgramExit{notice.ExitCode, {}};
    }
  }
}

void TerminalFrontend::Deliver(Machine& machine, const InputEvent& event) {
  switch (event.Kind) {
    case EventKind::Key:
      if ((event.Modifiers & kModCtrl) != 0 && (event.Modifiers & kModAlt) != 0) {
        chord_until_ms_ = settings_.Clock() + kChordHoldMs;
      }
      if (event.Key != Key{}) machine.PushKey(event.Key);
      break;
    case EventKind::Mouse:
      mouse_.Add((event.Column - 1) * kMousePointsPerCell, (event.Row - 1) * kMousePointsPerCell,
                 event.Buttons);
      break;
    case EventKind::Break: machine.RaiseBreak(); break;
    case EventKind::Suspend: Suspend(); break;
    case EventKind::ShiftState: reported_shift_flags_ = event.ShiftFlags; break;
    case EventKind::KittyKeyboard:
      if (!kitty_keyboard_) {
        kitty_keyboard_ = true;
        PushKittyKeyboard();
      }
      break;
    case EventKind::SyncUpdate: sync_update_ = true; break;
  }
}

// The shift flags as well as the terminal tells them: the modifier keys'
// own reports (kitty protocol), the Linux console's shift state, or else
// the Ctrl+Alt chord of a key typed with both.
void TerminalFrontend::UpdateShiftFlags(Machine& machine) {
  if (kitty_keyboard_ && every_key_reported_) {
    machine.SetShiftFlags(reported_shift_flags_);
  } else if (const auto console = linux_console_ ? tty_.ConsoleShiftFlags() : std::nullopt) {
    machine.SetShiftFlags(*console);
  } else {
    machine.SetShiftFlags(settings_.Clock() < chord_until_ms_ ? kCtrlHeld | kAltHeld : 0);
  }
}

void TerminalFrontend::Suspend() {
  tty_.Leave();
  // As the key would have done with the terminal's own signals: the whole
  // job stops, and this process stops here until continued.
  tty_.StopJob();
  Enter();
}

void TerminalFrontend::CheckSize() {
  const std::optional<TerminalSize> size = tty_.Size();
  const bool small = size && (size->Columns < kColumns || size->Rows < kRows);
  if (small) {
    frame_.clear();
    painter_.PaintTooSmall(size->Columns, size->Rows, frame_);
    tty_.Write(frame_);
  }
  // Any change of size repaints everything.
  painter_.Invalidate();
  presented_revision_ = kNeverPresented;
  too_small_ = small;
}

void TerminalFrontend::Present(Machine& machine) {
  if (too_small_ || machine.Revision() == presented_revision_) return;
  frame_.clear();
  if (sync_update_) frame_ += kSyncBegin;
  const std::size_t start = frame_.size();
  painter_.Paint(machine, frame_);
  presented_revision_ = machine.Revision();
  if (frame_.size() == start) return;  // nothing that shows changed
  if (sync_update_) frame_ += kSyncEnd;
  tty_.Write(frame_);
}

std::uint32_t TerminalFrontend::HundredthsSinceMidnight() {
  pacer_.TimeRead();
  return LocalHundredthsSinceMidnight();
}

std::tm TerminalFrontend::DateAndTime() {
  pacer_.TimeRead();
  return LocalDateAndTime();
}

void TerminalFrontend::HundredthsMatter() {
  pacer_.HundredthsRead();
}

void TerminalFrontend::SpeakerChanged(std::uint32_t freq_hz) {
  speaker_.SetFrequency(freq_hz);
}

void TerminalFrontend::ConsoleOutput(std::string_view cp437) {
  const std::string text = Cp437ToUtf8(cp437, ControlCodes::AsControls);
  if (tty_.Entered()) {
    console_pending_ += text;  // shown once the terminal is given back
  } else {
    tty_.Write(text);
  }
}

}  // namespace platform::terminal
