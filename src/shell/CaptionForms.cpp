/*
 * Fills the shared captions either with ordinary code page 437 text or with codes whose glyphs the
 * program draws itself. The second form goes through Lettered, which looks up each piece of text
 * in a lettering table, while the speed icons are copied straight from their tiles. Such codes
 * read as intended only while the program's character set is loaded.
 */
#include "shell/CaptionForms.h"

#include <span>
#include <stdexcept>
#include <string>

#include "platform/machine/Cp437.h"
#include "shell/CharacterSet.h"

namespace shell {

using namespace platform::literals;

void SetPlainWallpapers(Captions& captions) {
  // Written twice, this gives "limex 2.5 ■ Palimex 2.5 ■ Pa", so the copies join without a seam.
  captions.ProductWallpaper = "limex 2.5 ■ Pa"_cp;
  captions.ExercisesWallpaper = "rcices ■ Exe"_cp;
  const platform::String head = "traînement à la "_cp;
  captions.TypingWallpaper = head + "frappe ■ En"_cp;
  captions.SpeedWallpaper = head + "vitesse ■ En"_cp;
  captions.ResultsWallpaper = "ltats ■ Résu"_cp;
}

platform::String PlainHolderLine(std::string_view holder_name) {
  return platform::String("(c) ") + holder_name;
}

namespace {

// `text` written in the codes of `lettering`, the longest letter first; blanks
// stay blanks.
platform::String Lettered(std::string_view text, std::span<const LetterCode> lettering) {
  platform::String lettered;
  while (!text.empty()) {
    std::string best;
    std::uint8_t best_code = 0;
    for (const LetterCode& letter : lettering) {
      // The table holds UTF-8 while `text` is in code page 437, so an accented letter matches only
      // after conversion.
      const std::string cp437 = platform::Utf8ToCp437(letter.Letter);
      // The longest match wins whatever the table's order, so ".5" is taken as one glyph even if
      // "." has an entry too.
      if (text.starts_with(cp437) && cp437.size() > best.size()) {
        best = cp437;
        best_code = letter.Code;
      }
    }
    if (text.front() == ' ') {
      lettered += ' ';
      text.remove_prefix(1);
    } else if (!best.empty()) {
      lettered += static_cast<char>(best_code);
      text.remove_prefix(best.size());
    } else {
      // Without a match nothing would be removed from `text` and the loop would never end, so a
      // missing letter stops the work here.
      throw std::logic_error("a caption uses a letter that the lettering lacks");
    }
  }
  return lettered;
}

platform::String Wallpaper(std::string_view text) {
  return Lettered(text, WallpaperLettering());
}

// The icon's row of tiles as a caption's row.
platform::String TileRow(const IconTiles& tiles, std::size_t row) {
  // The tiles have no closing zero, so the length is passed explicitly.
  return platform::String(
      std::string_view(reinterpret_cast<const char*>(tiles[row].data()), kIconColumns));
}

}  // namespace

void SetPlainCaptions(Captions& captions, std::string_view holder_name) {
  captions.FasterCaption = TwoRowCaption{{}, "Plus vite"};
  captions.SlowerCaption = TwoRowCaption{{}, "Moins vite"};
  captions.HolderLine = PlainHolderLine(holder_name);
  captions.ProductTitle = platform::String("Palimex ") + program::kVersion;
}

// "<#>" is the separator of the lettering, which stands where the plain forms
// have " ■ ".
void SetVgaWallpapers(Captions& captions) {
  captions.ProductWallpaper = Wallpaper("limex 2.5<#>Pa");
  captions.ExercisesWallpaper = Wallpaper("rcices<#>Exe");
  const platform::String head = Wallpaper("traînement à la "_cp);
  captions.TypingWallpaper = head + Wallpaper("frappe<#>En");
  captions.SpeedWallpaper = head + Wallpaper("vitesse<#>En");
  captions.ResultsWallpaper = Wallpaper("ltats<#>Résu"_cp);
}

TwoRowCaption VgaFasterCaption() {
  return TwoRowCaption{TileRow(kHareTiles, 0), TileRow(kHareTiles, 1)};
}

TwoRowCaption VgaSlowerCaption() {
  return TwoRowCaption{TileRow(kTortoiseTiles, 0), TileRow(kTortoiseTiles, 1)};
}

platform::String VgaProductTitle() {
  // "Palimex 2.55" becomes 11 codes, as ".5" takes one; the About box picks the title apart by
  // these positions.
  return Lettered(platform::String("Palimex ") + program::kVersion, TitleLettering());
}

void SetVgaCaptions(Captions& captions, std::string_view holder_name) {
  captions.FasterCaption = VgaFasterCaption();
  captions.SlowerCaption = VgaSlowerCaption();
  platform::String mark;
  mark += static_cast<char>(kCopyrightMark);
  // The mark is one cell where the plain form has the three of "(c)", so this line is two cells
  // shorter and must be placed by its length.
  captions.HolderLine = mark + " " + holder_name;
  captions.ProductTitle = VgaProductTitle();
}

}  // namespace shell
