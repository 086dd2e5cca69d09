// Brings the terminal from what it shows to what the machine holds. It keeps
// a shadow of the terminal's cells, pen and cursor, so that a frame writes
// only the cells that changed, moves the cursor the short way and changes
// the colours only where they change.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/machine/Machine.h"
#include "platform/terminal/Colours.h"

namespace platform::terminal {

class Painter {
 public:
  // Without cursor styles (the Linux console takes none), the cursor is only
  // shown or hidden.
  explicit Painter(ColourDepth depth, bool cursor_styles = true);

  // What the terminal shows is unknown (just entered, resized, resumed):
  // the next frame clears it and paints everything.
  void Invalidate() { valid_ = false; }
  // Appends to `out` the bytes of one frame; nothing when nothing changed.
  void Paint(const Machine& machine, std::string& out);
  // The message shown instead of the screen while the terminal is too small.
  void PaintTooSmall(int columns, int rows, std::string& out);

 private:
  // A cell as the terminal shows it: the code and its colours in the
  // terminal's terms.
  struct Shown {
    std::uint8_t Char = 0;
    bool Blink = false;
    std::uint32_t Fg = 0;
    std::uint32_t Bg = 0;
    friend bool operator==(const Shown&, const Shown&) = default;
  };
  struct Pen {
    bool Known = false;
    bool Blink = false;
    std::uint32_t Fg = 0;
    std::uint32_t Bg = 0;
  };

  // The index of the cell under the shown pointer; -1 while it is hidden.
  static int PointerCell(const Machine& machine);
  Shown Wanted(Cell cell, bool under_pointer) const;
  void MoveTo(int column, int row, std::string& out);
  void SetPen(const Shown& cell, std::string& out);
  void PaintCursor(const Machine& machine, std::string& out);

  ColourDepth depth_;
  bool cursor_styles_;
  std::array<std::uint8_t, 16> palette_{};   // the machine's palette registers
  std::array<std::uint32_t, 16> colours_{};  // the palette in the terminal's terms
  std::array<Shown, kCells> shadow_{};
  std::array<Cell, kCells> painted_{};  // the machine's cells at the last frame
  int painted_pointer_cell_ = -1;
  bool valid_ = false;
  Pen pen_;
  int column_ = 0;  // where the terminal's cursor is; 0 when unknown
  int row_ = 0;
  int cursor_style_ = -1;  // -1 hidden, else the cursor-style parameter shown; -2 unknown
};

}  // namespace platform::terminal
