#include "ui/Numbers.h"

#include <cstdio>
#include <cstdlib>

namespace ui {

std::string FormatTwoDecimals(double value, int width) {
  // Rounded in hundredths first, so that 97.125 shows as 97.13, not as the
  // nearest-even 97.12 of printf.
  const long long hundredths = std::llround(value * 100);
  char text[48];
  std::snprintf(text, sizeof text, "%s%lld.%02lld", hundredths < 0 ? "-" : "",
                std::llabs(hundredths) / 100, std::llabs(hundredths) % 100);
  std::string shown(text);
  if (static_cast<int>(shown.size()) < width)
    shown.insert(0, static_cast<std::size_t>(width) - shown.size(), ' ');
  return shown;
}

}  // namespace ui
