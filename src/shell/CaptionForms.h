// The shared captions in their two forms: plain, for every adapter, and in
// the program's own glyphs, which only a VGA shows.
#pragma once

#include <string_view>

#include "platform/machine/CountedString.h"
#include "program/Captions.h"

namespace shell {

using program::Captions;
using ui::TwoRowCaption;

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
