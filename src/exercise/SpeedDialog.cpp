#include "exercise/SpeedDialog.h"

#include <optional>

#include "platform/machine/Cp437.h"
#include "platform/machine/Keys.h"
#include "program/Program.h"
#include "ui/Button.h"
#include "ui/ButtonGroup.h"
#include "ui/Clock.h"
#include "ui/Screen.h"
#include "ui/Slider.h"
#include "ui/SpeedScale.h"
#include "ui/Window.h"

namespace exercise {

using namespace platform::literals;
using namespace ui::colour;

namespace {

constexpr auto kStatus = " Réglez la vitesse en cliquant ou avec les touches [←] et [→]."_cp;
constexpr int kScaleLeft = 25;
constexpr int kScaleRight = 54;
constexpr std::uint16_t kOk = 257;
constexpr std::uint16_t kFin = 258;

// Where the form puts its window and its rows: captions on the two rows
// that end at the base row, the slider below them, then the speed line and
// the buttons.
struct Layout {
  int Top, Bottom, Base;
};
constexpr Layout kSettingsLayout{8, 18, 10};
constexpr Layout kLostLayout{6, 20, 12};
constexpr auto kSettingsTitle = "Réglage de la vitesse"_cp;

void WriteLostMessage(ui::Toolkit& tk) {
  ui::SetColours(tk, kBlack, kLightGrey);
  ui::WriteAt(tk, 22, 8, "La gomme vous a rattrapé. Réglez une"_cp);
  ui::WriteAt(tk, 22, 9, "autre vitesse et cliquez sur <OK> ou");
  ui::WriteAt(tk, 22, 10, "sélectionnez <Fin> pour terminer."_cp);
}

// The buttons of a form, in a group of their own: the slider stays out of it.
struct FormButtons {
  ui::LineButton Ok;
  ui::LineButton Fin;
  ui::ButtonGroup Group;

  void Init(ui::Toolkit& tk, bool lost, int row) {
    Group.Init(tk);
    if (lost) {
      Fin.Init(tk, 44, row, "  &Fin  ");
      Group.Add(Fin, 2);
      Ok.Init(tk, 27, row, "  &OK  ");
    } else {
      Ok.Init(tk, 36, row, "  &OK  ");
    }
    Group.Add(Ok, 1);
  }
};

}  // namespace

std::uint16_t HundredthsPerLetterAt(std::int32_t speed_hundredths) {
  // 100 / speed rounded half away from zero, in integers: 10000 / h + 1/2.
  return static_cast<std::uint16_t>((20'000 + speed_hundredths) / (2 * speed_hundredths));
}

bool SpeedDialog(program::Program& program, TrainingState& training, SpeedForm form) {
  const bool lost = form == SpeedForm::Lost;
  const Layout& layout = lost ? kLostLayout : kSettingsLayout;
  const int r = layout.Base;
  DropWaitingKeys(program.Machine);
  ui::HideCursor(program);
  ui::HidePointer(program);
  ui::Window window;
  window.Open(program, ui::Rect{20, layout.Top, 59, layout.Bottom},
              lost ? std::string_view("Perdu !") : kSettingsTitle.View());
  program.Machine.TextBackground(kLightGrey);
  if (lost) WriteLostMessage(program);
  ui::DrawScaleEnds(program, program.Captions.SlowerCaption, program.Captions.FasterCaption,
                    kScaleLeft, kScaleRight, r);
  ui::ShowPointer(program);

  ui::Slider slider;
  slider.Init(program, kScaleLeft, r + 1, kScaleRight, ui::kSlowestSpeed, ui::kFastestSpeed,
              program.CurrentConfig.Speed);
  std::optional<std::int32_t> shown_speed;  // nothing shown yet

  FormButtons buttons;
  buttons.Init(program, lost, r + 6);

  bool stop = false;
  std::uint16_t code = 0;
  ui::ShowStatus(program, kStatus);
  program.LastKey = 0;
  while (code != kOk && program.LastKey != platform::code::kEnter) {
    ui::TickClock(program);
    slider.Poll();
    const std::int32_t speed = slider.ValueHundredths();
    if (shown_speed != speed) {
      program.CurrentConfig.Speed = slider.Value();
      ui::SetColours(program, kBlack, kLightGrey);
      ui::HidePointer(program);
      ui::WriteAt(program, 26, r + 4,
                  platform::String("Actuellement: ") + ui::SpeedWithUnit(speed));
      ui::ShowPointer(program);
      shown_speed = speed;
    }
    if (lost && (code == kFin || program.LastKey == platform::code::kEsc)) {
      stop = true;
      break;
    }
    code = buttons.Group.Poll();
  }
  buttons.Group.Free();
  window.Close();
  ui::ShowCursor(program);
  training.HundredthsPerLetter = HundredthsPerLetterAt(slider.ValueHundredths());
  // The speed that the eraser goes on at; a speed chosen before Fin is none.
  if (!stop) training.SpeedHundredths = slider.ValueHundredths();
  DropWaitingKeys(program.Machine);
  return stop;
}

}  // namespace exercise
