// The clock on the status line and the time base of every duration. Nothing
// runs in the background: the clock moves because the loops call TickClock.
#pragma once

#include <cstdint>

#include "ui/Toolkit.h"

namespace ui {

// Reads the time of day; redraws the clock when the second has changed.
void TickClock(Toolkit& tk);
std::int32_t SecondsSinceMidnight(Toolkit& tk);
std::int32_t HundredthsSinceMidnight(Toolkit& tk);

}  // namespace ui
