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

void JudgeKey(ui::Toolkit& p, TrainingState& t) {
  ++t.Keystrokes;
  const std::uint8_t awaited = t.Phrase[t.Letter - 1u];
  const int column = t.Margin + t.Letter - 1;
  CharacterTally& tally = t.Characters[awaited];
  if (t.KeyChar == awaited) {
    ++tally.Right;
    ui::SetColours(p, kWhite, kBlack);
    ui::HidePointer(p);
    WriteGlyphs(p.Machine, column, kTypingRow, t.Phrase.View().substr(t.Letter - 1u, 1));
    ui::ShowPointer(p);
    return;
  }
  ++t.Errors;
  ++tally.Wrong;
  ++tally.Typed[t.KeyChar];
  PlayTone(p.Machine, 400, 100);
  PlayTone(p.Machine, 200, 200);
  p.Machine.NoSound();
  ui::HidePointer(p);
  ui::SetColours(p, kLightRed, kBlack);
  const char typed = static_cast<char>(t.KeyChar);
  WriteGlyphs(p.Machine, column, kTypingRow, std::string_view(&typed, 1));
  // Keys typed ahead of an error would be judged against the wrong letters.
  DropWaitingKeys(p.Machine);
  ui::ShowPointer(p);
}

void PauseTraining(ui::Toolkit& p, TrainingState& t) {
  const std::int32_t pause_start = ui::SecondsSinceMidnight(p);
  const std::int32_t pause_start_hundredths = ui::HundredthsSinceMidnight(p);
  ui::HidePointer(p);
  ui::HideCursor(p);
  ui::SetColours(p, kBlinkingWhite, kCyan);
  ui::WriteAt(p, kPauseColumn, ui::kStatusRow, "F1");
  ui::ShowPointer(p);

  std::uint8_t pause_key = 0;
  do {
    ui::TickClock(p);
    const std::int32_t second = ui::SecondsSinceMidnight(p);
    PlayTone(p.Machine, 1000, 30);
    p.Machine.NoSound();
    while (ui::SecondsSinceMidnight(p) == second) {
    }
    if (p.Machine.KeyPressed()) {
      pause_key = p.Machine.ReadKey();
      if (pause_key == 0) pause_key = p.Machine.ReadKey();
    }
  } while (pause_key != kPauseKey);

  ui::HidePointer(p);
  ui::SetColours(p, kWhite, kCyan);
  ui::WriteAt(p, kPauseColumn, ui::kStatusRow, "F1");
  ui::ShowPointer(p);
  const std::int32_t pause_length = SecondsBetween(pause_start, ui::SecondsSinceMidnight(p));
  t.StartSeconds = (t.StartSeconds + pause_length) % kSecondsPerDay;
  t.PhraseStart = (t.PhraseStart + HundredthsBetween(pause_start_hundredths, ui::HundredthsSinceMidnight(p))) %
                  kHundredthsPerDay;
}

}  // namespace exercise
