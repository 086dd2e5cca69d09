#include "config/Password.h"

#include <cstdint>

#include "platform/machine/Cp437.h"
#include "program/Program.h"
#include "ui/ReadLine.h"
#include "ui/Screen.h"
#include "ui/Strings.h"

namespace config {

using namespace platform::literals;
namespace colour = ui::colour;

namespace {

struct Tone {
  std::uint32_t FreqHz;
  std::uint32_t DurationMs;
};
// C, E, G and the upper C, one after another with no silence between them.
constexpr Tone kArpeggio[] = {{523, 100}, {659, 100}, {784, 100}, {1047, 100}};

bool ChordHeld(platform::Machine& machine) {
  const std::uint8_t flags = machine.ShiftFlags();
  return (flags & platform::kCtrlHeld) != 0 && (flags & platform::kAltHeld) != 0;
}

platform::String AskPassword(ui::Toolkit& tk) {
  ui::HidePointer(tk);
  ui::ShowStatus(tk, " Saisissez votre mot de passe puis pressez [Entrée]."_cp);
  ui::DrawFrame(tk, ui::Rect{19, 10, 60, 14}, "Protection d'accès"_cp);
  ui::SetColours(tk, colour::kBlack, colour::kLightGrey);
  ui::WriteAt(tk, 21, 12, "Mot de passe: ");
  ui::ShowCursor(tk);
  const platform::String typed = ui::ReadLine(tk, true);
  ui::HideCursor(tk);
  return ui::UpperCase(ui::Trim(typed));
}

// No time limit, no other key: the chord is looked at once per arpeggio, so
// it has to be held until the arpeggio ends.
void RaiseAlarm(ui::Toolkit& tk) {
  platform::Machine& machine = tk.Machine;
  ui::SetColours(tk, colour::kBlack, colour::kLightGrey);
  machine.ClrScr();
  ui::SetColours(tk, colour::kBlinkingWhite, colour::kLightGrey);
  ui::WriteAt(tk, 22, 12, "La curiosité est un vilain défaut..."_cp);
  ui::WriteAt(tk, 22, 13, "      Appelle ton professeur!       ");
  do {
    for (const Tone& tone : kArpeggio) {
      machine.Sound(tone.FreqHz);
      machine.Delay(tone.DurationMs);
    }
  } while (!ChordHeld(machine));
  machine.NoSound();
  while (machine.KeyPressed()) machine.ReadKey();
}

}  // namespace

bool CheckAccess(program::Program& program) {
  if (program.CurrentConfig.Password.Empty()) return false;
  const bool refused = AskPassword(program) != program.CurrentConfig.Password;
  if (refused) RaiseAlarm(program);
  ui::ShowPointer(program);
  return refused;
}

}  // namespace config
