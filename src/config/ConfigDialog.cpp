#include "config/ConfigDialog.h"

#include <cstdint>

#include "config/ConfigFile.h"
#include "platform/machine/Cp437.h"
#include "program/Program.h"
#include "ui/ButtonGroup.h"
#include "ui/Clock.h"
#include "ui/PhraseFileList.h"
#include "ui/ReadLine.h"
#include "ui/Screen.h"
#include "ui/Slider.h"
#include "ui/SpeedScale.h"
#include "ui/Strings.h"
#include "ui/Window.h"

namespace config {

using namespace platform::literals;
namespace colour = ui::colour;

namespace {

// What the dialog's group answers for each of its objects.
enum DialogCommand : std::uint16_t {
  kSave = 257,
  kCancel = 258,
  kChangePassword = 259,
  kPhraseFileChosen = 260,
  kSpeedChosen = 261,
};

// The speed scale of the speed training, the handle of position p at
// column 40 + p.
constexpr int kSliderLeft = 41;
constexpr int kSliderRow = 9;
constexpr int kSliderRight = 70;

void ShowChosenSpeed(ui::Toolkit& p, const ui::Slider& slider) {
  ui::HidePointer(p);
  ui::SetColours(p, colour::kBlack, colour::kLightGrey);
  ui::WriteAt(p, 41, 12, platform::String("Vitesse choisie: ") + ui::SpeedWithUnit(slider.ValueHundredths()));
  ui::ShowPointer(p);
}

// "*" alone takes the password away; an empty entry keeps it.
void ChangePassword(program::Program& p) {
  ui::Window window;
  window.Open(p, ui::Rect{16, 9, 63, 15}, "Saisie du mot de passe");
  ui::HidePointer(p);
  ui::ShowStatus(p, " Tapez [Entrée] pour ne pas modifier le mot de passe actuel."_cp);
  ui::SetColours(p, colour::kBlack, colour::kLightGrey);
  const platform::String& current = p.CurrentConfig.Password;
  ui::WriteAt(p, 18, 11,
              platform::String("Mot de passe courant: ") +
                  (current.Empty() ? platform::String("<pas de mot de passe>")
                                   : ui::Replicate(static_cast<std::uint8_t>(current.Length()), '*')));
  ui::WriteAt(p, 18, 13, "Nouveau mot de passe: ");
  ui::ShowCursor(p);
  const platform::String typed = ui::UpperCase(ui::Trim(ui::ReadLine(p, true)));
  ui::HideCursor(p);
  if (typed.View() == "*") {
    p.CurrentConfig.Password = "";
  } else if (!typed.Empty()) {
    p.CurrentConfig.Password = typed;
  }
  ui::ShowPointer(p);
  window.Close();
}

void DrawSpeedLabels(program::Program& p) {
  ui::SetColours(p, colour::kBlack, colour::kLightGrey);
  ui::WriteAt(p, 39, 5, "Vitesse par défaut dans le module"_cp);
  ui::WriteAt(p, 39, 6, "« Entraînement à la vitesse » :"_cp);
  ui::DrawScaleEnds(p, p.Captions.SlowerCaption, p.Captions.FasterCaption, kSliderLeft, kSliderRight, 8);
}

}  // namespace

void DrawConfigScreen(program::Program& p) {
  p.Machine.TextBackground(colour::kBlue);
  p.Machine.ClrScr();
  ui::DrawTitleBar(p, platform::String(" ") + p.Captions.ProductTitle + " - Configuration", p.Captions.HolderLine);
  p.Machine.TextBackground(colour::kCyan);
  p.Machine.GotoXY(1, ui::kStatusRow);
  p.Machine.ClrEol();
  ui::ShowStatus(p, " Modifiez les options voulues et cliquez sur un bouton. ");
  ui::TickClock(p);
}

void RunConfigDialog(program::Program& p) {
  ui::HidePointer(p);
  DrawConfigScreen(p);
  ui::DrawFrame(p, ui::Rect{3, 3, 76, 22}, "Options de configuration");
  DrawSpeedLabels(p);
  ui::ShowPointer(p);

  ui::LineButton save, cancel, password;
  save.Init(p, 13, 20, " &Enregistrer ");
  cancel.Init(p, 55, 20, " &Annuler ");
  password.Init(p, 42, 16, " Modifier le &mot de passe");
  ui::Slider speed;
  speed.Init(p, kSliderLeft, kSliderRow, kSliderRight, ui::kSlowestSpeed, ui::kFastestSpeed, p.CurrentConfig.Speed);
  ui::PhraseFileList files;
  files.Init(p, kPhraseListLeft, 5, kPhraseListRight, 18, "Fichier de phrases", p.CurrentConfig.PhraseFile,
             p.PlatformInfo.LongNamesAvailable);
  ui::ButtonGroup group;
  group.Init(p);
  group.Add(save, 1);
  group.Add(cancel, 2);
  group.Add(password, 3);
  group.Add(speed, 5);
  group.Add(files, 4);

  // The chosen speed is written before the first poll.
  std::uint16_t state = kSpeedChosen;
  while (state != kSave && state != kCancel) {
    ui::TickClock(p);
    p.CurrentConfig.Speed = speed.Value();
    if (state == kSpeedChosen) ShowChosenSpeed(p, speed);
    if (state == kChangePassword) ChangePassword(p);
    if (state == kPhraseFileChosen) p.CurrentConfig.PhraseFile = files.SelectedFile();
    state = group.Poll();
  }
  group.Free();
  // The frame stays: the main loop draws the main screen again. The file
  // kept is the one highlighted, which is the configured one unless that
  // one is not listed (deleted since): the trainings then open a file that
  // is there.
  if (state == kSave) {
    p.CurrentConfig.PhraseFile = files.SelectedFile();
    SaveConfig(p);
  }
}

}  // namespace config
