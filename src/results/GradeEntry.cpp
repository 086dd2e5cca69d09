/*
 * Asks for a pupil's name, first name and class on a full-screen form and appends them with the
 * grade to the results. The screen is drawn whole before the fields are read in order, and the
 * append's answer is returned unchanged.
 */
#include "results/GradeEntry.h"

#include <string>

#include "platform/machine/Cp437.h"
#include "results/ResultsFile.h"
#include "program/Program.h"
#include "ui/Clock.h"
#include "ui/ReadLine.h"
#include "ui/Screen.h"

namespace results {

using namespace platform::literals;
using namespace ui::colour;

namespace {

// A field that cannot be left empty: Enter on an empty line asks again.
platform::String ReadField(ui::Toolkit& p, int column, int row) {
  for (;;) {
    // Puts the cursor back at the field's start for each new try.
    p.Machine.GotoXY(column, row);
    const platform::String text = ui::ReadLine(p, false);
    if (!text.Empty()) return text;
  }
}

}  // namespace

std::optional<ResultRecord> RecordGrade(program::Program& p, ExerciseKind kind, std::uint8_t grade) {
  ui::SetColours(p, kLightGrey, kBlue);
  ui::HidePointer(p);
  // The loop ends only because the wallpaper text moves the cursor down to the status row.
  p.Machine.GotoXY(1, 2);
  while (p.Machine.WhereY() < ui::kStatusRow) p.Machine.Write(p.Captions.ResultsWallpaper);
  ui::ShowStatus(p, " Saisissez scrupuleusement les informations demandées."_cp);
  ui::TickClock(p);
  ui::DrawFrame(p, 20, 7, 60, 17, "Quitter");
  ui::SetColours(p, kBlack, kLightGrey);
  ui::WriteAt(p, 20, 11, "├──────────────────────────────────────┤"_cp);
  ui::WriteAt(p, 20, 13, "│ Nom:                                 │"_cp);
  ui::WriteAt(p, 20, 14, "│ Prénom:                              │"_cp);
  ui::WriteAt(p, 20, 15, "│ Classe:                              │"_cp);
  ui::WriteAt(p, 29, 9, "Votre note est: " + std::to_string(grade) + "/20");
  ui::ShowCursor(p);

  // Columns follow the labels drawn above: "│ Nom: " fills columns 20 to 26, so typing starts at
  // 27.
  const platform::String name = ReadField(p, 27, 13);
  const platform::String first_name = ReadField(p, 30, 14);
  const platform::String class_name = ReadField(p, 30, 15);
  ui::ShowPointer(p);
  return AppendResult(p, name, first_name, class_name, grade, kind);
}

}  // namespace results
