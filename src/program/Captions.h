// Texts prepared once at start-up and read by the screens of the modules.
// The shell fills them, in their plain form or in the program's own glyphs.
#pragma once

#include <string_view>

#include "platform/machine/CountedString.h"
#include "ui/SpeedScale.h"

namespace program {

// The product's version and date, as every screen shows them.
inline constexpr std::string_view kVersion = "2.55";
inline constexpr std::string_view kVersionDate = "Octobre 2003";

struct Captions {
  ui::TwoRowCaption FasterCaption;
  ui::TwoRowCaption SlowerCaption;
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

}  // namespace program
