// Texts prepared once at start-up and read by the screens of the modules.
#pragma once

#include <string_view>

#include "platform/CountedString.h"

namespace shell {

// The product's version and date, as every screen shows them.
inline constexpr std::string_view kVersion = "2.55";
inline constexpr std::string_view kVersionDate = "Octobre 2003";

// A caption of two rows, such as the icons at the ends of the speed scale.
struct TwoRowCaption {
  platform::String Upper;
  platform::String Lower;
};

struct Captions {
  TwoRowCaption FasterCaption;
  TwoRowCaption SlowerCaption;
  platform::String HolderLine;
  platform::String ProductTitle;
  // Phrases rotated so that, written end to end, they read as the phrase
  // repeated with "■" between the repetitions.
  platform::String ProductWallpaper;
  platform::String ExercisesWallpaper;
  platform::String TypingWallpaper;
  platform::String SpeedWallpaper;
  platform::String ResultsWallpaper;
};

// The wallpaper captions in their plain form.
void SetPlainWallpapers(Captions& captions);
// The copyright line in its plain form.
platform::String PlainHolderLine(std::string_view holder_name);

// The speed icons, the copyright line and the product title in their plain
// form; the copyright line names `holder_name`.
void SetPlainCaptions(Captions& captions, std::string_view holder_name);

// The same captions in the program's own glyphs, which only a VGA shows.
void SetVgaWallpapers(Captions& captions);
void SetVgaCaptions(Captions& captions, std::string_view holder_name);

// The hare, the tortoise and the product title in the program's glyphs. The
// About box shows them as they are on every class.
TwoRowCaption VgaFasterCaption();
TwoRowCaption VgaSlowerCaption();
platform::String VgaProductTitle();

}  // namespace shell
