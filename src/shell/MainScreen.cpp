/*
 * Paints the main screen from the back to the front and then makes its menu usable. The wallpaper
 * bands come first, the logo, version and holder's line follow, and the buttons are laid over the
 * bands last. Colours are state held by the machine, so each step relies on those set just before
 * it.
 */
#include "shell/MainScreen.h"

#include "platform/machine/Cp437.h"
#include "shell/Adapter.h"
#include "ui/Screen.h"

namespace shell {

using namespace platform::literals;
namespace colour = ui::colour;

namespace {

// The product's name in block letters, 61 cells by 6 rows.
constexpr platform::Cp437Text<61> kLogo[] = {
    "██████▄   ▄███▄   ██       ███████  ██▄ ▄██  ███████  ██   ██"_cp,
    "██   ██  ██   ██  ██         ███    ██▀█▀██  ██        ██ ██ "_cp,
    "██▄▄▄██  ██   ██  ██         ███    ██   ██  ██▄▄▄▄     ███  "_cp,
    "██▀▀▀▀   ███████  ██         ███    ██   ██  ██▀▀▀▀     ███  "_cp,
    "██       ██   ██  ██         ███    ██   ██  ██        ██ ██ "_cp,
    "██       ██   ██  ███████  ███████  ██   ██  ███████  ██   ██"_cp,
};
constexpr int kLogoColumn = 10;
constexpr int kLogoTopRow = 10;

struct MenuEntry {
  ui::Rect Cells;
  std::string_view Caption;
};
// Named constants, because a menu entry only views its caption and the text must outlive it.
constexpr auto kFrappe = "Entraînement à la &frappe"_cp;
constexpr auto kVitesse = "Entraînement à la &vitesse"_cp;
// The order here is the order of `menu.Buttons`, and a position plus 1 is the button's number in
// the group.
constexpr MenuEntry kMenu[] = {
    {{7, 4, 35, 6}, kFrappe},
    {{45, 4, 73, 6}, kVitesse},
    {{4, 19, 25, 21}, "Programme &Prof"},
    {{30, 19, 49, 21}, "&Configuration"},
    {{54, 19, 76, 21}, "&Quitter le logiciel"},
};

// Writes the caption end to end from (1, first_row) while the cursor's row
// is above `end_row`; the text wraps from column 80 to the next row.
void DrawWallpaperBand(platform::Machine& machine, std::string_view caption, int first_row,
                       int end_row) {
  // The last copy may run past the band: 35 copies of a 14-cell caption make 490 cells for the 480
  // of six rows, so 10 spill into `end_row`, which the caller clears afterwards. An empty caption
  // would never move the cursor, and the loop would not end.
  machine.GotoXY(1, first_row);
  while (machine.WhereY() < end_row) machine.Write(caption);
}

void ClearRow(platform::Machine& machine, int row) {
  // The row takes the background colour in force, so set that before the call.
  machine.GotoXY(1, row);
  machine.ClrEol();
}

}  // namespace

void DrawMainScreen(Program& program, MainMenu& menu) {
  platform::Machine& machine = program.Machine;
  SetPalette(program, kMainScreenPalette);

  machine.TextBackground(colour::kBlue);
  machine.ClrScr();

  ui::SetColours(program, colour::kYellow, colour::kLightGrey);
  ClearRow(machine, 1);
  ui::WriteAt(program, 23, 1, "-=≡  M E N U   G É N É R A L  ≡=-"_cp);

  machine.TextBackground(colour::kCyan);
  ClearRow(machine, ui::kStatusRow);

  ui::SetColours(program, colour::kLightGrey, colour::kBlue);
  DrawWallpaperBand(machine, program.Captions.ExercisesWallpaper, 3, 9);
  DrawWallpaperBand(machine, program.Captions.ProductWallpaper, 18, 24);
  ClearRow(machine, 24);
  ClearRow(machine, 9);

  // SetPalette does nothing on CGA, where magenta would keep its own shade, so the logo takes
  // yellow there.
  machine.TextColor(program.AdapterClass == ui::AdapterClass::CGA ? colour::kYellow
                                                                  : colour::kMagenta);
  for (int i = 0; i < 6; ++i) ui::WriteAt(program, kLogoColumn, kLogoTopRow + i, kLogo[i]);

  machine.TextColor(colour::kLightGreen);
  ui::WriteAt(program, 10, 16, platform::String("Version ") + program::kVersion);
  const auto holder_length = static_cast<int>(program.Captions.HolderLine.Length());
  // Ends the line at column 70, under the logo's right edge: 20 characters start at column 51.
  ui::WriteAt(program, 71 - holder_length, 16, program.Captions.HolderLine);

  for (std::size_t i = 0; i < menu.Buttons.size(); ++i) {
    const MenuEntry& entry = kMenu[i];
    menu.Buttons[i].Init(program, entry.Cells, entry.Caption);
  }
  menu.Group.Init(program);
  for (std::size_t i = 0; i < menu.Buttons.size(); ++i) {
    menu.Group.Add(menu.Buttons[i], static_cast<std::uint8_t>(i + 1));
  }
}

}  // namespace shell
