#include "platform/terminal/Tty.h"

#include <linux/keyboard.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>

#include "platform/machine/Machine.h"

namespace platform::terminal {

namespace {

// The signals that tell the program something about its terminal, noted for
// the loop (their arrival also ends its wait on the input), and those that
// end it at once.
constexpr std::array<int, 7> kNotifiedSignals = {SIGWINCH, SIGCONT, SIGTSTP, SIGTERM,
                                                 SIGHUP,   SIGINT,  SIGQUIT};
constexpr std::array<int, 6> kFatalSignals = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP};

// A signal reaches the process, not an object, so what its handlers need is
// kept here, once per process, and only here: the signals noted for the loop
// and the terminal's restoration prepared for async-signal-safe calls.
struct SignalRecord {
  std::array<volatile std::sig_atomic_t, kNotifiedSignals.size()> Noted{};
  int Fd = -1;  // whose modes are put back
  int OutputFd = -1;
  std::array<char, 512> Bytes{};
  std::size_t Length = 0;
  termios Modes{};
  bool HasModes = false;
  volatile std::sig_atomic_t Armed = 0;
  std::array<struct sigaction, kNotifiedSignals.size()> OldNotified{};
  std::array<struct sigaction, kFatalSignals.size()> OldFatal{};
};
SignalRecord g_record;

extern "C" void NoteSignal(int signal_number) {
  for (std::size_t i = 0; i < kNotifiedSignals.size(); ++i) {
    if (kNotifiedSignals[i] == signal_number) g_record.Noted[i] = 1;
  }
  WakeInputWaits();
}

// Gives the terminal back with async-signal-safe calls only, then lets the
// signal take its course.
extern "C" void FatalSignal(int signal_number) {
  if (g_record.Armed != 0) {
    g_record.Armed = 0;
    [[maybe_unused]] const ssize_t written =
        write(g_record.OutputFd, g_record.Bytes.data(), g_record.Length);
    if (g_record.HasModes) tcsetattr(g_record.Fd, TCSAFLUSH, &g_record.Modes);
  }
  signal(signal_number, SIG_DFL);
  raise(signal_number);
}

// Raw input: every byte as it comes, no echo, no signals from the keys
// (Ctrl+C and Ctrl+Z are the program's), no output processing.
termios RawModes(termios modes) {
  modes.c_iflag &=
      ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON);
  modes.c_oflag &= ~static_cast<tcflag_t>(OPOST);
  modes.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
  modes.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB);
  modes.c_cflag |= CS8;
  modes.c_cc[VMIN] = 1;
  modes.c_cc[VTIME] = 0;
  return modes;
}

void WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return;  // a terminal that is gone takes nothing more
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

void CatchSignals() {
  struct sigaction action {};
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  action.sa_handler = NoteSignal;
  for (std::size_t i = 0; i < kNotifiedSignals.size(); ++i) {
    sigaction(kNotifiedSignals[i], &action, &g_record.OldNotified[i]);
  }
  action.sa_handler = FatalSignal;
  for (std::size_t i = 0; i < kFatalSignals.size(); ++i) {
    sigaction(kFatalSignals[i], &action, &g_record.OldFatal[i]);
  }
}

void ReleaseSignals() {
  for (std::size_t i = 0; i < kNotifiedSignals.size(); ++i) {
    sigaction(kNotifiedSignals[i], &g_record.OldNotified[i], nullptr);
  }
  for (std::size_t i = 0; i < kFatalSignals.size(); ++i) {
    sigaction(kFatalSignals[i], &g_record.OldFatal[i], nullptr);
  }
}

}  // namespace

struct Tty::SystemState {
  termios SavedModes{};
};

std::string SystemColourTerm() {
  return "";
}

Tty::Tty(int input_fd, int output_fd)
    : input_fd_(input_fd),
      output_fd_(output_fd),
      input_wait_(input_fd),
      system_(std::make_unique<SystemState>()) {}

Tty::~Tty() {
  Leave();
}

bool Tty::Interactive() const {
  return isatty(input_fd_) == 1 && isatty(output_fd_) == 1;
}

void Tty::Enter(bool mouse_reporting, bool cursor_styles) {
  if (entered_) return;
  if (tcgetattr(input_fd_, &system_->SavedModes) == 0) {
    // Keys typed ahead are kept; on the way out, what is still coming in
    // (mouse reports, answers) is dropped instead of reaching the shell.
    const termios raw = RawModes(system_->SavedModes);
    tcsetattr(input_fd_, TCSADRAIN, &raw);
    undo_.Push(Stage::Modes, {});
  }
  entered_ = true;
  CatchSignals();
  EnterScreen(mouse_reporting, cursor_styles);
}

