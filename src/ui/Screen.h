// Screen primitives of the toolkit: the status line, single cells, framed
// boxes with a see-through shadow, the text cursor and the mouse pointer.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/machine/Cell.h"
#include "ui/Colour.h"
#include "ui/Rect.h"
#include "ui/Toolkit.h"

namespace ui {

// The status line is the last row; the clock takes its columns 70 to 79.
inline constexpr int kStatusRow = 25;
inline constexpr int kStatusTextWidth = 69;

// Sets foreground and background at once.
void SetColours(Toolkit& tk, colour::Colour foreground, colour::Colour background);
// Puts the cursor at (column, row) and writes the text there.
void WriteAt(Toolkit& tk, int column, int row, std::string_view text);

void ShowStatus(Toolkit& tk, std::string_view text);

// The title bar of a module's screen, on row 1 in light grey: `title` from
// column 1 in red, and `right` in black ending in column 79.
void DrawTitleBar(Toolkit& tk, std::string_view title, std::string_view right);

// A cell's character and attribute. Both leave the text cursor on the cell.
platform::Cell ReadCell(Toolkit& tk, int column, int row);
void WriteCell(Toolkit& tk, int column, int row, platform::Cell cell);
// The background colour (0 to 7, without the blink bit) of a cell, read as
// ReadCell reads it: what a control drawn over it matches its shadow to.
colour::Colour BackgroundAt(Toolkit& tk, int column, int row);

// A frame over `frame`, its title centred on the top line, and a shadow two
// columns wide and one row high that darkens what lies under it.
void DrawFrame(Toolkit& tk, const Rect& frame, std::string_view title);

void HideCursor(Toolkit& tk);
void ShowCursor(Toolkit& tk);

// The pointer's visibility is counted: it shows when every hide is matched.
void HidePointer(Toolkit& tk);
void ShowPointer(Toolkit& tk);

}  // namespace ui
