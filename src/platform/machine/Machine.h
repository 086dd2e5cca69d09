// The state of a PC in 80 by 25 colour text mode, and the services that the
// program takes from it. The machine is the single source of truth for what
// the screen shows; frontends read it to present it and write input into it.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string_view>

#include "platform/machine/Cell.h"
#include "platform/machine/Frontend.h"
#include "platform/machine/Keys.h"
#include "platform/machine/glyphs/RomFont.h"

namespace platform {

inline constexpr int kColumns = 80;
inline constexpr int kRows = 25;

// Where the cell at `column`, `row` (from 1) stands in a screen's cells, kept
// row after row.
constexpr int CellIndex(int column, int row) {
  return (row - 1) * kColumns + (column - 1);
}
inline constexpr std::size_t kCells = std::size_t{kColumns} * kRows;

// Bits of the keyboard's shift-state flags, as the BIOS keeps them.
enum ShiftFlag : std::uint8_t {
  kRightShift = 0x01,
  kLeftShift = 0x02,
  kCtrlHeld = 0x04,
  kAltHeld = 0x08,
};

// Bits of the mouse buttons.
enum MouseButton : std::uint8_t { kLeftButton = 0x01, kRightButton = 0x02 };

// The mouse service's virtual space over the text screen: 8 by 8 points a cell.
inline constexpr int kMouseWidth = 640;
inline constexpr int kMouseHeight = 200;
inline constexpr int kMousePointsPerCell = 8;

struct MouseReading {
  std::uint16_t X = 0;  // 0 to 639
  std::uint16_t Y = 0;  // 0 to 199
  std::uint8_t Buttons = 0;
};

// Text cursor shape, by start and end scan line of the 16-line cell; a start
// line below the end line (or past the cell) shows no cursor.
struct CursorShape {
  std::uint8_t Start = 6;
  std::uint8_t End = 7;
  bool Visible() const { return Start <= End && Start < 16; }
};

// The answer of the display-combination query (function 1Ah): the function
// number comes back when the service is supported.
struct DisplayCombination {
  std::uint8_t Function = 0;
  std::uint8_t ActiveDisplay = 0;
};
inline constexpr std::uint8_t kDisplayCombinationFunction = 0x1A;
inline constexpr std::uint8_t kEgaInformationSelector = 0x10;

// The VGA palette registers after a mode set: text colour n shows as the
// 6-bit colour in register n (brown is 14h, the bright colours 38h to 3Fh).
inline constexpr std::array<std::uint8_t, 16> kDefaultPalette = {
    0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x14, 0x07, 0x38, 0x39, 0x3A, 0x3B, 0x3C, 0x3D, 0x3E, 0x3F};

// The VGA's ports and registers that the character width involves.
namespace vga {
inline constexpr std::uint16_t kMiscOutputRead = 0x3CC;
inline constexpr std::uint16_t kMiscOutputWrite = 0x3C2;
inline constexpr std::uint16_t kSequencerIndex = 0x3C4;
inline constexpr std::uint16_t kSequencerData = 0x3C5;
// Miscellaneous output bits 2 and 3 select the dot clock: 0 is 25 MHz (640
// dots a line), 1 is 28 MHz (720 dots).
inline constexpr std::uint8_t kDotClockBits = 0x0C;
inline constexpr std::uint8_t kDotClock28MHz = 0x04;
// Sequencer index 0 resets the sequencer; index 1, clocking mode, has bit 0
// set for 8-dot characters and clear for 9-dot characters.
inline constexpr std::uint8_t kSequencerReset = 0;
inline constexpr std::uint8_t kClockingMode = 1;
inline constexpr std::uint8_t kEightDotClock = 0x01;
// The attribute controller's horizontal pel panning, set through the palette
// service as register 13h.
inline constexpr std::uint8_t kPelPanningRegister = 0x13;
// Mode 3 as the BIOS sets it: colour, 28 MHz clock, 9-dot characters, pel
// panning 8 (no shift with 9 dots).
inline constexpr std::uint8_t kMode3MiscOutput = 0x67;
inline constexpr std::uint8_t kMode3PelPanning = 8;
}  // namespace vga

class Machine {
 public:
  explicit Machine(Frontend& frontend);

