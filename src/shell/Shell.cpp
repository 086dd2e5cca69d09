#include "shell/Shell.h"

#include <cstdint>

#include "config/ConfigDialog.h"
#include "config/ConfigFile.h"
#include "config/Password.h"
#include "exercise/Training.h"
#include "platform/machine/Cp437.h"
#include "platform/machine/ProgramExit.h"
#include "platform/host/ReplaceFile.h"
#include "results/TeacherModule.h"
#include "shell/AboutBox.h"
#include "shell/Adapter.h"
#include "shell/CaptionForms.h"
#include "shell/HolderName.h"
#include "shell/MainScreen.h"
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

[[noreturn]] void PrintUsage(Program& p) {
  const platform::String lines[] = {
      platform::String("Palimex ") + program::kVersion + " - " + PlainHolderLine(p.HolderName),
      "",
      "Syntaxe: PALIMEX  [ /CGA | /EGA ]",
      "",
      "         /CGA: force l'affichage en mode CGA (sur carte EGA ou VGA)",
      "         /EGA: force l'affichage en mode EGA (sur carte VGA)",
  };
  for (const platform::String& line : lines) p.Machine.ConsoleWrite(line + "\r\n");
  throw platform::ProgramExit{0, {}};
}

[[noreturn]] void ExitProgram(Program& p) {
  SetPalette(p, kRestingPalette);
  ui::SetColours(p, ui::colour::kLightGrey, ui::colour::kBlack);
  ui::ShowCursor(p);
  ui::HidePointer(p);
  p.Machine.ClrScr();
  if (p.AdapterClass == AdapterClass::VGA) {
    SetCharWidth(p, 9);
    RestoreRomCharacterSet(p);
  }
  throw platform::ProgramExit{0, {}};
}

void RedrawMainScreen(Program& p, MainMenu& menu) {
  ui::HidePointer(p);
  DrawMainScreen(p, menu);
  ui::ShowPointer(p);
  ui::ShowStatus(p, kMenuPrompt);
}

// The module starts from what the file holds and leaves only what was saved
// in force.
void RunConfiguration(Program& p) {
  config::LoadConfig(p);
  if (config::CheckAccess(p)) return;
  config::RunConfigDialog(p);
  config::LoadConfig(p);
}

void StartUp(Program& p, MainMenu& menu, const std::vector<std::string>& args) {
  // Closing the window is "Quitter le logiciel", from wherever the user is.
  p.Machine.SetCloseHandler([&p] { ExitProgram(p); });
  p.PlatformInfo = platform::DetectPlatform(p.Machine);
  p.AdapterClass = DetectAdapter(p.Machine);
  p.Clock.LastSecond = 255;
  p.AdapterClass = LowerAdapterClass(p.AdapterClass, args);
  const bool vga = p.AdapterClass == AdapterClass::VGA;
  if (vga) {
    SetVgaWallpapers(p.Captions);
  } else {
    SetPlainWallpapers(p.Captions);
  }
  p.HolderName = AssembleHolderName();
  if (ParamPresent(args, "/?") || ParamPresent(args, "/h")) PrintUsage(p);
  if (vga) {
    SetTextMode3(p);
    SetCharWidth(p, 8);
    LoadCharacterSet(p);
    SetVgaCaptions(p.Captions, p.HolderName);
  } else {
    SetPlainCaptions(p.Captions, p.HolderName);
  }

  p.Machine.TextColor(ui::colour::kWhite);
  ui::HideCursor(p);
  DrawMainScreen(p, menu);
  ui::ShowStatus(p, " Initialisation du pilote de la souris...");
  p.Machine.MouseReset();
  ui::ShowPointer(p);
  p.Machine.MouseSetPosition(kPointerStartX, kPointerStartY);
  ui::ShowStatus(p, kMenuPrompt);
  // What a save cut short by a kill or a power cut may have left beside the
  // configuration.
  platform::RemoveStaleTemporaryFiles(p.WorkingDirectory);
  config::LoadConfig(p);
}

void RunMainLoop(Program& p, MainMenu& menu) {
  for (;;) {
    ui::TickClock(p);
    const std::uint16_t command = menu.Group.Poll();
    // The About window gives back what it covered: no redraw after it.
    if (IsAboutGesture(p.MouseState)) ShowAboutBox(p);
    switch (command) {
      case kTypingTraining:
        menu.Group.Free();
        exercise::RunTraining(p, exercise::kTypingMode);
        RedrawMainScreen(p, menu);
        break;
      case kSpeedTraining:
        menu.Group.Free();
        exercise::RunTraining(p, exercise::kSpeedMode);
        RedrawMainScreen(p, menu);
        break;
      case kTeacherModule:
        menu.Group.Free();
        results::RunTeacherModule(p);
        RedrawMainScreen(p, menu);
        break;
      case kConfiguration:
        menu.Group.Free();
        RunConfiguration(p);
        RedrawMainScreen(p, menu);
        break;
      case kQuit:
        menu.Group.Free();
        ExitProgram(p);
      default: break;
    }
  }
}

}  // namespace

AdapterClass LowerAdapterClass(AdapterClass detected, const std::vector<std::string>& args) {
  AdapterClass lowered = detected;
  if (ParamPresent(args, "/EGA") && lowered == AdapterClass::VGA) lowered = AdapterClass::EGA;
  if (ParamPresent(args, "/CGA") && lowered != AdapterClass::CGA) lowered = AdapterClass::CGA;
  return lowered;
}

bool ParamPresent(const std::vector<std::string>& args, std::string_view text) {
  const platform::String wanted = ui::UpperCase(ui::Trim(text));
  for (const std::string& arg : args) {
    if (ui::UpperCase(ui::Trim(arg)) == wanted) return true;
  }
  return false;
}

void Run(platform::Machine& machine, const std::vector<std::string>& args,
         const std::filesystem::path& working_directory) {
  Program p(machine, working_directory);
  std::vector<std::string> cp437_args;
  for (const std::string& arg : args) cp437_args.push_back(platform::Utf8ToCp437(arg));
  MainMenu menu;
  StartUp(p, menu, cp437_args);
  RunMainLoop(p, menu);
  throw platform::ProgramExit{0, {}};
}

}  // namespace shell
