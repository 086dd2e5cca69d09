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

void WriteLostMessage(ui::Toolkit& p) {
  ui::SetColours(p, kBlack, kLightGrey);
  ui::WriteAt(p, 22, 8, "La gomme vous a rattrapé. Réglez une"_cp);
  ui::WriteAt(p, 22, 9, "autre vitesse et cliquez sur <OK> ou");
  ui::WriteAt(p, 22, 10, "sélectionnez <Fin> pour terminer."_cp);
}

// The buttons of a form, in a group of their own: the slider stays out of it.
struct FormButtons {
  ui::LineButton Ok;
  ui::LineButton Fin;
  ui::ButtonGroup Group;

  void Init(ui::Toolkit& p, bool lost, int row) {
    Group.Init(p);
    if (lost) {
      Fin.Init(p, 44, row, "  &Fin  ");
      Group.Add(Fin, 2);
      Ok.Init(p, 27, row, "  &OK  ");
    } else {
      Ok.Init(p, 36, row, "  &OK  ");
    }
    Group.Add(Ok, 1);
  }
};

}  // namespace

std::uint16_t HundredthsPerLetterAt(std::int32_t speed_hundredths) {
  // 100 / speed rounded half away from zero, in integers: 10000 / h + 1/2.
  return static_cast<std::uint16_t>((20'000 + speed_hundredths) / (2 * speed_hundredths));
}

bool SpeedDialog(program::Program& p, TrainingState& t, SpeedForm form) {
  const bool lost = form == SpeedForm::Lost;
  const Layout& layout = lost ? kLostLayout : kSettingsLayout;
  const int r = layout.Base;
  DropWaitingKeys(p.Machine);
  ui::HideCursor(p);
  ui::HidePointer(p);
  ui::Window window;
  window.Open(p, ui::Rect{20, layout.Top, 59, layout.Bottom},
              lost ? std::string_view("Perdu !") : kSettingsTitle.View());
  p.Machine.TextBackground(kLightGrey);
  if (lost) WriteLostMessage(p);
  ui::DrawScaleEnds(p, p.Captions.SlowerCaption, p.Captions.FasterCaption, kScaleLeft, kScaleRight, r);
  ui::ShowPointer(p);

  ui::Slider slider;
  slider.Init(p, kScaleLeft, r + 1, kScaleRight, ui::kSlowestSpeed, ui::kFastestSpeed, p.CurrentConfig.Speed);
  std::optional<std::int32_t> shown_speed;  // nothing shown yet

  FormButtons buttons;
  buttons.Init(p, lost, r + 6);

  bool stop = false;
  std::uint16_t code = 0;
  ui::ShowStatus(p, kStatus);
  p.LastKey = 0;
  while (code != kOk && p.LastKey != platform::code::kEnter) {
    ui::TickClock(p);
    slider.Poll();
    const std::int32_t speed = slider.ValueHundredths();
    if (shown_speed != speed) {
      p.CurrentConfig.Speed = slider.Value();
      ui::SetColours(p, kBlack, kLightGrey);
      ui::HidePointer(p);
      ui::WriteAt(p, 26, r + 4, platform::String("Actuellement: ") + ui::SpeedWithUnit(speed));
      ui::ShowPointer(p);
      shown_speed = speed;
    }
    if (lost && (code == kFin || p.LastKey == platform::code::kEsc)) {
      stop = true;
      break;
    }
    code = buttons.Group.Poll();
  }
  buttons.Group.Free();
  window.Close();
  ui::ShowCursor(p);
  t.HundredthsPerLetter = HundredthsPerLetterAt(slider.ValueHundredths());
  // The speed that the eraser goes on at; a speed chosen before Fin is none.
  if (!stop) t.SpeedHundredths = slider.ValueHundredths();
  DropWaitingKeys(p.Machine);
  return stop;
}

}  // namespace exercise
