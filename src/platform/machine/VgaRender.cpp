#include "platform/machine/VgaRender.h"

#include <algorithm>

namespace platform {

namespace {

// Bit 5 of the cursor's start line turns the cursor off.
constexpr std::uint8_t kCursorOffBit = 0x20;

// With 9-dot cells a pel panning of 8 is no shift and 0 to 7 shift by one
// more dot; with 8-dot cells the value is the shift.
int PanningShift(int char_width, std::uint8_t panning) {
  // The result stays below the cell width, at most 8 of 9 dots or 7 of 8, so one spare cell at the
  // end of a line is enough for the shifted copy.
  if (char_width == 9) return panning >= 8 ? 0 : panning + 1;
  return panning & 7;
}

// Characters show in frames 0 to 15, are dark in 16 to 31, and so on.
bool TextShownAt(std::uint64_t frame) {
  return (frame / kTextBlinkFrames) % 2 == 0;
}
bool CursorShownAt(std::uint64_t frame) {
  return (frame / kCursorBlinkFrames) % 2 == 0;
}

}  // namespace

CursorLines EmulatedCursorLines(CursorShape shape) {
  int start = shape.Start;
  int end = shape.End;
  // Tested before the scaling, which would otherwise change the start line and lose the bit.
  if (start & kCursorOffBit) return {};
  // The BIOS scales a shape given for 8 lines (end line below 8) to the cell.
  if (end < 8 && start < 0x20) {
    start =
        end == start + 1 ? (end + 1) * kGlyphHeight / 8 - 2 : (start + 1) * kGlyphHeight / 8 - 1;
    end = (end + 1) * kGlyphHeight / 8 - 1;
  }
  if (start > end || start >= kGlyphHeight) return {};
  return {start, std::min(end, kGlyphHeight - 1)};
}

VgaState CaptureVga(const Machine& machine) {
  VgaState state;
  for (int row = 1; row <= kRows; ++row) {
    for (int column = 1; column <= kColumns; ++column) {
      state.Cells[static_cast<std::size_t>(CellIndex(column, row))] = machine.CellAt(column, row);
    }
  }
  state.Glyphs = machine.Glyphs();
  state.Palette = machine.Palette();
  state.CharWidth = machine.CharWidth();
  state.PelPanning = machine.PelPanning();
  state.Cursor = EmulatedCursorLines(machine.Cursor());
  // The position is recorded only for a cursor that shows. Moving a hidden one then leaves two
  // snapshots equal, and no redraw follows.
  if (state.Cursor.Shown()) {
    state.CursorColumn = machine.WhereX();
    state.CursorRow = machine.WhereY();
  } else {
    state.Cursor = {};
  }
  // Pointer positions count points from 0, so the division gives a cell from 0 and the 1 added
  // makes it a column or row. A hidden pointer keeps 0 for the same reason as the cursor.
  if (machine.PointerVisible()) {
    state.PointerColumn = machine.Pointer().X / kMousePointsPerCell + 1;
    state.PointerRow = machine.Pointer().Y / kMousePointsPerCell + 1;
  }
  return state;
}

bool BlinkMatters(const VgaState& state) {
  if (state.Cursor.Shown()) return true;
  return std::any_of(state.Cells.begin(), state.Cells.end(),
                     [](Cell cell) { return Blinks(cell.Attr); });
}

Picture RenderVga(const VgaState& state, std::uint64_t frame) {
  const int width = kColumns * state.CharWidth;
  Picture picture{width, kVgaLines,
                  std::vector<std::uint32_t>(static_cast<std::size_t>(width) * kVgaLines)};
  std::array<VgaSpan, kRows> rows{};
  // Only the row needs setting, since a span covers all columns by default.
  for (int row = 1; row <= kRows; ++row) rows[static_cast<std::size_t>(row - 1)].Row = row;
  RenderVgaSpans(state, frame, rows, picture);
  return picture;
}

// A panned line shows each cell's dots moved left, partly over the cell
// before it: a span's dots then begin in the cell to its left.
PictureColumns PictureColumnsOf(const VgaState& state, const VgaSpan& span) {
  const int shift = PanningShift(state.CharWidth, state.PelPanning);
  // With 9-dot cells and a shift of 1, column 5 has its dots at 35 to 43; the result is 27 to 45,
  // end excluded. Whole cells are taken on both sides, so the range may be wider than the dots but
  // never narrower, and column 1 is cut at the left edge.
  const int first = (span.FirstColumn - 1) * state.CharWidth - (shift > 0 ? state.CharWidth : 0);
  return {std::max(0, first), span.LastColumn * state.CharWidth};
}

namespace {

// What one frame shows: the 16 colours, and the phases of the blinking and
// of the cursor.
struct FrameLook {
  std::array<std::uint32_t, 16> Colours{};
  bool TextShown = false;
  bool CursorShown = false;
};

// The dots of the cell at `column`, `row` on its scan line `scan`, into
// `line`, a scan line of the whole screen.
void DrawCellScan(const VgaState& state, const FrameLook& look, int column, int row, int scan,
                  std::vector<std::uint32_t>& line) {
  const Cell cell = state.Cells[static_cast<std::size_t>(CellIndex(column, row))];
  std::uint8_t attr = cell.Attr;
  if (column == state.PointerColumn && row == state.PointerRow) attr = PointerAttr(attr);
  const std::uint32_t background = look.Colours[BackgroundOf(attr)];
  const bool cursor_here = look.CursorShown && column == state.CursorColumn &&
                           row == state.CursorRow && scan >= state.Cursor.First &&
                           scan <= state.Cursor.Last;
  // A blinking character in its dark half shows only its background; the
  // cursor shows in the foreground colour all the same.
  const bool blinking_off = Blinks(attr) && !look.TextShown && !cursor_here;
  const std::uint32_t foreground = blinking_off ? background : look.Colours[ForegroundOf(attr)];
  const std::uint8_t dots =
      cursor_here ? 0xFF : state.Glyphs[cell.Char][static_cast<std::size_t>(scan)];
  const std::size_t x0 =
      static_cast<std::size_t>(column - 1) * static_cast<std::size_t>(state.CharWidth);
  for (int dot = 0; dot < kGlyphWidth; ++dot) {
    line[x0 + static_cast<std::size_t>(dot)] = (dots & (0x80 >> dot)) ? foreground : background;
  }
  if (state.CharWidth == 9) {
    const bool ninth = cursor_here || (NinthDotRepeatsEighth(cell.Char) && (dots & 0x01));
    line[x0 + 8] = ninth ? foreground : background;
  }
}

}  // namespace

void RenderVgaSpans(const VgaState& state, std::uint64_t frame, std::span<const VgaSpan> spans,
                    Picture& picture) {
  const int char_width = state.CharWidth;
  const int shift = PanningShift(char_width, state.PelPanning);
  const int width = kColumns * char_width;

  FrameLook look;
  for (std::size_t i = 0; i < look.Colours.size(); ++i)
    look.Colours[i] = PackedColour(state.Palette[i]);
  look.TextShown = TextShownAt(frame);
  look.CursorShown = CursorShownAt(frame);

  // One scan line is drawn a cell wider than the screen so that a panned
  // line takes its last dots from the overscan (black).
  std::vector<std::uint32_t> line(static_cast<std::size_t>(width + char_width), 0);
  for (const VgaSpan& span : spans) {
    const int row = span.Row;
    const PictureColumns shown = PictureColumnsOf(state, span);
    // The cells whose dots the span's pixels show: with panning, one more.
    const int first_column = shown.First / char_width + 1;
    const int last_column = std::min(kColumns, (shown.End - 1 + shift) / char_width + 1);
    for (int scan = 0; scan < kGlyphHeight; ++scan) {
      for (int column = first_column; column <= last_column; ++column)
        DrawCellScan(state, look, column, row, scan, line);
      const std::ptrdiff_t picture_line = (row - 1) * kGlyphHeight + scan;
      const auto out = picture.Pixels.begin() + picture_line * width + shown.First;
      std::copy(line.begin() + shown.First + shift, line.begin() + shown.End + shift, out);
    }
  }
}

std::vector<VgaSpan> ChangedVgaSpans(const VgaState& shown, std::uint64_t shown_frame,
                                     const VgaState& next, std::uint64_t next_frame) {
  const bool everything = shown.Glyphs != next.Glyphs || shown.Palette != next.Palette ||
                          shown.CharWidth != next.CharWidth || shown.PelPanning != next.PelPanning;
  const bool pointer_moved =
      shown.PointerColumn != next.PointerColumn || shown.PointerRow != next.PointerRow;
  const bool cursor_changed = shown.Cursor != next.Cursor ||
                              shown.CursorColumn != next.CursorColumn ||
                              shown.CursorRow != next.CursorRow;
  const bool cursor_blinked = CursorShownAt(shown_frame) != CursorShownAt(next_frame);
  const bool text_blinked = TextShownAt(shown_frame) != TextShownAt(next_frame);
  std::vector<VgaSpan> spans;
  for (int row = 1; row <= kRows; ++row) {
    VgaSpan span{row, kColumns + 1, 0};
    const auto take = [&span](int column) {
      span.FirstColumn = std::min(span.FirstColumn, column);
      span.LastColumn = std::max(span.LastColumn, column);
    };
    const auto cell = [row](const VgaState& state, int column) {
      return state.Cells[static_cast<std::size_t>(CellIndex(column, row))];
    };
    for (int column = 1; column <= kColumns; ++column) {
      if (everything || cell(shown, column) != cell(next, column) ||
          (text_blinked && Blinks(cell(next, column).Attr))) {
        take(column);
      }
    }
    for (const VgaState* state : {&shown, &next}) {
      if (pointer_moved && state->PointerRow == row) take(state->PointerColumn);
      if ((cursor_changed || cursor_blinked) && state->Cursor.Shown() && state->CursorRow == row) {
        take(state->CursorColumn);
      }
    }
    if (span.LastColumn > 0) spans.push_back(span);
  }
  return spans;
}

}  // namespace platform
