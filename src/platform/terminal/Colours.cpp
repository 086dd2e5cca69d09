/*
 * Turns an RGB colour into the parameters that select it on a terminal of limited or full colour
 * depth. DepthFromEnvironment picks the depth, TerminalColour reduces a colour to a number for
 * that depth, and AppendColourParameters writes the number as text. The number is a packed colour
 * at one depth and a palette index at the others, so the last two must be given the same depth.
 */
#include "platform/terminal/Colours.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>

namespace platform::terminal {

namespace {

// The 16 basic colours as the Linux console and most terminals show them
// (the VGA's own), in the terminal's order.
constexpr std::array<Rgb, 16> kBasicColours = {{
    {0, 0, 0},
    {170, 0, 0},
    {0, 170, 0},
    {170, 85, 0},
    {0, 0, 170},
    {170, 0, 170},
    {0, 170, 170},
    {170, 170, 170},
    {85, 85, 85},
    {255, 85, 85},
    {85, 255, 85},
    {255, 255, 85},
    {85, 85, 255},
    {255, 85, 255},
    {85, 255, 255},
    {255, 255, 255},
}};

// The levels of the 6 by 6 by 6 cube of the 256 colours (xterm's).
constexpr std::array<int, 6> kCubeLevels = {0, 95, 135, 175, 215, 255};

// The squared distance is enough, since only the order matters; at most 195075, it fits an int.
int Distance(Rgb a, Rgb b) {
  const int dr = a.R - b.R;
  const int dg = a.G - b.G;
  const int db = a.B - b.B;
  return dr * dr + dg * dg + db * db;
}

// A tie keeps the lower level: 115 lies 20 from both 95 and 135 and gives 95.
int NearestCubeLevel(int value) {
  int best = 0;
  for (int i = 1; i < 6; ++i) {
    if (std::abs(kCubeLevels[i] - value) < std::abs(kCubeLevels[best] - value)) best = i;
  }
  return best;
}

bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

}  // namespace

// An exact match in `colorterm` outranks whatever `term` says; with neither recognised, the 16
// basic colours are the fallback.
ColourDepth DepthFromEnvironment(std::string_view colorterm, std::string_view term) {
  if (colorterm == "truecolor" || colorterm == "24bit") return ColourDepth::Direct;
  if (Contains(term, "256color") || Contains(term, "direct")) return ColourDepth::Indexed256;
  return ColourDepth::Basic16;
}

// Tries the nearest cube colour and the nearest grey and keeps the closer. For 128, 128, 128 the
// cube offers 135 at distance 147 and the ramp 128 exactly, which gives 244. Indices 0 to 15 are
// not used.
std::uint8_t Nearest256(Rgb rgb) {
  const int r = NearestCubeLevel(rgb.R);
  const int g = NearestCubeLevel(rgb.G);
  const int b = NearestCubeLevel(rgb.B);
  const Rgb cube{static_cast<std::uint8_t>(kCubeLevels[r]),
                 static_cast<std::uint8_t>(kCubeLevels[g]),
                 static_cast<std::uint8_t>(kCubeLevels[b])};
  // The grey ramp 232 to 255 runs from 8 to 238 by 10.
  const int mean = (rgb.R + rgb.G + rgb.B) / 3;
  // Subtracting 3 rounds to the nearest step: means 13 to 22 give level 18. The limits hold black
  // at step 0 and white at 23.
  const int grey_step = std::min(23, std::max(0, (mean - 3) / 10));
  const auto level = static_cast<std::uint8_t>(8 + 10 * grey_step);
  const Rgb grey{level, level, level};
  // A tie goes to the cube.
  if (Distance(rgb, grey) < Distance(rgb, cube)) return static_cast<std::uint8_t>(232 + grey_step);
  // Pure red has cube levels 5, 0, 0 and gives 196.
  return static_cast<std::uint8_t>(16 + 36 * r + 6 * g + b);
}

std::uint8_t Nearest16(Rgb rgb) {
  int best = 0;
  int best_distance = std::numeric_limits<int>::max();
  for (int i = 0; i < 16; ++i) {
    // The first of equally near colours wins. The index is in the terminal's order, so the blue 0,
    // 0, 170 gives 4.
    if (const int d = Distance(rgb, kBasicColours[i]); d < best_distance) {
      best = i;
      best_distance = d;
    }
  }
  return static_cast<std::uint8_t>(best);
}

std::uint32_t TerminalColour(Rgb rgb, ColourDepth depth) {
  switch (depth) {
    case ColourDepth::Direct:
      return (std::uint32_t{rgb.R} << 16) | (std::uint32_t{rgb.G} << 8) | rgb.B;
    case ColourDepth::Indexed256: return Nearest256(rgb);
    case ColourDepth::Basic16: return Nearest16(rgb);
  }
  return 0;
}

// Appends the parameters only; the escape sequence around them, and any separator from other
// parameters, is the caller's to write.
void AppendColourParameters(std::uint32_t colour, ColourDepth depth, bool background,
                            std::string& out) {
  switch (depth) {
    case ColourDepth::Direct:
      out += background ? "48;2;" : "38;2;";
      // Needs no mask, because a packed colour has nothing above its red byte.
      out += std::to_string(colour >> 16);
      out += ';';
      out += std::to_string((colour >> 8) & 0xFF);
      out += ';';
      out += std::to_string(colour & 0xFF);
      return;
    case ColourDepth::Indexed256:
      out += background ? "48;5;" : "38;5;";
      out += std::to_string(colour);
      return;
    // Colour 3 gives 33 or, as a background, 43; colour 12 gives 94 or 104. The 8 taken from 90
    // cancels the offset of the bright half.
    case ColourDepth::Basic16:
      // 30 to 37 and 90 to 97; backgrounds 40 to 47 and 100 to 107.
      out += std::to_string((colour < 8 ? 30 : 90 - 8) + (background ? 10 : 0) + colour);
      return;
  }
}

}  // namespace platform::terminal