  // --- Screen ---------------------------------------------------------------
  // Writes a text at the cursor in the current attribute: 7 bell, 8 back one
  // column, 10 down one row, 13 to column 1; every other code is a glyph. The
  // cursor wraps from column 80 and the screen scrolls past row 25.
  void Write(std::string_view cp437);
  void GotoXY(int column, int row);  // 1-based
  int WhereX() const { return cursor_column_; }
  int WhereY() const { return cursor_row_; }
  void TextColor(int colour);       // 0 to 15, or 16 to 31 with blink
  void TextBackground(int colour);  // taken mod 8
  std::uint8_t TextAttr() const { return text_attr_; }
  void SetTextAttr(std::uint8_t attr) { text_attr_ = attr; }
  void ClrScr();  // blanks in the current attribute, cursor to (1, 1)
  void ClrEol();  // from the cursor to the end of its row
  Cell CellAt(int column, int row) const { return cells_[CellIndex(column, row)]; }
  void SetCell(int column, int row, Cell cell);
  void SetCursorShape(std::uint8_t start, std::uint8_t end);
  CursorShape Cursor() const { return cursor_shape_; }

  // --- Video services -------------------------------------------------------
  DisplayCombination DisplayCombinationQuery() const;
  // Gives back the memory-size field; without an EGA it keeps the selector.
  std::uint8_t EgaInformationQuery(std::uint8_t selector) const;
  // Registers 0 to 15 are the palette, 13h the horizontal pel panning.
  void SetPaletteRegister(std::uint8_t reg, std::uint8_t value);
  const std::array<std::uint8_t, 16>& Palette() const { return palette_; }
  std::uint8_t PelPanning() const { return pel_panning_; }
  // Sets a video mode; this machine knows only mode 3, 80 by 25 colour text,
  // which it puts back as the BIOS leaves it.
  void SetVideoMode(std::uint8_t mode);
  // The VGA's ports: the miscellaneous output register and the sequencer.
  std::uint8_t InPort(std::uint16_t port) const;
  void OutPort(std::uint16_t port, std::uint8_t value);
  // A word to an index port: the index in the low byte, the value in the high.
  void OutPortWord(std::uint16_t port, std::uint16_t value);
  // The width of the character cell, 8 or 9 dots, as the sequencer's clocking
  // mode sets it.
  int CharWidth() const;
  // Loads `count` glyphs of `bytes_per_glyph` scan lines from `first_code` on.
  // Text mode shows block 0: loads into the other blocks are kept nowhere.
  void LoadUserGlyphs(int bytes_per_glyph, int block, int count, int first_code,
                      const std::uint8_t* data);
  void LoadRomGlyphs(int block);
  const GlyphSet& Glyphs() const { return glyphs_; }

  // --- Keyboard -------------------------------------------------------------
  bool KeyPressed();
  // What KeyPressed would answer, without a poll: a frontend tells from it
  // that the program has answered every key.
  bool HasKey() const { return pending_scan_.has_value() || !keys_.empty(); }
  // A character code, or 0 and then, at the next read, the scan code. Waits
  // for a key. After Ctrl+Break, the read ends the program.
  std::uint8_t ReadKey();
  // Character code and scan code in one read; waits; Ctrl+Break is left alone.
  Key ReadKeyPair();
  std::uint8_t ShiftFlags();

  // --- Mouse service --------------------------------------------------------
  bool MouseReset();  // pointer hidden, in the middle; true when a mouse exists
  void MouseShow();
  void MouseHide();
  void MouseSetPosition(int x, int y);
  MouseReading MouseRead();
  bool PointerVisible() const { return pointer_counter_ == 0; }
  MouseReading Pointer() const { return mouse_; }

