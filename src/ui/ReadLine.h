// Line entry from the keyboard at the text cursor, echoed in the current
// colours, with a few editing keys and the recall of the previous line. It
// polls neither the mouse nor the clock: while a line is typed, the clock on
// the status line stands still.
#pragma once

#include <string_view>

#include "platform/machine/CountedString.h"
#include "ui/Toolkit.h"

namespace ui {

inline constexpr std::size_t kLineEntryMax = 126;

// The text typed up to Enter, at most 126 characters; the cursor ends at
// column 1 of the row below. A masked entry echoes "*" and works in a store
// of its own: it neither recalls anything nor leaves anything to recall.
// `typed` stands in the entry as if it had been typed first, to be
// confirmed with Enter or corrected.
platform::String ReadLine(Toolkit& tk, bool masked, std::string_view typed = {});

}  // namespace ui
