// Character sets of the text mode: 256 glyphs of 8 by 16 dots, one byte a
// scan line from the top, the most significant bit the leftmost dot.
#pragma once

#include <array>
#include <cstdint>

namespace platform {

inline constexpr int kGlyphWidth = 8;
inline constexpr int kGlyphHeight = 16;
using Glyph = std::array<std::uint8_t, kGlyphHeight>;
using GlyphSet = std::array<Glyph, 256>;

// The adapter's own code page 437 set, which a mode set and the load of the
// ROM set put in force.
extern const GlyphSet kRomFont;

}  // namespace platform
