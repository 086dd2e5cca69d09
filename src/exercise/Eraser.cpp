#include "exercise/Eraser.h"

#include <algorithm>
#include <string>

#include "ui/Screen.h"

namespace exercise {

namespace {
constexpr std::int32_t kHeadStart = 300;  // hundredths after the phrase appeared
}  // namespace

void AdvanceEraser(ui::Toolkit& p, TrainingState& t, std::int32_t now) {
  if (now == t.LastEraserUpdate) return;
  const std::int32_t erased = std::max(HundredthsBetween(t.PhraseStart, now) - kHeadStart, 0);
  // A long fanfare or error sound lets the eraser leap ahead: it stops at the
  // blank after the phrase, the end of the typing field.
  t.ErasedLetters = static_cast<std::uint16_t>(std::min(erased / t.HundredthsPerLetter, t.PhraseLength + 1));
  // During the head start nothing is drawn, and the next pass looks again.
  if (erased == 0) return;

  // The field's first cell is the blank before letter 1. A phrase too long
  // for the box has no blank where the frame stands, and the eraser leaves
  // the frame alone too.
  const int first = std::max(t.Margin - 1, kBoxLeft);
  const int last = std::min(t.Margin + t.ErasedLetters - 1, kBoxRight);
  p.Machine.TextBackground(ui::colour::kLightGrey);
  ui::HideCursor(p);
  ui::HidePointer(p);
  if (last >= first) WriteGlyphs(p.Machine, first, kTypingRow, std::string(last - first + 1, ' '));
  ui::ShowPointer(p);
  p.Machine.GotoXY(t.Margin + t.Letter - 1, kTypingRow);
  ui::ShowCursor(p);
  t.LastEraserUpdate = now;
}

}  // namespace exercise
