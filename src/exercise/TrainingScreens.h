// What frames a training: the screen's header, the instructions before it,
// and the grade after it.
#pragma once

#include <cstdint>

#include "exercise/Training.h"

namespace exercise {

// The grade out of 20 of the final counters; -1 when there is none.
double GradeOf(std::int32_t keystrokes, std::int32_t errors, std::int32_t words,
               std::int32_t seconds);
void DrawTrainingHeader(program::Program& program, const TrainingState& training);
void ShowInstructions(ui::Toolkit& tk, const TrainingState& training);
void EndTraining(program::Program& program, TrainingState& training);

}  // namespace exercise
