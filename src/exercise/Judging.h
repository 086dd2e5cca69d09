// The judge of each typed key, and the F1 pause.
#pragma once

#include <cstdint>

#include "exercise/Training.h"

namespace exercise {

void JudgeKey(ui::Toolkit& p, TrainingState& t);
void PauseTraining(ui::Toolkit& p, TrainingState& t);

}  // namespace exercise
