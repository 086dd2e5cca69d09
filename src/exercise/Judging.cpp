// The judge of each typed key, and the F1 pause.
#include "exercise/Training.h"
#include "platform/Cp437.h"
#include "shell/Program.h"
#include "ui/Clock.h"
#include "ui/Screen.h"

namespace exercise {

using namespace ui::colour;

namespace {

constexpr int kTypingRow = 8;
constexpr int kPauseColumn = 3;  // the "F1" of the status line
constexpr std::uint8_t kPauseKey = 59;  // F1's scan code, and also ";"

void Tone(platform::Machine& machine, std::uint32_t freq_hz, std::uint32_t duration_ms) {
  machine.Sound(freq_hz);
  machine.Delay(duration_ms);
}

void WriteGlyph(shell::Program& p, int column, int row, std::uint8_t code) {
  p.Machine.SetCell(column, row, platform::Cell{code, p.Machine.TextAttr()});
}

}  // namespace

void JudgeKey(shell::Program& p, TrainingState& t) {
  ++t.Keystrokes;
  const std::uint8_t awaited = t.Phrase[t.Letter - 1u];
  const int column = t.Margin + t.Letter - 1;
  if (t.KeyChar == awaited) {
    ui::SetColours(p, kWhite, kBlack);
    ui::HidePointer(p);
    WriteGlyph(p, column, kTypingRow, awaited);
    ui::ShowPointer(p);
    return;
  }
  ++t.Errors;
  Tone(p.Machine, 400, 100);
  Tone(p.Machine, 200, 200);
  p.Machine.NoSound();
  ui::HidePointer(p);
  ui::SetColours(p, kLightRed, kBlack);
  WriteGlyph(p, column, kTypingRow, t.KeyChar);
  // Keys typed ahead of an error would be judged against the wrong letters.
  while (p.Machine.KeyPressed()) p.Machine.ReadKeyPair();
  ui::ShowPointer(p);
}

void PauseTraining(shell::Program& p, TrainingState& t) {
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
    Tone(p.Machine, 1000, 30);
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
