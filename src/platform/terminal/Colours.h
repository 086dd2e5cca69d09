// The machine's colours in a terminal's terms: 24-bit where the terminal says
// it takes them, else the nearest of the 256 or of the 16 colours.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/machine/Palette.h"

namespace platform::terminal {

enum class ColourDepth : std::uint8_t { Direct, Indexed256, Basic16 };

// What the environment tells of the terminal: COLORTERM for 24-bit colours,
// TERM for 256 (the Linux console has 16).
ColourDepth DepthFromEnvironment(std::string_view colorterm, std::string_view term);

// A colour as one number for the depth: 0xRRGGBB, or the index of the colour.
std::uint32_t TerminalColour(Rgb rgb, ColourDepth depth);
// Index among the 256 colours' cube and grey ramp (16 to 255).
std::uint8_t Nearest256(Rgb rgb);
// Index among the 16 basic colours, in the terminal's order (1 red, 4 blue).
std::uint8_t Nearest16(Rgb rgb);

// Appends the select-graphic-rendition parameters of a foreground or a
// background colour, such as "38;2;255;85;0" or "41".
void AppendColourParameters(std::uint32_t colour, ColourDepth depth, bool background,
                            std::string& out);

}  // namespace platform::terminal
