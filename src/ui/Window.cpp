/*
 * Opening copies the whole screen into Saved and then draws the frame, since the reverse order
 * would save the frame itself; closing writes the copy back. Close uses the toolkit that Open
 * kept, so it needs an Open before it.
 */
#include "ui/Window.h"

#include "ui/Screen.h"

namespace ui {

namespace {
constexpr std::size_t SavedIndex(int column, int row) {
  return static_cast<std::size_t>(platform::CellIndex(column, row));
}
}  // namespace

void Window::Open(Toolkit& tk, const Rect& frame, std::string_view title) {
  tk_ = &tk;
  // Neither Open nor Close shows the cursor again: code that needs it does so itself.
  HideCursor(tk);
  HidePointer(tk);
  for (int column = 1; column <= platform::kColumns; ++column) {
    for (int row = 1; row <= platform::kRows; ++row) {
      Saved[SavedIndex(column, row)] = ReadCell(tk, column, row);
    }
  }
  DrawFrame(tk, frame, title);
  ShowPointer(tk);
}

void Window::Close() {
  Toolkit& tk = *tk_;
  HideCursor(tk);
  HidePointer(tk);
  for (int column = 1; column <= platform::kColumns; ++column) {
    for (int row = 1; row <= platform::kRows; ++row) {
      WriteCell(tk, column, row, Saved[SavedIndex(column, row)]);
    }
  }
  ShowPointer(tk);
}

}  // namespace ui
