// The teacher module ("Programme Prof"), behind the password: the results
// viewer, a table of 17 rows over the whole sorted list, scrolled by pages,
// with buttons to print the list and to empty the results file.
#pragma once

#include "results/ResultRecord.h"
#include "ui/Toolkit.h"

namespace program {
struct Program;
}

namespace teacher {

// Asks for the password, draws the module's screen and runs the viewer;
// returns when the teacher leaves (or is refused), the main screen to be
// drawn again.
void RunTeacherModule(program::Program& program);

// The viewer: loads the list (the module ends there when there is nothing
// to show) and runs the table until "Quitter".
void ShowResults(ui::Toolkit& tk);

// The 17 table rows from entry `list.Top` on; rows past the last entry are
// left as they are.
void DrawResultRows(ui::Toolkit& tk, const results::ResultList& list);

}  // namespace teacher
