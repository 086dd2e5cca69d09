// A cell of the colour text screen and what its attribute byte means, as the
// adapter shows it in its power-on mode: bits 0 to 3 the foreground (0 to
// 15), bits 4 to 6 the background (0 to 7), bit 7 blink rather than bright
// backgrounds.
#pragma once

#include <cstdint>

namespace platform {

struct Cell {
  std::uint8_t Char = ' ';
  std::uint8_t Attr = 0x07;
  friend bool operator==(const Cell&, const Cell&) = default;
};

inline constexpr std::uint8_t kBlinkBit = 0x80;

constexpr std::uint8_t ForegroundOf(std::uint8_t attr) {
  return attr & 0x0F;
}
constexpr std::uint8_t BackgroundOf(std::uint8_t attr) {
  return (attr >> 4) & 0x07;
}
constexpr bool Blinks(std::uint8_t attr) {
  return (attr & kBlinkBit) != 0;
}

// The attribute of the cell under the mouse driver's text pointer: its
// default screen mask 77FFh and cursor mask 7700h keep the character, drop
// blink and intensity, and invert both colours.
constexpr std::uint8_t PointerAttr(std::uint8_t attr) {
  return static_cast<std::uint8_t>((attr & 0x77) ^ 0x77);
}

}  // namespace platform
