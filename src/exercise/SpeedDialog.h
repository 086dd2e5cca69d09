// The speed of the speed training's eraser, chosen on a slider: once before
// the first phrase ("Réglage de la vitesse"), and each time the eraser has
// caught the pupil ("Perdu !"), where the pupil may also stop.
#pragma once

#include <cstdint>

#include "exercise/Training.h"

namespace exercise {

enum class SpeedForm : std::uint8_t { Settings, Lost };

// Sets CurrentConfig.Speed and the eraser's pace to the chosen speed. True
// only in the "Perdu !" form, when the pupil chooses Fin or presses Esc.
bool SpeedDialog(program::Program& program, TrainingState& training, SpeedForm form);

// The eraser's pace, 100 / speed in hundredths of a second per letter, from
// the speed in whole hundredths: the binary form of 1.60 would tip the
// rounding of 62.5.
std::uint16_t HundredthsPerLetterAt(std::int32_t speed_hundredths);

}  // namespace exercise
