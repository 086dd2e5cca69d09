#include "exercise/Eraser.h"

#include <algorithm>
#include <string>

#include "ui/Screen.h"

namespace exercise {

namespace {
constexpr std::int32_t kHeadStart = 300;  // hundredths after the phrase appeared
}  // namespace

void AdvanceEraser(ui::Toolkit& tk, TrainingState& training, std::int32_t now) {
  if (now == training.LastEraserUpdate) return;
  const std::int32_t erased =
      std::max(HundredthsBetween(training.PhraseStart, now) - kHeadStart, 0);
  // A long fanfare or error sound lets the eraser leap ahead: it stops at the
  // blank after the phrase, the end of the typing field.
  training.ErasedLetters = static_cast<std::uint16_t>(
      std::min(erased / training.HundredthsPerLetter, training.PhraseLength + 1));
  // During the head start nothing is drawn, and the next pass looks again.
  if (erased == 0) return;

  // The field's first cell is the blank before letter 1. A phrase too long
  // for the box has no blank where the frame stands, and the eraser leaves
  // the frame alone too.
  const int first = std::max(training.Margin - 1, kBoxLeft);
  const int last = std::min(training.Margin + training.ErasedLetters - 1, kBoxRight);
  tk.Machine.TextBackground(ui::colour::kLightGrey);
  ui::HideCursor(tk);
  ui::HidePointer(tk);
  if (last >= first) WriteGlyphs(tk.Machine, first, kTypingRow, std::string(last - first + 1, ' '));
  ui::ShowPointer(tk);
  tk.Machine.GotoXY(training.Margin + training.Letter - 1, kTypingRow);
  ui::ShowCursor(tk);
  training.LastEraserUpdate = now;
}

}  // namespace exercise
