#include "shell/Adapter.h"

#include "shell/CharacterSet.h"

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

void SetCharWidth(ui::Toolkit& tk, int width) {
  namespace vga = platform::vga;
  platform::Machine& machine = tk.Machine;
  const bool nine = width == 9;
  // The dot clock: 25 MHz gives 640 dots a line for 8-dot cells, 28 MHz 720
  // for 9-dot cells.
  std::uint8_t misc = machine.InPort(vga::kMiscOutputRead) & ~vga::kDotClockBits;
  if (nine) misc |= vga::kDotClock28MHz;
  machine.OutPort(vga::kMiscOutputWrite, misc);
  // The clocking mode is changed under a synchronous reset of the sequencer.
  // (Nothing on this machine can interrupt the three writes.)
  const auto sequencer = [&](std::uint8_t index, std::uint8_t value) {
    machine.OutPortWord(vga::kSequencerIndex, static_cast<std::uint16_t>(value << 8 | index));
  };
  sequencer(vga::kSequencerReset, 1);
  sequencer(vga::kClockingMode, nine ? 0 : vga::kEightDotClock);
  sequencer(vga::kSequencerReset, 3);
  machine.SetPaletteRegister(vga::kPelPanningRegister, nine ? 8 : 0);
}

void LoadCharacterSet(ui::Toolkit& tk) {
  const platform::GlyphSet set = ProgramCharacterSet();
  for (int code = 0; code < 256; ++code) {
    tk.Machine.LoadUserGlyphs(platform::kGlyphHeight, 0, 1, code,
                              set[static_cast<std::size_t>(code)].data());
  }
}

void RestoreRomCharacterSet(ui::Toolkit& tk) {
  tk.Machine.LoadRomGlyphs(0);
}

void SetTextMode3(ui::Toolkit& tk) {
  tk.Machine.SetVideoMode(3);
}

}  // namespace shell
