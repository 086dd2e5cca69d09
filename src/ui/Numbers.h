// Rounding as the program shows and stores its numbers: to the nearest,
// halves away from zero, also in the last decimal of a number shown with
// decimals.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>

namespace ui {

inline std::int32_t RoundHalfAway(double value) {
  return static_cast<std::int32_t>(std::round(value));  // std::round takes halves away from zero
}

// `value` as it is shown with two decimals.
inline double RoundedToTwoDecimals(double value) {
  return static_cast<double>(std::llround(value * 100)) / 100;
}

// `value` with two decimals, right-aligned in `width` characters.
std::string FormatTwoDecimals(double value, int width);

}  // namespace ui
