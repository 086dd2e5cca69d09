// The speed scale of the program's two sliders, in the speed training's
// dialog and in the configuration dialog: 0.2 to 6.0 letters per second in
// steps of 0.2, with the tortoise and the hare (or their names) at its ends
// and a line that says the speed.
#pragma once

#include <cstdint>

#include "platform/machine/CountedString.h"
#include "ui/Toolkit.h"

namespace ui {

inline constexpr double kSlowestSpeed = 0.2;
inline constexpr double kFastestSpeed = 6.0;

// A caption of two rows, such as the pictures at the ends of the scale.
struct TwoRowCaption {
  platform::String Upper;
  platform::String Lower;
};

// On light grey, rows `lower_row` - 1 and `lower_row`: the slower caption in
// green from column `left`, the faster one ending at column `right`, in red
// on VGA and brown elsewhere.
void DrawScaleEnds(Toolkit& tk, const TwoRowCaption& slower, const TwoRowCaption& faster, int left,
                   int right, int lower_row);

// "2.00 lettres/s", or "1.80 lettre/s " below 2: both as long, so that the
// singular wipes the plural's "s". Speeds are whole hundredths wherever they
// are compared or shown: the binary form of a multiple of 0.2 lies a hair
// off its decimal, enough to turn 2.00 into the singular.
platform::String SpeedWithUnit(std::int32_t speed_hundredths);

}  // namespace ui
