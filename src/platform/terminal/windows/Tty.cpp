#include "platform/terminal/Tty.h"

#include <io.h>
#include <windows.h>

#include <array>
#include <string>

#include "platform/machine/Machine.h"
#include "platform/machine/Palette.h"
#include "platform/terminal/KittyProtocol.h"
#include "platform/terminal/ScreenModel.h"

namespace platform::terminal {

namespace {

// The scan code of the right Shift, which has no flag of its own.
constexpr WORD kRightShiftScanCode = 0x36;
constexpr std::size_t kRecordsAtATime = 64;

// What the console's control handler noted, for the loop: it runs on a
// thread of its own.
volatile LONG g_breaks = 0;
volatile LONG g_closed = 0;

BOOL WINAPI NoteConsoleEvent(DWORD event) {
  switch (event) {
    case CTRL_BREAK_EVENT:
    case CTRL_C_EVENT: InterlockedIncrement(&g_breaks); break;
    case CTRL_CLOSE_EVENT:
    case CTRL_LOGOFF_EVENT:
    case CTRL_SHUTDOWN_EVENT:
      InterlockedExchange(&g_closed, 1);
      WakeInputWaits();
      // The process ends when the handler returns: the program is given
      // the few seconds that Windows allows to record what it holds.
      Sleep(INFINITE);
      return TRUE;
    default: return FALSE;
  }
  WakeInputWaits();
  return TRUE;
}

// The modifiers as the protocol numbers them (one more than the bits).
int ModifiersOf(DWORD state, bool altgr) {
  int bits = 0;
  if ((state & SHIFT_PRESSED) != 0) bits |= 1;
  if (!altgr && (state & (LEFT_ALT_PRESSED | RIGHT_ALT_PRESSED)) != 0) bits |= 2;
  if (!altgr && (state & (LEFT_CTRL_PRESSED | RIGHT_CTRL_PRESSED)) != 0) bits |= 4;
  return bits + 1;
}

std::string Csi(int number, int modifiers, char final) {
  return "\x1b[" + std::to_string(number) + ";" + std::to_string(modifiers) + final;
}

// The kitty code of a modifier key, 0 for any other.
int ModifierKeyCode(const KEY_EVENT_RECORD& key) {
  const bool right = (key.dwControlKeyState & ENHANCED_KEY) != 0;
  switch (key.wVirtualKeyCode) {
    case VK_SHIFT:
      return key.wVirtualScanCode == kRightShiftScanCode ? kitty::kRightShift : kitty::kLeftShift;
    case VK_CONTROL: return right ? kitty::kRightCtrl : kitty::kLeftCtrl;
    case VK_MENU: return right ? kitty::kRightAlt : kitty::kLeftAlt;
    default: return 0;
  }
}

// The keys that are named rather than typed, as terminals send them.
std::string NamedKey(const KEY_EVENT_RECORD& key, int modifiers) {
  const bool enhanced = (key.dwControlKeyState & ENHANCED_KEY) != 0;
  switch (key.wVirtualKeyCode) {
    case VK_RETURN: return Csi(enhanced ? kitty::kKeypadEnter : 13, modifiers, 'u');
    case VK_ESCAPE: return Csi(27, modifiers, 'u');
    case VK_BACK: return Csi(127, modifiers, 'u');
    case VK_TAB: return Csi(9, modifiers, 'u');
    case VK_UP: return Csi(1, modifiers, 'A');
    case VK_DOWN: return Csi(1, modifiers, 'B');
    case VK_RIGHT: return Csi(1, modifiers, 'C');
    case VK_LEFT: return Csi(1, modifiers, 'D');
    case VK_HOME: return Csi(1, modifiers, 'H');
    case VK_END: return Csi(1, modifiers, 'F');
    case VK_INSERT: return Csi(2, modifiers, '~');
    case VK_DELETE: return Csi(3, modifiers, '~');
    case VK_PRIOR: return Csi(5, modifiers, '~');
    case VK_NEXT: return Csi(6, modifiers, '~');
    default: break;
  }
  if (key.wVirtualKeyCode >= VK_F1 && key.wVirtualKeyCode <= VK_F4)
    return Csi(1, modifiers, static_cast<char>('P' + (key.wVirtualKeyCode - VK_F1)));
  // F5 to F12 as "CSI n ~", the numbers that skip 16 and 22.
  constexpr std::array<int, 8> kTildeNumbers = {15, 17, 18, 19, 20, 21, 23, 24};
  if (key.wVirtualKeyCode >= VK_F5 && key.wVirtualKeyCode <= VK_F12)
    return Csi(kTildeNumbers[key.wVirtualKeyCode - VK_F5], modifiers, '~');
  return {};
}

}  // namespace

struct Tty::SystemState {
  HANDLE In = INVALID_HANDLE_VALUE;
  HANDLE Out = INVALID_HANDLE_VALUE;
  DWORD SavedInMode = 0;
  bool MouseReporting = false;
  // The painter's frames as cells, drawn on a screen buffer of the
  // program's own while the alternate screen is on, as terminals keep the
  // shell's screen aside.
  ScreenModel Screen{80, 25};
  HANDLE Alternate = INVALID_HANDLE_VALUE;
  DWORD Buttons = 0;
  wchar_t HighSurrogate = 0;
  std::vector<TtyEvent> Notices;

