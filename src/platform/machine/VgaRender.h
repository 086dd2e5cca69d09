// The machine's screen as a VGA in text mode draws it, dot for dot: cells of
// 8 or 9 dots by 16 lines from the character set in force, colours through
// the palette registers, blink, the cursor in its shape and the mouse
// driver's text pointer. The window presents this picture, and tests compare
// a screenshot of the window with it.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/machine/Machine.h"
#include "platform/machine/Palette.h"

namespace platform {

// The VGA counts frames at 70 Hz in its text modes; the cursor changes every
// 8 frames and blinking characters every 16.
inline constexpr int kVgaFramesPerSecond = 70;
inline constexpr int kCursorBlinkFrames = 8;
inline constexpr int kTextBlinkFrames = 16;

inline constexpr int kVgaLines = kRows * kGlyphHeight;  // 400

// The VGA's frame at `ms` milliseconds of its clock.
constexpr std::uint64_t VgaFrameAt(std::uint64_t ms) {
  return ms * kVgaFramesPerSecond / 1000;
}
// From `ms` milliseconds of the VGA's clock, the whole milliseconds to the
// first at which the cursor's phase (and so the characters' blink, whose
// phases fall on every second of them) has changed.
constexpr std::uint64_t MsToNextBlinkPhase(std::uint64_t ms) {
  const std::uint64_t next_phase = (VgaFrameAt(ms) / kCursorBlinkFrames + 1) * kCursorBlinkFrames;
  return (next_phase * 1000 + kVgaFramesPerSecond - 1) / kVgaFramesPerSecond - ms;
}

struct Picture {
  int Width = 0;
  int Height = 0;
  std::vector<std::uint32_t> Pixels;  // 0x00RRGGBB, row after row
  std::uint32_t At(int x, int y) const {
    return Pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(Width) +
                  static_cast<std::size_t>(x)];
  }
  friend bool operator==(const Picture&, const Picture&) = default;
};

// The 8-bit colour of a palette register's 6-bit value, as 0x00RRGGBB.
constexpr std::uint32_t PackedColour(std::uint8_t register_value) {
  const Rgb rgb = PaletteColour(register_value);
  return static_cast<std::uint32_t>(rgb.R) << 16 | static_cast<std::uint32_t>(rgb.G) << 8 | rgb.B;
}

// The 9-dot cell's last column: the line-drawing codes C0h to DFh repeat
// their eighth dot so that their lines join; every other code leaves it as
// background.
constexpr bool NinthDotRepeatsEighth(std::uint8_t code) {
  return code >= 0xC0 && code <= 0xDF;
}

// The scan lines that the cursor covers in the 16-line cell, after the VGA
// BIOS's emulation of shapes given in the 8-line terms of the CGA; empty
// (First > Last) when no cursor shows.
struct CursorLines {
  int First = 0;
  int Last = -1;
  bool Shown() const { return First <= Last; }
  friend bool operator==(const CursorLines&, const CursorLines&) = default;
};
CursorLines EmulatedCursorLines(CursorShape shape);

// Everything of the machine that the picture shows, and nothing else, so that
// a frontend presents only when the picture really changes.
struct VgaState {
  std::array<Cell, kCells> Cells{};
  GlyphSet Glyphs{};
  std::array<std::uint8_t, 16> Palette{};
  int CharWidth = 9;
  std::uint8_t PelPanning = 0;
  CursorLines Cursor;
  int CursorColumn = 0;  // 0 when no cursor shows
  int CursorRow = 0;
  int PointerColumn = 0;  // 0 while the pointer is hidden
  int PointerRow = 0;
  friend bool operator==(const VgaState&, const VgaState&) = default;
};
VgaState CaptureVga(const Machine& machine);

// The picture at VGA frame `frame` (which decides the blink phases).
Picture RenderVga(const VgaState& state, std::uint64_t frame);
inline Picture RenderVga(const Machine& machine, std::uint64_t frame) {
  return RenderVga(CaptureVga(machine), frame);
}
// The cells of one row, from FirstColumn to LastColumn (1 to 80).
struct VgaSpan {
  int Row = 0;
  int FirstColumn = 1;
  int LastColumn = kColumns;
  friend bool operator==(const VgaSpan&, const VgaSpan&) = default;
};
// Draws only the cells of `spans` of that picture into `picture`, which has
// its size: a frontend redraws what changed, not the whole screen.
void RenderVgaSpans(const VgaState& state, std::uint64_t frame, std::span<const VgaSpan> spans,
                    Picture& picture);
// The cells whose dots differ between the picture of `shown` at
// `shown_frame` and that of `next` at `next_frame`, a span a row from the
// first to the last that changed (whole rows when the character set, the
// palette, the cell width or the panning changed).
std::vector<VgaSpan> ChangedVgaSpans(const VgaState& shown, std::uint64_t shown_frame,
                                     const VgaState& next, std::uint64_t next_frame);
// Where the span's dots lie in the picture of `state`, panning included.
struct PictureColumns {
  int First = 0;
  int End = 0;
};
PictureColumns PictureColumnsOf(const VgaState& state, const VgaSpan& span);

// True when the picture changes with the frame alone: a cursor or a blinking
// character is shown.
bool BlinkMatters(const VgaState& state);

}  // namespace platform
