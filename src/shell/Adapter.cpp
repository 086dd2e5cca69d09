#include "shell/Adapter.h"

namespace shell {

ui::AdapterClass DetectAdapter(platform::Machine& machine) {
  using ui::AdapterClass;
  const platform::DisplayCombination combination = machine.DisplayCombinationQuery();
  if (combination.Function == platform::kDisplayCombinationFunction) {
    // Active display codes: 4 and 5 an EGA with a colour or monochrome
    // display, 7 and 8 a VGA with a monochrome or colour analogue display.
    switch (combination.ActiveDisplay) {
      case 4:
      case 5: return AdapterClass::EGA;
      case 7:
      case 8: return AdapterClass::VGA;
      default: return AdapterClass::CGA;
    }
  }
  // Without an EGA the memory-size field keeps the selector it was given.
  const std::uint8_t memory = machine.EgaInformationQuery(platform::kEgaInformationSelector);
  return memory == platform::kEgaInformationSelector ? AdapterClass::CGA : AdapterClass::EGA;
}

}  // namespace shell

namespace shell {

void SetPalette(ui::Toolkit& tk, const PaletteSetting (&settings)[3]) {
  if (tk.AdapterClass == ui::AdapterClass::CGA) return;
  for (const PaletteSetting& setting : settings) {
    tk.Machine.SetPaletteRegister(setting.Register, setting.Value);
  }
}

}  // namespace shell
