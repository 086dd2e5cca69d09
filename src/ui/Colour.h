// The sixteen text colours of the PC, as the toolkit and the screens name them.
#pragma once

#include <cstdint>

namespace ui {

// 16 to 31 are the same with blink.
namespace colour {
enum Colour : std::uint8_t {
  kBlack,
  kBlue,
  kGreen,
  kCyan,
  kRed,
  kMagenta,
  kBrown,
  kLightGrey,
  kDarkGrey,
  kLightBlue,
  kLightGreen,
  kLightCyan,
  kLightRed,
  kLightMagenta,
  kYellow,
  kWhite,
  kBlinkingWhite = 31,
};
}  // namespace colour

}  // namespace ui
