/*
 * Draws the configuration screen and runs its dialog until the user saves or cancels. The controls
 * start from program.CurrentConfig and are polled through one button group, whose answer decides
 * what the next turn of the loop does. Speed, password and phrase file go into CurrentConfig while
 * the dialog is open, and saving then writes the configuration with SaveConfig. Drawing is done
 * with the mouse pointer hidden, and each hide is paired with a show.
 */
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
  // Each value is 256 more than the number its object is given in group.Add: the file list has 4
  // and answers 260, the slider 5 and 261. Change the two together.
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
// By the rule above, column 70 is position 30.
constexpr int kSliderRight = 70;

// Shows the value in hundredths with its unit; the configuration keeps slider.Value() instead.
void ShowChosenSpeed(ui::Toolkit& tk, const ui::Slider& slider) {
  ui::HidePointer(tk);
  ui::SetColours(tk, colour::kBlack, colour::kLightGrey);
  ui::WriteAt(tk, 41, 12,
              platform::String("Vitesse choisie: ") + ui::SpeedWithUnit(slider.ValueHundredths()));
  ui::ShowPointer(tk);
}

// "*" alone takes the password away; an empty entry keeps it.
void ChangePassword(program::Program& program) {
  // Only CurrentConfig changes here; the file waits for the dialog's save button.
  ui::Window window;
  window.Open(program, ui::Rect{16, 9, 63, 15}, "Saisie du mot de passe");
  ui::HidePointer(program);
  ui::ShowStatus(program, " Tapez [Entrée] pour ne pas modifier le mot de passe actuel."_cp);
  ui::SetColours(program, colour::kBlack, colour::kLightGrey);
  const platform::String& current = program.CurrentConfig.Password;
  // The current password appears as one asterisk for each character, so its length is shown but
  // not its text.
  ui::WriteAt(
      program, 18, 11,
      platform::String("Mot de passe courant: ") +
          (current.Empty() ? platform::String("<pas de mot de passe>")
                           : ui::Replicate(static_cast<std::uint8_t>(current.Length()), '*')));
  ui::WriteAt(program, 18, 13, "Nouveau mot de passe: ");
  ui::ShowCursor(program);
  // Trimmed first, so spaces alone count as an empty entry and " * " as "*"; what is kept is in
  // capitals.
  const platform::String typed = ui::UpperCase(ui::Trim(ui::ReadLine(program, true)));
  ui::HideCursor(program);
  if (typed.View() == "*") {
    program.CurrentConfig.Password = "";
  } else if (!typed.Empty()) {
    program.CurrentConfig.Password = typed;
  }
  ui::ShowPointer(program);
  window.Close();
}

// The end captions use the slider's own columns on row 8, just above its row 9, so they must move
// with it.
void DrawSpeedLabels(program::Program& program) {
  ui::SetColours(program, colour::kBlack, colour::kLightGrey);
  ui::WriteAt(program, 39, 5, "Vitesse par défaut dans le module"_cp);
  ui::WriteAt(program, 39, 6, "« Entraînement à la vitesse » :"_cp);
  ui::DrawScaleEnds(program, program.Captions.SlowerCaption, program.Captions.FasterCaption,
                    kSliderLeft, kSliderRight, 8);
}

}  // namespace

// ClrScr and ClrEol fill with the background set just before them: blue for the screen, then cyan
// for the status row, cleared from column 1 before its text is written.
void DrawConfigScreen(program::Program& program) {
  program.Machine.TextBackground(colour::kBlue);
  program.Machine.ClrScr();
  ui::DrawTitleBar(program,
                   platform::String(" ") + program.Captions.ProductTitle + " - Configuration",
                   program.Captions.HolderLine);
  program.Machine.TextBackground(colour::kCyan);
  program.Machine.GotoXY(1, ui::kStatusRow);
  program.Machine.ClrEol();
  ui::ShowStatus(program, " Modifiez les options voulues et cliquez sur un bouton. ");
  ui::TickClock(program);
}

// Returns only after save or cancel.
void RunConfigDialog(program::Program& program) {
  ui::HidePointer(program);
  DrawConfigScreen(program);
  ui::DrawFrame(program, ui::Rect{3, 3, 76, 22}, "Options de configuration");
  DrawSpeedLabels(program);
  ui::ShowPointer(program);

  ui::LineButton save, cancel, password;
  save.Init(program, 13, 20, " &Enregistrer ");
  cancel.Init(program, 55, 20, " &Annuler ");
  password.Init(program, 42, 16, " Modifier le &mot de passe");
  ui::Slider speed;
  speed.Init(program, kSliderLeft, kSliderRow, kSliderRight, ui::kSlowestSpeed, ui::kFastestSpeed,
             program.CurrentConfig.Speed);
  ui::PhraseFileList files;
  files.Init(program, kPhraseListCells, "Fichier de phrases", program.CurrentConfig.PhraseFile,
             program.PlatformInfo.LongNamesAvailable);
  ui::ButtonGroup group;
  group.Init(program);
  group.Add(save, 1);
  group.Add(cancel, 2);
  group.Add(password, 3);
  group.Add(speed, 5);
  group.Add(files, 4);

  // The chosen speed is written before the first poll.
  std::uint16_t state = kSpeedChosen;
  // Each turn handles the answer of the poll before it, then polls again; an answer that matches
  // none of the tests only keeps the clock and the speed up to date. Save and cancel end the loop
  // before another turn.
  while (state != kSave && state != kCancel) {
    ui::TickClock(program);
    program.CurrentConfig.Speed = speed.Value();
    if (state == kSpeedChosen) ShowChosenSpeed(program, speed);
    if (state == kChangePassword) ChangePassword(program);
    if (state == kPhraseFileChosen) program.CurrentConfig.PhraseFile = files.SelectedFile();
    state = group.Poll();
  }
  // Done on both ways out, while the controls are still in scope.
  group.Free();
  // The frame stays: the main loop draws the main screen again. The file
  // kept is the one highlighted, which is the configured one unless that
  // one is not listed (deleted since): the trainings then open a file that
  // is there.
  if (state == kSave) {
    program.CurrentConfig.PhraseFile = files.SelectedFile();
    // Comes after the phrase file is set, so that the file written holds the final choice;
    // cancelling skips both steps.
    SaveConfig(program);
  }
}

}  // namespace config
