/*
 * Shows a box of seven timed pages, one after another in the same open window. Each page is a
 * single string in which "#" ends a row; DrawPage splits it and centres the rows, then WaitOnePage
 * holds it for eight seconds by the program's clock. Nothing here reads a key or the mouse between
 * pages, so a full showing takes about 56 seconds.
 */
#include "shell/AboutBox.h"

#include "platform/machine/Cp437.h"
#include "platform/machine/TimeOfDay.h"
#include "shell/CaptionForms.h"
#include "ui/Clock.h"
#include "ui/Screen.h"
#include "ui/Strings.h"
#include "ui/Window.h"

namespace shell {

using namespace platform::literals;

namespace {

constexpr int kSecondsPerPage = 8;
constexpr int kFirstRow = 9;
constexpr int kTextColumn = 12;
constexpr int kTextWidth = 56;

// Line 5 of the last page: the product title in the program's lettering,
// spaced out, its seven letters and its three figures apart.
platform::String SpacedTitle() {
  const platform::String title = VgaProductTitle();
  platform::String spaced;
  for (std::size_t i = 0; i < 7; ++i) spaced += platform::String(title.View().substr(i, 1)) + " ";
  spaced += "  ";
  // Index 7, between letters and figures, is skipped: the gap is the last letter's space plus the
  // two just added.
  for (std::size_t i = 8; i < 11; ++i) {
    if (i > 8) spaced += ' ';
    spaced += title.View().substr(i, 1);
  }
  return spaced + "  !";
}

// The hare and the tortoise, as the speed scale shows them on VGA.
platform::String IconPage() {
  const TwoRowCaption hare = VgaFasterCaption();
  const TwoRowCaption tortoise = VgaSlowerCaption();
  // A "#" inside a caption would split its row. The closing "##" makes an eighth, blank row, which
  // wipes the last line of the page before.
  return platform::String("Le lièvre ou bien la tortue##"_cp) + hare.Upper + "#" + hare.Lower +
         "##" + tortoise.Upper + "#" + tortoise.Lower + "##";
}

// Lets 8 seconds pass on the clock, which keeps running on the status line.
void WaitOnePage(ui::Toolkit& tk) {
  ui::TickClock(tk);
  const std::int32_t start = ui::SecondsSinceMidnight(tk);
  for (;;) {
    ui::TickClock(tk);
    if (platform::SecondsBetween(start, ui::SecondsSinceMidnight(tk)) >= kSecondsPerPage) return;
  }
}

// Only the rows that the page itself has are cleared, so a page shorter than the one before must
// end in enough "#" to blank what is left below.
void DrawPage(ui::Toolkit& tk, std::string_view page) {
  tk.Machine.TextBackground(ui::colour::kLightGrey);
  ui::HidePointer(tk);
  int line = 0;
  // An empty page still draws one blank row; a final "#" ends its row without starting another.
  while (!page.empty() || line == 0) {
    const auto end = page.find('#');
    const std::string_view text = page.substr(0, end);
    const int row = kFirstRow + line;
    ui::WriteAt(tk, kTextColumn, row, ui::Replicate(kTextWidth, ' '));
    tk.Machine.TextColor(line < 2 ? ui::colour::kRed : ui::colour::kBlack);
    // Centred by byte count, so the text needs one byte a character: 24 of them start at column
    // 28. Beyond 56 they would overrun the cleared strip.
    ui::WriteAt(tk, 40 - static_cast<int>(text.size()) / 2, row, text);
    ++line;
    if (end == std::string_view::npos) break;
    page.remove_prefix(end + 1);
  }
  ui::ShowPointer(tk);
}

}  // namespace

bool IsAboutGesture(const ui::MouseState& mouse) {
  // Equality, so the right button must be the only one down, on this exact cell.
  return mouse.X == 33 && mouse.Y == 12 && mouse.Buttons == platform::kRightButton;
}

std::array<platform::CountedString<141>, 7> AboutPages() {
  return {
      "###Apprendre à taper vite#et sans fautes ..."_cp,
      "#Palimex - 2.55##Un tuteur de frappe !##pour les écoles et tous les élèves##"_cp,
      "#Développement :##Les enseignants#et leurs élèves...##"
      "Merci aux classes qui ont essayé chaque#version avant sa publication"_cp,
      "#La note sur vingt :##moitié pour la justesse de la frappe,#et moitié pour la vitesse.##"
      "Il faut au moins 5 minutes,#pour que la note compte !"_cp,
      IconPage(),
      "##Un clic sur un bouton, ou bien##la lettre mise en surbrillance##Bon entraînement"_cp,
      platform::String("##Bonne frappe avec##") + SpacedTitle() + "###",
  };
}

void ShowAboutBox(ui::Toolkit& tk) {
  ui::Window window;
  window.Open(tk, ui::Rect{10, 7, 69, 18}, "A propos de...");
  for (const auto& page : AboutPages()) {
    DrawPage(tk, page);
    WaitOnePage(tk);
  }
  window.Close();
}

}  // namespace shell
