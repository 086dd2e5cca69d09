// The speed of the speed training's eraser, chosen on a slider: once before
// the first phrase ("Réglage de la vitesse"), and each time the eraser has
// caught the pupil ("Perdu !"), where the pupil may also stop.
#pragma once

#include <cstdint>

#include "exercise/Training.h"
#include "platform/CountedString.h"

namespace exercise {

enum class SpeedForm : std::uint8_t { Settings, Lost };

// Sets CurrentConfig.Speed and the eraser's pace to the chosen speed. True
// only in the "Perdu !" form, when the pupil chooses Fin or presses Esc.
bool SpeedDialog(program::Program& p, TrainingState& t, SpeedForm form);

// Speeds are whole hundredths of a letter per second wherever they are
// compared, shown or divided: the binary form of a multiple of 0.2 lies a
// hair off its decimal, enough to turn 2.00 into the singular or to tip the
// rounding of 100 / 1.60.
std::uint16_t HundredthsPerLetterAt(std::int32_t speed_hundredths);
// "2.00 lettres/s", or "1.80 lettre/s " below 2: both as long, so that the
// singular wipes the plural's "s".
platform::String SpeedWithUnit(std::int32_t speed_hundredths);

}  // namespace exercise