  // --- Speaker, delay, clock, console, system -------------------------------
  void Sound(std::uint32_t freq_hz);
  void NoSound() { Sound(0); }
  std::uint32_t SpeakerFrequency() const { return speaker_hz_; }
  void Delay(std::uint32_t delay_ms);
  // A wait for something outside the program, in real time (Frontend.h).
  void WaitOutside(std::uint32_t wait_ms);
  std::uint32_t HundredthsSinceMidnight();
  std::tm DateAndTime();
  std::int32_t UtcOffsetSeconds() { return frontend_.UtcOffsetSeconds(); }
  // The program goes by the hundredths of the time it has just read, not
  // only by its seconds.
  void HundredthsMatter() { frontend_.HundredthsMatter(); }
  void ConsoleWrite(std::string_view cp437);
  // The first parallel printer, "LPT1".
  platform::Printer& Printer() { return frontend_.Printer(); }
  Version DosVersionQuery() const { return frontend_.System().Dos; }
  // Empty when the query answers that it is not supported.
  std::optional<Version> WindowsIdentificationQuery() const { return frontend_.System().Windows; }

  // --- Input, written by the frontend ---------------------------------------
  void PushKey(Key key) { keys_.push_back(key); }
  void SetShiftFlags(std::uint8_t flags) { shift_flags_ = flags; }
  void SetMouse(int x, int y, std::uint8_t buttons);
  void RaiseBreak() { break_pending_ = true; }
  // The user closed the window. When the frontend's call returns, the
  // program ends in order through the handler that it has set (its exit
  // sequence), or at once with code 0. (The frontend only raises the flag:
  // the window's code is a module of its own, which no exception crosses.)
  // Whether the user sees the screen: a terminal too small for it hides it
  // until it is large enough again, and a training waits meanwhile.
  void SetScreenShown(bool shown) { screen_shown_ = shown; }
  bool ScreenShown() const { return screen_shown_; }
  void RequestClose() { close_requested_ = true; }
  bool CloseRequested() const { return close_requested_; }
  void SetCloseHandler(std::function<void()> handler) { close_handler_ = std::move(handler); }
  bool BreakPending() const { return break_pending_; }

  // Grows with every change of what the screen shows, so that a frontend
  // presents only when something changed.
  std::uint64_t Revision() const { return revision_; }

 private:
  void Touch() { ++revision_; }
  void PutGlyph(std::uint8_t code);
  void LineFeed();
  void ScrollUp();
  void Bell();
  void Pump(PollKind kind);
  void HonourClose();
  Key WaitForKey();

  Frontend& frontend_;
  std::array<Cell, kCells> cells_{};
  int cursor_column_ = 1;
  int cursor_row_ = 1;
  CursorShape cursor_shape_{};
  std::uint8_t text_attr_ = 0x07;
  std::array<std::uint8_t, 16> palette_ = kDefaultPalette;
  std::uint8_t pel_panning_ = vga::kMode3PelPanning;
  std::uint8_t misc_output_ = vga::kMode3MiscOutput;
  std::array<std::uint8_t, 5> sequencer_{0x03, 0x00, 0x03, 0x00, 0x02};
  std::uint8_t sequencer_index_ = 0;
  GlyphSet glyphs_ = kRomFont;

  std::deque<Key> keys_;
  std::optional<std::uint8_t> pending_scan_;  // second half of an extended key read by ReadKey
  std::uint8_t shift_flags_ = 0;
  bool break_pending_ = false;

  MouseReading mouse_{kMouseWidth / 2, kMouseHeight / 2, 0};
  int pointer_counter_ = -1;

  std::uint32_t speaker_hz_ = 0;
  std::uint64_t revision_ = 0;
  bool close_requested_ = false;
  bool screen_shown_ = true;
  std::function<void()> close_handler_;
};

}  // namespace platform
