/*
 * Holds the state of a text-mode PC (screen cells, cursor, video registers, glyphs, keys, mouse,
 * speaker) and answers the program's calls on it. Calls that alter the picture change this state
 * and then call Touch. Queries of input and time first go through Pump, which lets the frontend
 * deliver input into this same object and then acts on a close request. Those queries and the
 * waits can therefore end in a ProgramExit exception instead of returning.
 */
#include "platform/machine/Machine.h"

#include <algorithm>
#include <utility>

#include "platform/machine/ProgramExit.h"

namespace platform {

namespace {

// The console's bell: a short beep of the speaker.
constexpr std::uint32_t kBellFrequencyHz = 800;
constexpr std::uint32_t kBellDurationMs = 120;

}  // namespace

Machine::Machine(Frontend& frontend) : frontend_(frontend) {}

// Backspace moves the cursor without erasing, and a line feed keeps the column, so a new line
// takes both 13 and 10.
void Machine::Write(std::string_view cp437) {
  for (const char byte : cp437) {
    switch (const auto code = static_cast<std::uint8_t>(byte)) {
      case 7: Bell(); break;
      case 8: cursor_column_ = std::max(1, cursor_column_ - 1); break;
      case 10: LineFeed(); break;
      case 13: cursor_column_ = 1; break;
      default: PutGlyph(code); break;
    }
  }
  Touch();
}

// The wrap comes at once, not at the next character: a glyph in the last column of the last row
// already scrolls the screen.
void Machine::PutGlyph(std::uint8_t code) {
  cells_[CellIndex(cursor_column_, cursor_row_)] = Cell{code, text_attr_};
  if (++cursor_column_ > kColumns) {
    cursor_column_ = 1;
    LineFeed();
  }
}

void Machine::LineFeed() {
  if (cursor_row_ < kRows) {
    ++cursor_row_;
  } else {
    ScrollUp();
  }
}

void Machine::ScrollUp() {
  // Copying forwards is right for this overlap, as the destination starts one row before the
  // source.
  std::copy(cells_.begin() + kColumns, cells_.end(), cells_.begin());
  std::fill(cells_.end() - kColumns, cells_.end(), Cell{' ', text_attr_});
}

void Machine::Bell() {
  const std::uint32_t previous_hz = speaker_hz_;
  Sound(kBellFrequencyHz);
  Delay(kBellDurationMs);
  Sound(previous_hz);
}

void Machine::GotoXY(int column, int row) {
  cursor_column_ = std::clamp(column, 1, kColumns);
  cursor_row_ = std::clamp(row, 1, kRows);
  Touch();
}

// Keeps the background bits; 16 and above mean blinking, so 20 gives foreground 4 with blink.
void Machine::TextColor(int colour) {
  const auto foreground = static_cast<std::uint8_t>(colour & 0x0F);
  const std::uint8_t blink = colour >= 16 ? kBlinkBit : 0;
  text_attr_ = static_cast<std::uint8_t>((text_attr_ & 0x70) | foreground | blink);
}

// Three bits only, so 9 gives the same background as 1; over attribute 07h both give 17h.
void Machine::TextBackground(int colour) {
  text_attr_ = static_cast<std::uint8_t>((text_attr_ & 0x8F) | ((colour & 0x07) << 4));
}

void Machine::ClrScr() {
  cells_.fill(Cell{' ', text_attr_});
  cursor_column_ = 1;
  cursor_row_ = 1;
  Touch();
}

void Machine::ClrEol() {
  const auto row_start = cells_.begin() + CellIndex(1, cursor_row_);
  std::fill(row_start + (cursor_column_ - 1), row_start + kColumns, Cell{' ', text_attr_});
  Touch();
}

// Neither moves the cursor nor scrolls, so it can fill the bottom right corner, which Write cannot
// do without scrolling. Positions count from 1 and are not clamped here.
void Machine::SetCell(int column, int row, Cell cell) {
  cells_[CellIndex(column, row)] = cell;
  Touch();
}

void Machine::SetCursorShape(std::uint8_t start, std::uint8_t end) {
  cursor_shape_ = CursorShape{start, end};
  Touch();
}

DisplayCombination Machine::DisplayCombinationQuery() const {
  const VideoAnswers answers = frontend_.Video();
  if (!answers.ActiveDisplay) return DisplayCombination{};
  return DisplayCombination{kDisplayCombinationFunction, *answers.ActiveDisplay};
}

// Getting its own selector back tells the caller that there is no EGA, so the selector must lie
// outside the memory sizes 0 to 3.
std::uint8_t Machine::EgaInformationQuery(std::uint8_t selector) const {
  const VideoAnswers answers = frontend_.Video();
  return answers.EgaPresent ? answers.EgaMemory : selector;
}

void Machine::SetPaletteRegister(std::uint8_t reg, std::uint8_t value) {
  if (reg < palette_.size()) {
    palette_[reg] = value & 0x3F;
  } else if (reg == vga::kPelPanningRegister) {
    pel_panning_ = value & 0x0F;
  } else {
    return;
  }
  Touch();
}

void Machine::SetVideoMode(std::uint8_t mode) {
  if (mode != 3) return;
  // Set before ClrScr, which fills the screen with the current attribute.
  text_attr_ = 0x07;
  ClrScr();
  cursor_shape_ = CursorShape{};
  palette_ = kDefaultPalette;
  pel_panning_ = vga::kMode3PelPanning;
  misc_output_ = vga::kMode3MiscOutput;
  sequencer_[vga::kClockingMode] = 0;
  glyphs_ = kRomFont;
  Touch();
}

std::uint8_t Machine::InPort(std::uint16_t port) const {
  switch (port) {
    case vga::kMiscOutputRead: return misc_output_;
    case vga::kSequencerIndex: return sequencer_index_;
    case vga::kSequencerData:
      return sequencer_index_ < sequencer_.size() ? sequencer_[sequencer_index_] : 0xFF;
    default: return 0xFF;  // nothing answers on the bus
  }
}

void Machine::OutPort(std::uint16_t port, std::uint8_t value) {
  switch (port) {
    case vga::kMiscOutputWrite: misc_output_ = value; break;
    case vga::kSequencerIndex: sequencer_index_ = value; break;
    case vga::kSequencerData:
      if (sequencer_index_ < sequencer_.size()) sequencer_[sequencer_index_] = value;
      break;
    default: return;
  }
  Touch();
}

// Low byte first: it selects the register that the high byte, sent to the next port, then fills.
// 0101h at the sequencer's index port writes 1 to register 1.
void Machine::OutPortWord(std::uint16_t port, std::uint16_t value) {
  OutPort(port, static_cast<std::uint8_t>(value & 0xFF));
  OutPort(static_cast<std::uint16_t>(port + 1), static_cast<std::uint8_t>(value >> 8));
}

int Machine::CharWidth() const {
  return (sequencer_[vga::kClockingMode] & vga::kEightDotClock) != 0 ? 8 : 9;
}

void Machine::LoadUserGlyphs(int bytes_per_glyph, int block, int count, int first_code,
                             const std::uint8_t* data) {
  if (block != 0 || bytes_per_glyph <= 0) return;
  const int lines = std::min(bytes_per_glyph, kGlyphHeight);
  for (int i = 0; i < count && first_code + i < 256; ++i) {
    Glyph& glyph = glyphs_[static_cast<std::size_t>(first_code) + static_cast<std::size_t>(i)];
    glyph.fill(0);
    // The source advances by the full glyph size even when lines are cut off; glyphs shorter than
    // the cell keep the zeros below. With 8 bytes each, glyph 2 starts at byte 16.
    std::copy_n(data + static_cast<std::ptrdiff_t>(i) * bytes_per_glyph, lines, glyph.begin());
  }
  Touch();
}

void Machine::LoadRomGlyphs(int block) {
  if (block != 0) return;
  glyphs_ = kRomFont;
  Touch();
}

bool Machine::KeyPressed() {
  Pump(PollKind::KeyCheck);
  return HasKey();
}

Key Machine::WaitForKey() {
  while (keys_.empty()) Pump(PollKind::KeyWait);
  const Key key = keys_.front();
  keys_.pop_front();
  return key;
}

// An extended key takes two calls: Up gives 0, then 48h from pending_scan_ without polling.
std::uint8_t Machine::ReadKey() {
  if (pending_scan_) {
    const std::uint8_t scan = *pending_scan_;
    pending_scan_.reset();
    return scan;
  }
  const Key key = WaitForKey();
  // Tested after the wait, so the key that ended it is dropped.
  if (break_pending_) {
    ConsoleWrite("^C\r\n");
    throw ProgramExit{kBreakExitCode, {}};
  }
  if (key.Char == 0) pending_scan_ = key.Scan;
  return key.Char;
}

// Gives both codes in one call, and looks at neither pending_scan_ nor break_pending_.
Key Machine::ReadKeyPair() {
  return WaitForKey();
}

std::uint8_t Machine::ShiftFlags() {
  Pump(PollKind::Shift);
  return shift_flags_;
}

bool Machine::MouseReset() {
  pointer_counter_ = -1;
  mouse_.X = kMouseWidth / 2;
  mouse_.Y = kMouseHeight / 2;
  Touch();
  return frontend_.MousePresent();
}

// Hides add up while shows stop at 0: after a reset (-1) and one hide (-2), two shows are needed
// to return to 0.
void Machine::MouseShow() {
  pointer_counter_ = std::min(pointer_counter_ + 1, 0);
  Touch();
}

void Machine::MouseHide() {
  --pointer_counter_;
  Touch();
}

void Machine::MouseSetPosition(int x, int y) {
  mouse_.X = static_cast<std::uint16_t>(std::clamp(x, 0, kMouseWidth - 1));
  mouse_.Y = static_cast<std::uint16_t>(std::clamp(y, 0, kMouseHeight - 1));
  Touch();
}

MouseReading Machine::MouseRead() {
  Pump(PollKind::Mouse);
  if (!frontend_.MousePresent()) return MouseReading{mouse_.X, mouse_.Y, 0};
  return mouse_;
}

void Machine::SetMouse(int x, int y, std::uint8_t buttons) {
  MouseSetPosition(x, y);
  mouse_.Buttons = buttons & (kLeftButton | kRightButton);
}

void Machine::Pump(PollKind kind) {
  frontend_.Poll(*this, kind);
  HonourClose();
}

void Machine::HonourClose() {
  if (!close_requested_) return;
  // Cleared before the handler runs, since the handler's own polls come back here and would
  // otherwise throw before it finished.
  close_requested_ = false;
  // Taken out first: the handler draws on the machine, whose polls could
  // otherwise deliver a second close into it.
  const std::function<void()> handler = std::exchange(close_handler_, nullptr);
  if (handler) handler();
  throw ProgramExit{0, {}};
}

void Machine::Sound(std::uint32_t freq_hz) {
  speaker_hz_ = freq_hz;
  frontend_.SpeakerChanged(freq_hz);
}

void Machine::Delay(std::uint32_t delay_ms) {
  frontend_.Delay(*this, delay_ms);
  HonourClose();
}

void Machine::WaitOutside(std::uint32_t wait_ms) {
  frontend_.WaitOutside(*this, wait_ms);
  HonourClose();
}

std::uint32_t Machine::HundredthsSinceMidnight() {
  // Polled before the time is read, so that any wait inside the poll is counted in the answer.
  Pump(PollKind::Clock);
  return frontend_.HundredthsSinceMidnight();
}

std::tm Machine::DateAndTime() {
  Pump(PollKind::Clock);
  return frontend_.DateAndTime();
}

void Machine::ConsoleWrite(std::string_view cp437) {
  frontend_.ConsoleOutput(cp437);
}

}  // namespace platform
