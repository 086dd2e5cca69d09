/*
 * Draws by moving the machine's text cursor and writing in its current colours; reading or writing
 * a single cell moves the cursor there as well. The status line, the title bar and the frame are
 * built from these steps. None of them restores the cursor's position or the colours, so a caller
 * that goes on writing sets both again. ShowStatus hides the pointer around its own writing, while
 * DrawTitleBar and DrawFrame leave that to the caller.
 */
#include "ui/Screen.h"

#include "platform/machine/Cp437.h"
#include "ui/Strings.h"

namespace ui {

using namespace platform::literals;

namespace {
// Dark grey on black: the attribute of a shadow.
constexpr std::uint8_t kShadowAttr = 0x08;
}  // namespace

void SetColours(Toolkit& tk, colour::Colour foreground, colour::Colour background) {
  tk.Machine.TextColor(foreground);
  tk.Machine.TextBackground(background);
}

void WriteAt(Toolkit& tk, int column, int row, std::string_view text) {
  tk.Machine.GotoXY(column, row);
  tk.Machine.Write(text);
}

void ShowStatus(Toolkit& tk, std::string_view text) {
  HidePointer(tk);
  SetColours(tk, colour::kWhite, colour::kCyan);
  // The blanks go first, since a shorter text would leave the tail of the previous one. They end
  // at column 69, before the clock.
  WriteAt(tk, 1, kStatusRow, Replicate(kStatusTextWidth, ' '));
  WriteAt(tk, 1, kStatusRow, text);
  ShowPointer(tk);
}

void DrawTitleBar(Toolkit& tk, std::string_view title, std::string_view right) {
  SetColours(tk, colour::kRed, colour::kLightGrey);
  WriteAt(tk, 1, 1, title);
  // Clears what an earlier, longer title left and carries the grey to the edge of the row.
  tk.Machine.ClrEol();
  SetColours(tk, colour::kBlack, colour::kLightGrey);
  // On 80 columns a text of 5 characters starts at column 75 and ends at 79.
  WriteAt(tk, platform::kColumns - static_cast<int>(right.size()), 1, right);
}

platform::Cell ReadCell(Toolkit& tk, int column, int row) {
  tk.Machine.GotoXY(column, row);
  return tk.Machine.CellAt(column, row);
}

colour::Colour BackgroundAt(Toolkit& tk, int column, int row) {
  return static_cast<colour::Colour>(platform::BackgroundOf(ReadCell(tk, column, row).Attr));
}

void WriteCell(Toolkit& tk, int column, int row, platform::Cell cell) {
  tk.Machine.GotoXY(column, row);
  tk.Machine.SetCell(column, row, cell);
}

void DrawFrame(Toolkit& tk, const Rect& frame, std::string_view title) {
  const int width = frame.Width();
  const int title_length = static_cast<int>(title.size());
  // The columns between the side lines. The frame must be at least 2 wide: a negative count would
  // wrap round in the byte.
  const auto inner = static_cast<std::uint8_t>(width - 2);
  constexpr char kLine = "─"_cp.Bytes[0];
  SetColours(tk, colour::kBlack, colour::kLightGrey);
  WriteAt(tk, frame.Left, frame.Top, platform::String("┌"_cp) + Replicate(inner, kLine) + "┐"_cp);
  for (int row = frame.Top + 1; row < frame.Bottom; ++row) {
    WriteAt(tk, frame.Left, row, platform::String("│"_cp) + Replicate(inner, ' ') + "│"_cp);
  }
  WriteAt(tk, frame.Left, frame.Bottom,
          platform::String("└"_cp) + Replicate(inner, kLine) + "┘"_cp);
  // Written over the finished top line. Width 20 and a title of 7 leave 11 columns, of which 5
  // stay on the left and 6 on the right.
  WriteAt(tk, frame.Left + (width - title_length - 2) / 2, frame.Top,
          platform::String(" ") + title + " ");

  // A shadow that would fall past the screen's edge is left out.
  const auto darken = [&](int column, int row) {
    if (column > platform::kColumns || row > platform::kRows) return;
    // The character is read back and written again, so only the attribute changes.
    WriteCell(tk, column, row, platform::Cell{ReadCell(tk, column, row).Char, kShadowAttr});
  };
  // The side strip starts one row below the top and the bottom strip two columns in, as if the
  // light came from the upper left. The bottom strip also covers the corner, so no cell is
  // darkened twice.
  for (int row = frame.Top + 1; row <= frame.Bottom; ++row) {
    darken(frame.Right + 1, row);
    darken(frame.Right + 2, row);
  }
  for (int column = frame.Left + 2; column <= frame.Right + 2; ++column)
    darken(column, frame.Bottom + 1);
}

// Cursor shapes by start and end scan line: a start below the end hides it.
void HideCursor(Toolkit& tk) {
  tk.Machine.SetCursorShape(12, 0);
}
void ShowCursor(Toolkit& tk) {
  tk.Machine.SetCursorShape(6, 7);
}

void HidePointer(Toolkit& tk) {
  tk.Machine.MouseHide();
}
void ShowPointer(Toolkit& tk) {
  tk.Machine.MouseShow();
}

}  // namespace ui
