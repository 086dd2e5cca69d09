// The program's own character set for VGA: the adapter's code page 437 set
// with the speed icons, the lettering of the captions and rounded frame
// corners drawn over some of its codes.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/machine/glyphs/RomFont.h"

namespace shell {

platform::GlyphSet ProgramCharacterSet();

// The codes that carry the lettering, and the letter each one draws. They
// are codes that no French text of the program needs: the accented letters,
// "«" and "»", the box-drawing characters, the block elements and "≡" keep
// their usual glyphs.
struct LetterCode {
  std::string_view Letter;  // code page 437
  std::uint8_t Code;
};

// The slanted lettering of the wallpapers; "<", "#" and ">" stand for the
// three pieces of the separator between two repetitions.
inline constexpr LetterCode kWallpaperLettering[] = {
    {"a", 224}, {"c", 225}, {"e", 226}, {"f", 227}, {"i", 228}, {"l", 229},
    {"m", 230}, {"n", 231}, {"p", 232}, {"r", 233}, {"s", 234}, {"t", 235},
    {"u", 236}, {"v", 237}, {"x", 238}, {"\x85", 239} /* à */, {"\x82", 241} /* é */,
    {"\x8C", 244} /* î */, {"E", 245}, {"P", 246}, {"R", 247}, {"2", 249},
    {".", 251}, {"5", 252}, {"<", 253}, {"#", 254}, {">", 255},
};

// The tall lettering of the product title; ".5" is one glyph, the point and
// a narrow 5.
inline constexpr LetterCode kTitleLettering[] = {
    {"P", 134}, {"a", 141}, {"l", 142}, {"i", 143}, {"m", 149}, {"e", 153},
    {"x", 154}, {"2", 155}, {".5", 157}, {"5", 158},
};

// The copyright mark of the holder's line.
inline constexpr std::uint8_t kCopyrightMark = 159;

}  // namespace shell