  std::string KeyBytes(const KEY_EVENT_RECORD& key);
  std::string MouseBytes(const MOUSE_EVENT_RECORD& mouse);
  HANDLE Shown() const { return Alternate != INVALID_HANDLE_VALUE ? Alternate : Out; }
  void FollowAlternateScreen();
  void Draw();
};

void Tty::SystemState::FollowAlternateScreen() {
  const bool open = Alternate != INVALID_HANDLE_VALUE;
  if (Screen.AlternateScreen() == open) return;
  if (open) {
    SetConsoleActiveScreenBuffer(Out);
    CloseHandle(Alternate);
    Alternate = INVALID_HANDLE_VALUE;
    return;
  }
  Alternate =
      CreateConsoleScreenBuffer(GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                nullptr, CONSOLE_TEXTMODE_BUFFER, nullptr);
  if (Alternate == INVALID_HANDLE_VALUE) return;
  // The program's screen buffer shows the VGA's 16 colours.
  CONSOLE_SCREEN_BUFFER_INFOEX info{};
  info.cbSize = sizeof info;
  if (GetConsoleScreenBufferInfoEx(Alternate, &info)) {
    for (std::size_t i = 0; i < kDefaultPalette.size(); ++i) {
      const Rgb rgb = PaletteColour(kDefaultPalette[i]);
      info.ColorTable[i] = RGB(rgb.R, rgb.G, rgb.B);
    }
    ++info.srWindow.Right;  // the call takes the window's end as a size
    ++info.srWindow.Bottom;
    SetConsoleScreenBufferInfoEx(Alternate, &info);
  }
  SetConsoleActiveScreenBuffer(Alternate);
}

// The whole screen in one call, the cursor after it.
void Tty::SystemState::Draw() {
  std::vector<CHAR_INFO> cells(static_cast<std::size_t>(Screen.Columns() * Screen.Rows()));
  for (int row = 1; row <= Screen.Rows(); ++row) {
    for (int column = 1; column <= Screen.Columns(); ++column) {
      const ModelCell& cell = Screen.At(column, row);
      CHAR_INFO& out = cells[static_cast<std::size_t>((row - 1) * Screen.Columns() + column - 1)];
      out.Char.UnicodeChar = cell.Char <= 0xFFFF ? static_cast<wchar_t>(cell.Char) : L'\uFFFD';
      out.Attributes = cell.Attr;
    }
  }
  const auto columns = static_cast<SHORT>(Screen.Columns());
  const auto rows = static_cast<SHORT>(Screen.Rows());
  SMALL_RECT area{0, 0, static_cast<SHORT>(columns - 1), static_cast<SHORT>(rows - 1)};
  WriteConsoleOutputW(Shown(), cells.data(), COORD{columns, rows}, COORD{0, 0}, &area);
  CONSOLE_CURSOR_INFO cursor{};
  if (GetConsoleCursorInfo(Shown(), &cursor)) {
    cursor.bVisible = Screen.CursorVisible() ? TRUE : FALSE;
    SetConsoleCursorInfo(Shown(), &cursor);
  }
  SetConsoleCursorPosition(
      Shown(), COORD{static_cast<SHORT>(std::min(Screen.CursorColumn(), Screen.Columns()) - 1),
                     static_cast<SHORT>(Screen.CursorRow() - 1)});
}

// A key event in the kitty protocol's form: the modifier keys pressed and
// let go, the named keys, and a typed character with its text, which the
// console gives already made by the keyboard's layout (dead keys, AltGr).
std::string Tty::SystemState::KeyBytes(const KEY_EVENT_RECORD& key) {
  if (const int code = ModifierKeyCode(key)) {
    const int type = key.bKeyDown ? kitty::kPress : kitty::kRelease;
    return "\x1b[" + std::to_string(code) + ";1:" + std::to_string(type) + "u";
  }
  if (!key.bKeyDown) return {};
  const DWORD state = key.dwControlKeyState;
  // AltGr is the left Ctrl with the right Alt; what it types is text alone.
  const bool altgr = (state & RIGHT_ALT_PRESSED) != 0 && (state & LEFT_CTRL_PRESSED) != 0 &&
                     key.uChar.UnicodeChar >= 0x20;
  const int modifiers = ModifiersOf(state, altgr);
  std::string bytes;
  for (WORD i = 0; i < std::max<WORD>(1, key.wRepeatCount); ++i) {
    if (const std::string named = NamedKey(key, modifiers); !named.empty()) {
      bytes += named;
      continue;
    }
    const wchar_t ch = key.uChar.UnicodeChar;
    if (ch >= 0xD800 && ch < 0xDC00) {
      HighSurrogate = ch;
      continue;
    }
    std::wstring text;
    if (ch >= 0xDC00 && ch < 0xE000 && HighSurrogate != 0) text = {HighSurrogate, ch};
    HighSurrogate = 0;
    const bool ctrl_letter =
        modifiers > 1 && key.wVirtualKeyCode >= 'A' && key.wVirtualKeyCode <= 'Z';
    if (ctrl_letter && (ch < 0x20 || ((modifiers - 1) & 2) != 0)) {
      // Ctrl or Alt with a letter: the letter's key, without text.
      bytes += Csi(key.wVirtualKeyCode - 'A' + 'a', modifiers, 'u');
      continue;
    }
    if (ch < 0x20 && text.empty()) continue;  // a dead key, or no character
    // The character as the key's number and as the text it typed.
    const char32_t point =
        text.size() == 2 ? 0x10000 + ((text[0] - 0xD800) << 10) + (text[1] - 0xDC00) : ch;
    const std::string code = std::to_string(static_cast<unsigned>(point));
    bytes += "\x1b[" + code + ";" + std::to_string(modifiers) + ";" + code + "u";
  }
  return bytes;
}

// A mouse event as the SGR report of each press, release or move, in cells
// counted from 1.
std::string Tty::SystemState::MouseBytes(const MOUSE_EVENT_RECORD& mouse) {
  if (!MouseReporting || (mouse.dwEventFlags & (MOUSE_WHEELED | MOUSE_HWHEELED)) != 0) return {};
  const std::string at = ";" + std::to_string(mouse.dwMousePosition.X + 1) + ";" +
                         std::to_string(mouse.dwMousePosition.Y + 1);
  constexpr std::array<std::pair<DWORD, int>, 2> kButtons = {
      {{FROM_LEFT_1ST_BUTTON_PRESSED, 0}, {RIGHTMOST_BUTTON_PRESSED, 2}}};
  std::string bytes;
  for (const auto& [bit, number] : kButtons) {
    const bool held = (mouse.dwButtonState & bit) != 0;
    if (held == ((Buttons & bit) != 0)) continue;
    bytes += "\x1b[<" + std::to_string(number) + at + (held ? "M" : "m");
  }
  if (bytes.empty()) {
    const int motion = (mouse.dwButtonState & FROM_LEFT_1ST_BUTTON_PRESSED) != 0 ? 32
                       : (mouse.dwButtonState & RIGHTMOST_BUTTON_PRESSED) != 0   ? 34
                                                                                 : 35;
    bytes = "\x1b[<" + std::to_string(motion) + at + "M";
  }
  Buttons = mouse.dwButtonState;
  return bytes;
}

// The painter's colours are exact: the screen's model brings each to the
// VGA colour that it is.
std::string SystemColourTerm() {
  return "truecolor";
}

Tty::Tty(int input_fd, int output_fd)
    : input_fd_(input_fd),
      output_fd_(output_fd),
      input_wait_(input_fd),
      system_(std::make_unique<SystemState>()) {
  system_->In = reinterpret_cast<HANDLE>(_get_osfhandle(input_fd));
  system_->Out = reinterpret_cast<HANDLE>(_get_osfhandle(output_fd));
}

Tty::~Tty() {
  Leave();
}

bool Tty::Interactive() const {
  DWORD mode = 0;
  return GetConsoleMode(system_->In, &mode) && GetConsoleMode(system_->Out, &mode);
}

bool Tty::SpeaksKittyKeys() const {
  return true;
}

// Every key and mouse event as the console's records, with the keys that
// the console would keep for itself (Ctrl+C, the mouse's quick edit).
void Tty::Enter(bool mouse_reporting, bool cursor_styles) {
  if (entered_) return;
  SystemState& state = *system_;
  if (GetConsoleMode(state.In, &state.SavedInMode)) {
    SetConsoleMode(state.In, ENABLE_WINDOW_INPUT | ENABLE_EXTENDED_FLAGS |
                                 (mouse_reporting ? ENABLE_MOUSE_INPUT : 0));
    undo_.Push(Stage::Modes, {});
  }
  state.MouseReporting = mouse_reporting;
  SetConsoleCtrlHandler(NoteConsoleEvent, TRUE);
  entered_ = true;
  EnterScreen(mouse_reporting, cursor_styles);
}

void Tty::Leave() {
  if (!entered_) return;
  Write(undo_.Bytes());
  const SystemState& state = *system_;
  if (undo_.Has(Stage::Modes)) {
    FlushConsoleInputBuffer(state.In);
    SetConsoleMode(state.In, state.SavedInMode);
  }
  undo_.Clear();
  SetConsoleCtrlHandler(NoteConsoleEvent, FALSE);
  entered_ = false;
}

// Nobody else changes the console's modes meanwhile: there is no job stop.
void Tty::ReapplyModes() {}

void Tty::StopJob() {}

// A crash of a Windows program leaves the console to its own next reader,
// which sets the modes that it needs.
void Tty::PublishRestore() {}

void Tty::Write(std::string_view bytes) {
  system_->Screen.Feed(bytes);
  system_->FollowAlternateScreen();
  system_->Draw();
}

std::optional<TerminalSize> Tty::Size() const {
  CONSOLE_SCREEN_BUFFER_INFO info{};
  if (!GetConsoleScreenBufferInfo(system_->Shown(), &info)) return std::nullopt;
  return TerminalSize{info.srWindow.Right - info.srWindow.Left + 1,
                      info.srWindow.Bottom - info.srWindow.Top + 1};
}

bool Tty::Wait(std::chrono::microseconds timeout) {
  if (g_breaks != 0 || g_closed != 0) return true;
  return input_wait_.Wait(timeout);
}

// The records that have come, as bytes for the decoder. A Ctrl+Break comes
// as the control handler's event: it is handed on as Ctrl+C's byte, which
// the decoder takes for the break.
std::optional<std::string> Tty::Read() {
  std::string bytes(static_cast<std::size_t>(InterlockedExchange(&g_breaks, 0)), '\x03');
  DWORD waiting = 0;
  if (!GetNumberOfConsoleInputEvents(system_->In, &waiting)) return std::nullopt;
  std::array<INPUT_RECORD, kRecordsAtATime> records{};
  DWORD got = 0;
  if (waiting > 0 &&
      !ReadConsoleInputW(system_->In, records.data(),
                         std::min<DWORD>(waiting, static_cast<DWORD>(records.size())), &got)) {
    return std::nullopt;
  }
  for (DWORD i = 0; i < got; ++i) {
    const INPUT_RECORD& record = records[i];
    switch (record.EventType) {
      case KEY_EVENT: bytes += system_->KeyBytes(record.Event.KeyEvent); break;
      case MOUSE_EVENT: bytes += system_->MouseBytes(record.Event.MouseEvent); break;
      case WINDOW_BUFFER_SIZE_EVENT: system_->Notices.push_back({TtyNotice::Resized}); break;
      default: break;
    }
  }
  return bytes;
}

std::vector<TtyEvent> Tty::TakeNotices() {
  std::vector<TtyEvent> notices;
  notices.swap(system_->Notices);
  if (InterlockedExchange(&g_closed, 0) != 0)
    notices.push_back({TtyNotice::Ended, kTerminalGoneExitCode});
  return notices;
}

// The console tells the modifiers with each key.
std::optional<std::uint8_t> Tty::ConsoleShiftFlags() const {
  return std::nullopt;
}

}  // namespace platform::terminal
