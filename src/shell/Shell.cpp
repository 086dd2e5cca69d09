#include "shell/Shell.h"

#include <cstdint>

#include "config/ConfigDialog.h"
#include "config/ConfigFile.h"
#include "config/Password.h"
#include "exercise/Training.h"
#include "exercise/TrainingJournal.h"
#include "platform/host/ReplaceFile.h"
#include "platform/machine/Cp437.h"
#include "platform/machine/ProgramExit.h"
#include "shell/AboutBox.h"
#include "shell/Adapter.h"
#include "shell/CaptionForms.h"
#include "shell/HolderName.h"
#include "shell/MainScreen.h"
#include "teacher/TeacherModule.h"
#include "ui/Clock.h"
#include "ui/Screen.h"
#include "ui/Strings.h"

namespace shell {

using namespace platform::literals;
using ui::AdapterClass;

namespace {

constexpr auto kMenuPrompt = " Cliquez sur un bouton ou pressez une lettre en surbrillance."_cp;

// Where the pointer starts, in the mouse service's 640 by 200 space: the cell
// at column 40, row 13.
constexpr int kPointerStartX = 319;
constexpr int kPointerStartY = 99;

// Reads HolderName, so StartUp must assemble it first. It leaves before the text mode and the
// character set are changed, so its direct throw has none of ExitProgram's restoring to do.
[[noreturn]] void PrintUsage(Program& program) {
  const platform::String lines[] = {
      platform::String("Palimex ") + program::kVersion + " - " +
          PlainHolderLine(program.HolderName),
      "",
      "Syntaxe: PALIMEX  [ /CGA | /EGA ]",
      "",
      "         /CGA: force l'affichage en mode CGA (sur carte EGA ou VGA)",
      "         /EGA: force l'affichage en mode EGA (sur carte VGA)",
  };
  for (const platform::String& line : lines) program.Machine.ConsoleWrite(line + "\r\n");
  throw platform::ProgramExit{0, {}};
}

[[noreturn]] void ExitProgram(Program& program) {
  SetPalette(program, kRestingPalette);
  ui::SetColours(program, ui::colour::kLightGrey, ui::colour::kBlack);
  ui::ShowCursor(program);
  ui::HidePointer(program);
  program.Machine.ClrScr();
  // Undoes the width of 8 and the loaded character set, which StartUp applies for this class
  // alone. A VGA lowered by a switch has neither.
  if (program.AdapterClass == AdapterClass::VGA) {
    SetCharWidth(program, 9);
    RestoreRomCharacterSet(program);
  }
  throw platform::ProgramExit{0, {}};
}

// Back from a module: the journal's lines kept back are tried again first.
void RedrawMainScreen(Program& program, MainMenu& menu) {
  exercise::WriteUnwrittenJournal(program);
  ui::HidePointer(program);
  DrawMainScreen(program, menu);
  ui::ShowPointer(program);
  ui::ShowStatus(program, kMenuPrompt);
}

// The module starts from what the file holds and leaves only what was saved
// in force.
void RunConfiguration(Program& program) {
  config::LoadConfig(program);
  // A true answer ends the visit: the dialog is not opened and the second load is skipped.
  if (config::CheckAccess(program)) return;
  config::RunConfigDialog(program);
  config::LoadConfig(program);
}

void StartUp(Program& program, MainMenu& menu, const std::vector<std::string>& args) {
  // Closing the window is "Quitter le logiciel", from wherever the user is.
  program.Machine.SetCloseHandler([&program] { ExitProgram(program); });
  program.PlatformInfo = platform::DetectPlatform(program.Machine);
  program.AdapterClass = DetectAdapter(program.Machine);
  // No second reaches 255, so the first TickClock finds a difference and draws the clock.
  program.Clock.LastSecond = 255;
  // The lowered class replaces the detected one before the branches test it, so a VGA started with
  // /EGA takes the plain wallpapers and captions.
  program.AdapterClass = LowerAdapterClass(program.AdapterClass, args);
  const bool vga = program.AdapterClass == AdapterClass::VGA;
  if (vga) {
    SetVgaWallpapers(program.Captions);
  } else {
    SetPlainWallpapers(program.Captions);
  }
  program.HolderName = AssembleHolderName();
  if (ParamPresent(args, "/?") || ParamPresent(args, "/h")) PrintUsage(program);
  if (vga) {
    // Setting a VGA text mode brings back the standard font and width, so the width and the
    // character set must come after it.
    SetTextMode3(program);
    SetCharWidth(program, 8);
    LoadCharacterSet(program);
    SetVgaCaptions(program.Captions, program.HolderName);
  } else {
    SetPlainCaptions(program.Captions, program.HolderName);
  }

  program.Machine.TextColor(ui::colour::kWhite);
  ui::HideCursor(program);
  DrawMainScreen(program, menu);
  ui::ShowStatus(program, " Initialisation du pilote de la souris...");
  program.Machine.MouseReset();
  ui::ShowPointer(program);
  program.Machine.MouseSetPosition(kPointerStartX, kPointerStartY);
  ui::ShowStatus(program, kMenuPrompt);
  // What a save cut short by a kill or a power cut may have left beside the
  // configuration.
  platform::RemoveStaleTemporaryFiles(program.WorkingDirectory);
  config::LoadConfig(program);
}

void RunMainLoop(Program& program, MainMenu& menu) {
  for (;;) {
    ui::TickClock(program);
    const std::uint16_t command = menu.Group.Poll();
    // The About window gives back what it covered: no redraw after it.
    if (IsAboutGesture(program.MouseState)) ShowAboutBox(program);
    switch (command) {
      case kTypingTraining:
        menu.Group.Free();
        exercise::RunTraining(program, exercise::kTypingMode);
        RedrawMainScreen(program, menu);
        break;
      case kSpeedTraining:
        menu.Group.Free();
        exercise::RunTraining(program, exercise::kSpeedMode);
        RedrawMainScreen(program, menu);
        break;
      case kTeacherModule:
        menu.Group.Free();
        teacher::RunTeacherModule(program);
        RedrawMainScreen(program, menu);
        break;
      case kConfiguration:
        menu.Group.Free();
        RunConfiguration(program);
        RedrawMainScreen(program, menu);
        break;
      case kQuit: menu.Group.Free(); ExitProgram(program);
      default: break;
    }
  }
}

}  // namespace

// Both tests work on the same value in turn: given both switches, a VGA becomes EGA and then CGA,
// whatever their order on the command line.
AdapterClass LowerAdapterClass(AdapterClass detected, const std::vector<std::string>& args) {
  AdapterClass lowered = detected;
  if (ParamPresent(args, "/EGA") && lowered == AdapterClass::VGA) lowered = AdapterClass::EGA;
  if (ParamPresent(args, "/CGA") && lowered != AdapterClass::CGA) lowered = AdapterClass::CGA;
  return lowered;
}

bool ParamPresent(const std::vector<std::string>& args, std::string_view text) {
  const platform::String wanted = ui::UpperCase(ui::Trim(text));
  for (const std::string& arg : args) {
    // Whole arguments are compared: " /ega " matches "/EGA", but "/EGA/CGA" as one argument
    // matches neither switch.
    if (ui::UpperCase(ui::Trim(arg)) == wanted) return true;
  }
  return false;
}

void Run(platform::Machine& machine, const std::vector<std::string>& args,
         const std::filesystem::path& working_directory) {
  Program program(machine, working_directory);
  std::vector<std::string> cp437_args;
  cp437_args.reserve(args.size());
  for (const std::string& arg : args) cp437_args.push_back(platform::Utf8ToCp437(arg));
  try {
    MainMenu menu;
    StartUp(program, menu, cp437_args);
    RunMainLoop(program, menu);
  } catch (const platform::ProgramExit&) {
    exercise::WriteUnwrittenJournalAtExit(program);
    throw;
  }
  throw platform::ProgramExit{0, {}};
}

}  // namespace shell
