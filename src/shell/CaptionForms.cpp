#include "shell/CaptionForms.h"

#include <span>
#include <stdexcept>

#include "platform/machine/Cp437.h"
#include "shell/CharacterSet.h"

namespace shell {

using namespace platform::literals;

void SetPlainWallpapers(Captions& captions) {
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
    const LetterCode* best = nullptr;
    for (const LetterCode& letter : lettering) {
      if (text.starts_with(letter.Letter) && (!best || letter.Letter.size() > best->Letter.size())) {
        best = &letter;
      }
    }
    if (text.front() == ' ') {
      lettered += ' ';
      text.remove_prefix(1);
    } else if (best) {
      lettered += static_cast<char>(best->Code);
      text.remove_prefix(best->Letter.size());
    } else {
      throw std::logic_error("a caption uses a letter that the lettering lacks");
    }
  }
  return lettered;
}

platform::String Wallpaper(std::string_view text) { return Lettered(text, kWallpaperLettering); }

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
  return TwoRowCaption{"\x20\x01\x02\x03\x04\x05", "\x06\x09\x0B\x0C\x0E\x0F"};
}

TwoRowCaption VgaSlowerCaption() {
  return TwoRowCaption{"\x10\x11\x12\x13\x14\x15", "\x16\x17\x1C\x1D\x1E\x1F"};
}

platform::String VgaProductTitle() {
  return Lettered(platform::String("Palimex ") + program::kVersion, kTitleLettering);
}

void SetVgaCaptions(Captions& captions, std::string_view holder_name) {
  captions.FasterCaption = VgaFasterCaption();
  captions.SlowerCaption = VgaSlowerCaption();
  platform::String mark;
  mark += static_cast<char>(kCopyrightMark);
  captions.HolderLine = mark + " " + holder_name;
  captions.ProductTitle = VgaProductTitle();
}

}  // namespace shell
