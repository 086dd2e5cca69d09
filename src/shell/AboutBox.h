// The About box: seven pages of credits that show themselves one after the
// other in a window over the main screen, then close. It has no button: a
// right click on one cell of the main screen opens it.
#pragma once

#include <array>

#include "platform/machine/CountedString.h"
#include "ui/Toolkit.h"

namespace shell {

// The gesture that opens the box: the right button alone, on column 33 of
// row 12.
bool IsAboutGesture(const ui::MouseState& mouse);

// The pages; in each, "#" ends a line, and a "#" at the very end adds no
// empty line.
std::array<platform::CountedString<141>, 7> AboutPages();

// Runs the whole show, 8 seconds a page, and gives the screen back.
void ShowAboutBox(ui::Toolkit& tk);

}  // namespace shell
