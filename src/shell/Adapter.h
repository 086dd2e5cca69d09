// The class of colour adapter, decided once at start-up from the answers of
// the video services.
#pragma once

#include "platform/machine/Machine.h"
#include "ui/Toolkit.h"

namespace shell {

ui::AdapterClass DetectAdapter(platform::Machine& machine);

}  // namespace shell

namespace shell {

// The three palette registers that the program recolours, in the order it
// sets them: magenta shows as orange, green as sea green, brown as rose red.
struct PaletteSetting {
  std::uint8_t Register;
  std::uint8_t Value;
};
inline constexpr PaletteSetting kMainScreenPalette[] = {{5, 0x26}, {2, 0x13}, {6, 0x2C}};
// Written back at the exit: the adapter's own values, as constants.
inline constexpr PaletteSetting kRestingPalette[] = {{5, 0x05}, {2, 0x02}, {6, 0x14}};

// Sets the registers on EGA and VGA; CGA has none.
void SetPalette(ui::Toolkit& tk, const PaletteSetting (&settings)[3]);

// VGA only: the character cell's width, 8 or 9 dots.
void SetCharWidth(ui::Toolkit& tk, int width);
// VGA only: the program's character set, or the adapter's own set back.
void LoadCharacterSet(ui::Toolkit& tk);
void RestoreRomCharacterSet(ui::Toolkit& tk);
void SetTextMode3(ui::Toolkit& tk);

}  // namespace shell
