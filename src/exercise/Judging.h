// The judge of each typed key, the F1 pause, and the wait while the screen
// cannot be seen.
#pragma once

#include <cstdint>

#include "exercise/Training.h"

namespace exercise {

void JudgeKey(ui::Toolkit& tk, TrainingState& training);
void PauseTraining(ui::Toolkit& tk, TrainingState& training);
// While the user cannot see the screen (a terminal shrunk below it), the
// training waits, as a pause that spends none of the pupil's: the clock
// stands still for it and keys typed blind are not judged.
void WaitWhileHidden(ui::Toolkit& tk, TrainingState& training);

}  // namespace exercise
