// The judge of each typed key, and the F1 pause.
#pragma once

#include <cstdint>

#include "exercise/Training.h"

namespace exercise {

void JudgeKey(ui::Toolkit& tk, TrainingState& training);
void PauseTraining(ui::Toolkit& tk, TrainingState& training);

}  // namespace exercise
