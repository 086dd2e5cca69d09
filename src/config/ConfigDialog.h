// The configuration module: the default speed of the speed training on a
// slider, the phrase file of both trainings chosen from a list, and the
// password. Every change takes effect in CurrentConfig at once; only
// " &Enregistrer " writes it to the file, and the main loop reloads the file
// after the module, so that " &Annuler " gives the changes up.
#pragma once

#include <cstddef>

#include "ui/Rect.h"

namespace program {
struct Program;
}

namespace config {

// The cells of the dialog's list of phrase files, its title on the top row:
// of a longer title, the list shows the first characters only.
inline constexpr ui::Rect kPhraseListCells{5, 5, 35, 18};
inline constexpr std::size_t kPhraseListWidth = kPhraseListCells.Width();

// The module's background: its title bar and its status line.
void DrawConfigScreen(program::Program& program);
// The dialog, for a teacher whom the password check has let in.
void RunConfigDialog(program::Program& program);

}  // namespace config
