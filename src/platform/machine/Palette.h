// The colours that the palette registers name. A register holds a 6-bit
// colour (bits 0 to 2 blue, green, red at two thirds; bits 3 to 5 the same at
// one third); after a mode set the VGA's colour converter holds the 64 EGA
// colours in its first entries, in 6-bit intensities 0, 21, 42 and 63, which
// become 8-bit intensities by scaling 63 to 255.
#pragma once

#include <cstdint>

namespace platform {

struct Rgb {
  std::uint8_t R = 0;
  std::uint8_t G = 0;
  std::uint8_t B = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

// 6-bit intensity of the colour converter -> 8-bit.
constexpr std::uint8_t ScaleIntensity(int six_bit) {
  return static_cast<std::uint8_t>((six_bit * 255 + 31) / 63);
}

// The colour that a palette register's 6-bit value shows.
constexpr Rgb PaletteColour(std::uint8_t value) {
  const auto channel = [value](int primary_bit, int secondary_bit) {
    const int six_bit = 42 * ((value >> primary_bit) & 1) + 21 * ((value >> secondary_bit) & 1);
    return ScaleIntensity(six_bit);
  };
  return Rgb{channel(2, 5), channel(1, 4), channel(0, 3)};
}

}  // namespace platform
