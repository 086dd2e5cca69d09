// The judge of each typed key, and the F1 pause.
#include "exercise/Judging.h"

#include "platform/machine/Keys.h"
#include "program/Program.h"
#include "ui/Clock.h"
#include "ui/Screen.h"

namespace exercise {

using namespace ui::colour;

namespace {

constexpr int kPauseColumn = 3;  // the "F1" of the status line
// F1's scan code is also the character code of ";": either ends a pause.
constexpr std::uint8_t kPauseKey = platform::scan::kF1;

}  // namespace

void JudgeKey(ui::Toolkit& tk, TrainingState& training) {
  ++training.Keystrokes;
  const std::uint8_t awaited = training.Phrase[training.Letter - 1u];
  const int column = training.Margin + training.Letter - 1;
  AwaitedTally& tally = training.Characters[awaited];
  if (training.KeyChar == awaited) {
    ++tally.Right;
    ui::SetColours(tk, kWhite, kBlack);
    ui::HidePointer(tk);
    WriteGlyphs(tk.Machine, column, kTypingRow,
                training.Phrase.View().substr(training.Letter - 1u, 1));
    ui::ShowPointer(tk);
    return;
  }
  ++training.Errors;
  ++tally.Wrong;
  ++tally.Typed[training.KeyChar];
  PlayTone(tk.Machine, 400, 100);
  PlayTone(tk.Machine, 200, 200);
  tk.Machine.NoSound();
  ui::HidePointer(tk);
  ui::SetColours(tk, kLightRed, kBlack);
  const char typed = static_cast<char>(training.KeyChar);
  WriteGlyphs(tk.Machine, column, kTypingRow, std::string_view(&typed, 1));
  // Keys typed ahead of an error would be judged against the wrong letters.
  DropWaitingKeys(tk.Machine);
  ui::ShowPointer(tk);
}

namespace {

// Moves the training's start readings forward by the time since the pause
// began, so that the pause counts for nothing.
void LeaveOutPause(ui::Toolkit& tk, TrainingState& training, std::int32_t pause_start,
                   std::int32_t pause_start_hundredths) {
  const std::int32_t pause_length = SecondsBetween(pause_start, ui::SecondsSinceMidnight(tk));
  training.StartSeconds = (training.StartSeconds + pause_length) % kSecondsPerDay;
  training.PhraseStart =
      (training.PhraseStart +
       HundredthsBetween(pause_start_hundredths, ui::HundredthsSinceMidnight(tk))) %
      kHundredthsPerDay;
}

}  // namespace

void WaitWhileHidden(ui::Toolkit& tk, TrainingState& training) {
  const std::int32_t pause_start = ui::SecondsSinceMidnight(tk);
  const std::int32_t pause_start_hundredths = ui::HundredthsSinceMidnight(tk);
  // Keys typed blind are not judged.
  while (!tk.Machine.ScreenShown()) {
    ui::TickClock(tk);
    DropWaitingKeys(tk.Machine);
  }
  LeaveOutPause(tk, training, pause_start, pause_start_hundredths);
}

void PauseTraining(ui::Toolkit& tk, TrainingState& training) {
  const std::int32_t pause_start = ui::SecondsSinceMidnight(tk);
  const std::int32_t pause_start_hundredths = ui::HundredthsSinceMidnight(tk);
  ui::HidePointer(tk);
  ui::HideCursor(tk);
  ui::SetColours(tk, kBlinkingWhite, kCyan);
  ui::WriteAt(tk, kPauseColumn, ui::kStatusRow, "F1");
  ui::ShowPointer(tk);

  std::uint8_t pause_key = 0;
  do {
    ui::TickClock(tk);
    const std::int32_t second = ui::SecondsSinceMidnight(tk);
    PlayTone(tk.Machine, 1000, 30);
    tk.Machine.NoSound();
    while (ui::SecondsSinceMidnight(tk) == second) {
    }
    if (tk.Machine.KeyPressed()) {
      pause_key = tk.Machine.ReadKey();
      if (pause_key == 0) pause_key = tk.Machine.ReadKey();
    }
  } while (pause_key != kPauseKey);

  ui::HidePointer(tk);
  ui::SetColours(tk, kWhite, kCyan);
  ui::WriteAt(tk, kPauseColumn, ui::kStatusRow, "F1");
  ui::ShowPointer(tk);
  LeaveOutPause(tk, training, pause_start, pause_start_hundredths);
}

}  // namespace exercise
