// The program's own character set for VGA: the adapter's code page 437 set
// with the speed icons, the lettering of the captions and rounded frame
// corners drawn over some of its codes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/machine/glyphs/RomFont.h"

namespace shell {

platform::GlyphSet ProgramCharacterSet();

// The codes that carry the lettering, and the letter each one draws, as the
// pictures of the glyphs name them. They are codes that no French text of
// the program needs: the accented letters, "«" and "»", the box-drawing
// characters, the block elements and "≡" keep their usual glyphs.
struct LetterCode {
  std::string_view Letter;  // UTF-8
  std::uint8_t Code;
};

// The slanted lettering of the wallpapers; "<", "#" and ">" stand for the
// three pieces of the separator between two repetitions.
std::span<const LetterCode> WallpaperLettering();
// The tall lettering of the product title; ".5" is one glyph, the point and
// a narrow 5.
std::span<const LetterCode> TitleLettering();

// The copyright mark of the holder's line.
inline constexpr std::uint8_t kCopyrightMark = 159;

// The tiles of the speed icons, 6 cells by 2 rows each, row by row: the hare
// of the fast end of the scale (its first tile the blank, 32) and the
// tortoise of the slow end.
inline constexpr std::size_t kIconColumns = 6;
inline constexpr std::size_t kIconRows = 2;
using IconTiles = std::array<std::array<std::uint8_t, kIconColumns>, kIconRows>;
inline constexpr IconTiles kHareTiles = {{{32, 1, 2, 3, 4, 5}, {6, 9, 11, 12, 14, 15}}};
inline constexpr IconTiles kTortoiseTiles = {{{16, 17, 18, 19, 20, 21}, {22, 23, 28, 29, 30, 31}}};

}  // namespace shell
