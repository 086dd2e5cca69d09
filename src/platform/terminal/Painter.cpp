#include "platform/terminal/Painter.h"

#include "platform/machine/Cp437.h"

namespace platform::terminal {

namespace {

// Cursor styles of the terminal (DECSCUSR): blinking block and underline,
// as the adapter's cursor blinks.
constexpr int kBlockCursor = 1;
constexpr int kUnderlineCursor = 3;
constexpr int kHiddenCursor = -1;
constexpr int kUnknownCursor = -2;

// A cursor covering half its cell or more is a block. Shapes within the
// first 8 scan lines are CGA shapes, which the BIOS scales to the cell.
int CursorStyle(CursorShape shape) {
  if (!shape.Visible()) return kHiddenCursor;
  const int cell_lines = shape.End < 8 ? 8 : 16;
  return 2 * (shape.End - shape.Start + 1) >= cell_lines ? kBlockCursor : kUnderlineCursor;
}

void AppendNumber(int value, std::string& out) {
  out += std::to_string(value);
}

}  // namespace

Painter::Painter(ColourDepth depth, bool cursor_styles)
    : depth_(depth), cursor_styles_(cursor_styles) {}

int Painter::PointerCell(const Machine& machine) {
  if (!machine.PointerVisible()) return -1;
  const MouseReading pointer = machine.Pointer();
  return CellIndex(pointer.X / kMousePointsPerCell + 1, pointer.Y / kMousePointsPerCell + 1);
}

Painter::Shown Painter::Wanted(Cell cell, bool under_pointer) const {
  const std::uint8_t attr = under_pointer ? PointerAttr(cell.Attr) : cell.Attr;
  return Shown{cell.Char, Blinks(attr), colours_[ForegroundOf(attr)], colours_[BackgroundOf(attr)]};
}

void Painter::MoveTo(int column, int row, std::string& out) {
  if (column == column_ && row == row_) return;
  if (row == row_ && column_ != 0 && column > column_) {
    out += "\x1b[";
    if (column - column_ > 1) AppendNumber(column - column_, out);
    out += 'C';
  } else {
    out += "\x1b[";
    if (row > 1 || column > 1) AppendNumber(row, out);
    if (column > 1) {
      out += ';';
      AppendNumber(column, out);
    }
    out += 'H';
  }
  column_ = column;
  row_ = row;
}

void Painter::SetPen(const Shown& cell, std::string& out) {
  std::string params;
  const auto add = [&params](std::string_view part) {
    if (!params.empty()) params += ';';
    params += part;
  };
  if (!pen_.Known) add("0");
  if (pen_.Known ? cell.Blink != pen_.Blink : cell.Blink) add(cell.Blink ? "5" : "25");
  if (!pen_.Known || cell.Fg != pen_.Fg) {
    if (!params.empty()) params += ';';
    AppendColourParameters(cell.Fg, depth_, false, params);
  }
  if (!pen_.Known || cell.Bg != pen_.Bg) {
    if (!params.empty()) params += ';';
    AppendColourParameters(cell.Bg, depth_, true, params);
  }
  if (params.empty()) return;
  out += "\x1b[";
  out += params;
  out += 'm';
  pen_ = Pen{true, cell.Blink, cell.Fg, cell.Bg};
}

void Painter::Paint(const Machine& machine, std::string& out) {
  // The nearest of the terminal's colours is looked for only when the
  // palette changed, and only the cells that changed since the last frame
  // (or that the pointer comes onto or leaves) are looked at again: a typed
  // letter's frame is not held up by the whole screen.
  bool same_look = valid_;
  if (machine.Palette() != palette_ || !valid_) {
    palette_ = machine.Palette();
    same_look = false;
    for (std::size_t i = 0; i < colours_.size(); ++i)
      colours_[i] = TerminalColour(PaletteColour(palette_[i]), depth_);
  }
  const int pointer_cell = PointerCell(machine);
  if (!valid_) {
    out += "\x1b[0m\x1b[H\x1b[2J";
    pen_ = Pen{};
    column_ = 1;
    row_ = 1;
    cursor_style_ = kUnknownCursor;
  }
  for (int row = 1; row <= kRows; ++row) {
    for (int column = 1; column <= kColumns; ++column) {
      const int index = CellIndex(column, row);
      Cell& painted = painted_[static_cast<std::size_t>(index)];
      const Cell cell = machine.CellAt(column, row);
      if (same_look && cell == painted && index != pointer_cell && index != painted_pointer_cell_)
        continue;
      painted = cell;
      const Shown wanted = Wanted(cell, index == pointer_cell);
      Shown& shown = shadow_[static_cast<std::size_t>(index)];
      if (valid_ && shown == wanted) continue;
      MoveTo(column, row, out);
      SetPen(wanted, out);
      AppendUtf8(out, wanted.Char == 0 ? U' ' : kCp437ToUnicode[wanted.Char]);
      shown = wanted;
      // Past the last column the terminal's cursor waits to wrap: unknown.
      column_ = column < kColumns ? column + 1 : 0;
    }
  }
  valid_ = true;
  painted_pointer_cell_ = pointer_cell;
  PaintCursor(machine, out);
}

void Painter::PaintCursor(const Machine& machine, std::string& out) {
  const int style = CursorStyle(machine.Cursor());
  if (style == kHiddenCursor) {
    if (cursor_style_ != kHiddenCursor) out += "\x1b[?25l";
    cursor_style_ = kHiddenCursor;
    return;
  }
  if (style != cursor_style_ && cursor_styles_) {
    out += "\x1b[";
    AppendNumber(style, out);
    out += " q";
  }
  MoveTo(machine.WhereX(), machine.WhereY(), out);
  if (cursor_style_ < 0) out += "\x1b[?25h";
  cursor_style_ = style;
}

void Painter::PaintTooSmall(int columns, int rows, std::string& out) {
  out += "\x1b[0m\x1b[?25l\x1b[H\x1b[2J";
  out += "Palimex a besoin d'un terminal de 80 colonnes sur 25 lignes.\r\n";
  out += "Celui-ci en a " + std::to_string(columns) + " sur " + std::to_string(rows) +
         " : agrandissez-le.\r\n";
  valid_ = false;
}

}  // namespace platform::terminal
