// The speed training's eraser: after a head start it wipes the typing field
// from the left at the chosen pace; the pupil is caught once it covers the
// awaited letter.
#pragma once

#include "exercise/Training.h"

namespace exercise {

// Brings ErasedLetters and the field up to date with the time of day `now`,
// in hundredths; run in every pass of the wait for a letter.
void AdvanceEraser(ui::Toolkit& tk, TrainingState& training, std::int32_t now);

// Caught: the awaited letter is covered (tested in a pass that read no key,
// so that a key read in the same pass is judged first).
constexpr bool Caught(const TrainingState& training) {
  return training.Letter <= training.ErasedLetters;
}

}  // namespace exercise
