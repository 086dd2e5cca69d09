/*
 * Fills the shared captions with text that needs no special glyphs, building the holder's line and
 * the title from the name and version.
 */
#include "shell/Captions.h"

#include "platform/Cp437.h"

namespace shell {

using namespace platform::literals;

void SetPlainWallpapers(Captions& captions) {
  // Each phrase starts partway through a word that its own end begins, so repeated copies join up.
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

void SetPlainCaptions(Captions& captions, std::string_view holder_name) {
  captions.FasterCaption = TwoRowCaption{{}, "Plus vite"};
  captions.SlowerCaption = TwoRowCaption{{}, "Moins vite"};
  captions.HolderLine = PlainHolderLine(holder_name);
  captions.ProductTitle = platform::String("Palimex ") + kVersion;
}

}  // namespace shell
