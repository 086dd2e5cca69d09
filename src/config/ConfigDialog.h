// The configuration module: the default speed of the speed training on a
// slider, the phrase file of both trainings chosen from a list, and the
// password. Every change takes effect in CurrentConfig at once; only
// " &Enregistrer " writes it to the file, and the main loop reloads the file
// after the module, so that " &Annuler " gives the changes up.
#pragma once

namespace program {
struct Program;
}

namespace config {

// The module's background: its title bar and its status line.
void DrawConfigScreen(program::Program& p);
// The dialog, for a teacher whom the password check has let in.
void RunConfigDialog(program::Program& p);

}  // namespace config