bool Tty::SpeaksKittyKeys() const {
  return false;
}

void Tty::Leave() {
  if (!entered_) return;
  g_record.Armed = 0;
  WriteAll(output_fd_, undo_.Bytes());
  if (undo_.Has(Stage::Modes)) tcsetattr(input_fd_, TCSAFLUSH, &system_->SavedModes);
  undo_.Clear();
  ReleaseSignals();
  entered_ = false;
}

void Tty::ReapplyModes() {
  if (!entered_ || !undo_.Has(Stage::Modes)) return;
  const termios raw = RawModes(system_->SavedModes);
  tcsetattr(input_fd_, TCSAFLUSH, &raw);
}

void Tty::StopJob() {
  // A program started with stops ignored (no job control) goes on at once.
  struct sigaction inherited {};
  if (sigaction(SIGTSTP, nullptr, &inherited) == 0 && inherited.sa_handler != SIG_IGN)
    kill(0, SIGTSTP);
}

// Keeps the restoration that a fatal signal runs in step with the stack.
void Tty::PublishRestore() {
  g_record.Armed = 0;
  const std::string bytes = undo_.Bytes();
  g_record.Length = std::min(bytes.size(), g_record.Bytes.size());
  std::memcpy(g_record.Bytes.data(), bytes.data(), g_record.Length);
  g_record.Modes = system_->SavedModes;
  g_record.HasModes = undo_.Has(Stage::Modes);
  g_record.Fd = input_fd_;
  g_record.OutputFd = output_fd_;
  g_record.Armed = 1;
}

void Tty::Write(std::string_view bytes) {
  WriteAll(output_fd_, bytes);
}

std::optional<TerminalSize> Tty::Size() const {
  winsize size{};
  if (ioctl(output_fd_, TIOCGWINSZ, &size) != 0 || size.ws_col == 0) return std::nullopt;
  return TerminalSize{size.ws_col, size.ws_row};
}

// The input is watched through an epoll set made once: a wait that times
// out then costs the kernel no look at the terminal, which is most of what
// an idle program spends. A noted signal ends the wait at once.
bool Tty::Wait(std::chrono::microseconds timeout) {
  return input_wait_.Wait(timeout);
}

std::optional<std::string> Tty::Read() {
  std::array<char, 4096> buffer;
  const ssize_t got = read(input_fd_, buffer.data(), buffer.size());
  if (got > 0) return std::string(buffer.data(), static_cast<std::size_t>(got));
  if (got < 0 && (errno == EINTR || errno == EAGAIN)) return std::string{};
  return std::nullopt;
}

std::vector<TtyEvent> Tty::TakeNotices() {
  std::vector<TtyEvent> notices;
  for (std::size_t i = 0; i < kNotifiedSignals.size(); ++i) {
    if (g_record.Noted[i] == 0) continue;
    g_record.Noted[i] = 0;
    switch (kNotifiedSignals[i]) {
      case SIGWINCH: notices.push_back({TtyNotice::Resized}); break;
      case SIGCONT: notices.push_back({TtyNotice::Resumed}); break;
      case SIGTSTP: notices.push_back({TtyNotice::StopAsked}); break;
      default:
        notices.push_back({TtyNotice::Ended, 128 + kNotifiedSignals[i]});  // SIGTERM, SIGHUP...
    }
  }
  return notices;
}

std::optional<std::uint8_t> Tty::ConsoleShiftFlags() const {
  char state = 6;  // TIOCLINUX subcode 6: the shift state
  if (ioctl(input_fd_, TIOCLINUX, &state) != 0) return std::nullopt;
  const auto held = [state](int bit) {
    return (static_cast<unsigned char>(state) >> bit & 1) != 0;
  };
  std::uint8_t flags = 0;
  if (held(KG_SHIFTR)) flags |= kRightShift;
  if (held(KG_SHIFTL) || (held(KG_SHIFT) && !held(KG_SHIFTR))) flags |= kLeftShift;
  if (held(KG_CTRL) || held(KG_CTRLL) || held(KG_CTRLR)) flags |= kCtrlHeld;
  if (held(KG_ALT)) flags |= kAltHeld;
  return flags;
}

}  // namespace platform::terminal
