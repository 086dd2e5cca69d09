// The loop of a training: a new phrase, a wait for each of its letters, a key
// judged or acted on in every pass; the panel follows.
#include "exercise/Training.h"

#include <array>

#include "exercise/Eraser.h"
#include "exercise/Judging.h"
#include "exercise/SpeedDialog.h"
#include "exercise/Statistics.h"
#include "exercise/TrainingScreens.h"
#include "platform/machine/Cp437.h"
#include "platform/machine/Keys.h"
#include "program/Program.h"
#include "ui/Clock.h"
#include "ui/Screen.h"

namespace exercise {

using namespace platform::literals;
using namespace ui::colour;

namespace {

constexpr auto kStatus = " [F1]: Pause   [Esc]: Sortir du module"_cp;
constexpr std::int32_t kFanfareAfterSeconds = 300;
constexpr std::int32_t kFanfareSeconds = 3;

// The frame cells beside rows 6 and 8 of the phrase box, as drawn: a phrase
// of 73 or 74 letters has to put letters on them, and they get their frame
// back when the next phrase comes.
struct FrameEdges {
  std::array<platform::Cell, 4> Cells{};

  void Save(ui::Toolkit& p) {
    Cells = {ui::ReadCell(p, kBoxLeft - 1, kPhraseRow), ui::ReadCell(p, kBoxRight + 1, kPhraseRow),
             ui::ReadCell(p, kBoxLeft - 1, kTypingRow), ui::ReadCell(p, kBoxRight + 1, kTypingRow)};
  }
  void Restore(ui::Toolkit& p) const {
    ui::WriteCell(p, kBoxLeft - 1, kPhraseRow, Cells[0]);
    ui::WriteCell(p, kBoxRight + 1, kPhraseRow, Cells[1]);
    ui::WriteCell(p, kBoxLeft - 1, kTypingRow, Cells[2]);
    ui::WriteCell(p, kBoxRight + 1, kTypingRow, Cells[3]);
  }
};

// The band of a row: a blank, the text, a blank. The blanks are left out
// where they would cover the frame (phrases of more than 70 letters).
void WriteBand(platform::Machine& machine, int row, const TrainingState& t, std::string_view text) {
  const int before = t.Margin - 1;
  const int after = t.Margin + t.PhraseLength;
  if (before >= kBoxLeft) WriteGlyphs(machine, before, row, " ");
  WriteGlyphs(machine, t.Margin, row, text);
  if (after <= kBoxRight) WriteGlyphs(machine, after, row, " ");
}

void PlayFanfare(ui::Toolkit& p) {
  const std::int32_t start = ui::SecondsSinceMidnight(p);
  while (SecondsBetween(start, ui::SecondsSinceMidnight(p)) < kFanfareSeconds) {
    for (const std::uint32_t freq_hz : {523u, 659u, 784u, 1047u}) PlayTone(p.Machine, freq_hz, 100);
  }
  p.Machine.NoSound();
}

void DrawTrainingScreen(program::Program& p, TrainingState& t) {
  ui::HidePointer(p);
  ui::SetColours(p, kLightGrey, kBlack);
  p.Machine.ClrScr();
  DrawTrainingHeader(p, t);
  ui::ShowPointer(p);
  ShowInstructions(p, t);
  if (t.Mode == kSpeedMode) SpeedDialog(p, t, SpeedForm::Settings);

  ui::HidePointer(p);
  ui::ShowStatus(p, kStatus);
  DrawStatisticsFrame(p);
  ui::ShowPointer(p);
  ui::ShowCursor(p);
  DrawStatistics(p, t);
  ui::HidePointer(p);
  ui::DrawFrame(p, kPhraseBoxFrame, "Recopiez exactement cette phrase");
}

void ShowNewPhrase(ui::Toolkit& p, TrainingState& t, const FrameEdges& edges) {
  ui::HidePointer(p);
  edges.Restore(p);
  ui::SetColours(p, kBlack, kLightGrey);
  const std::string blanks(kBoxRight - kBoxLeft + 1, ' ');
  ui::WriteAt(p, kBoxLeft, kPhraseRow, blanks);
  ui::WriteAt(p, kBoxLeft, kTypingRow, blanks);

  t.KeyChar = 0;
  t.KeyScan = 0;
  t.Phrase = DrawPhrase(t.Phrases);
  t.PhraseLength = static_cast<std::uint16_t>(t.Phrase.Length());
  t.Margin = static_cast<std::uint16_t>((80 - t.PhraseLength) / 2);
  ui::SetColours(p, kWhite, kBlack);
  WriteBand(p.Machine, kPhraseRow, t, t.Phrase.View());
  WriteBand(p.Machine, kTypingRow, t, std::string(t.PhraseLength, ' '));
  ui::ShowPointer(p);
  t.PhraseStart = ui::HundredthsSinceMidnight(p);
  t.LastEraserUpdate = -1;
}

enum class LetterOutcome { Settled, Leave, Caught };

// The time of day of one pass of the wait for a letter, read once: the real
// frontends sleep until a reading could differ (by the hundredth while the
// eraser runs, else by the second) before a pass reads the time again.
struct PassTime {
  std::int32_t Seconds = 0;
  std::int32_t Hundredths = 0;  // read for the speed training's eraser alone
};

PassTime ReadPassTime(ui::Toolkit& p, TrainingMode mode) {
  if (mode != kSpeedMode) return {ui::SecondsSinceMidnight(p), 0};
  const std::int32_t hundredths = ui::HundredthsSinceMidnight(p);
  return {hundredths / 100, hundredths};
}

// Passes of the waiting loop until the awaited letter is settled (judged,
// right or wrong), the pupil leaves with Esc, or the eraser catches up.
LetterOutcome AwaitLetter(ui::Toolkit& p, TrainingState& t) {
  const int column = t.Margin + t.Letter - 1;
  ui::HidePointer(p);
  ui::SetColours(p, kYellow, kBlack);
  WriteGlyphs(p.Machine, column, kTypingRow, " ");
  ui::ShowPointer(p);
  p.Machine.TextColor(kWhite);
  for (;;) {
    p.Machine.GotoXY(column, kTypingRow);
    const bool key_read = p.Machine.KeyPressed();
    if (key_read) {
      const platform::Key key = p.Machine.ReadKeyPair();
      t.KeyChar = key.Char;
      t.KeyScan = key.Scan;
    }
    PassTime now = ReadPassTime(p, t.Mode);
    if (t.FanfarePending && SecondsBetween(t.StartSeconds, now.Seconds) > kFanfareAfterSeconds) {
      PlayFanfare(p);
      t.FanfarePending = false;
      now = ReadPassTime(p, t.Mode);
    }
    t.Elapsed = SecondsBetween(t.StartSeconds, now.Seconds);
    ui::SetColours(p, kBlack, kLightGrey);
    RefreshLiveFields(p, t);
    if (t.Mode == kSpeedMode) AdvanceEraser(p, t, now.Hundredths);
    if (!key_read) {
      if (t.Mode == kSpeedMode && Caught(t)) return LetterOutcome::Caught;
      continue;
    }

    if (t.KeyChar == 0) {
      if (t.KeyScan == platform::scan::kF1) {
        if (t.PausesUsed < 2) PauseTraining(p, t);
        ++t.PausesUsed;
      }
    } else if (t.KeyChar == platform::code::kEsc) {
      return LetterOutcome::Leave;
    } else if (t.KeyChar >= platform::code::kSpace) {
      if (t.KeyChar == platform::code::kSpace) ++t.Words;
      JudgeKey(p, t);
      return LetterOutcome::Settled;
    }
  }
}

// The eraser has caught the pupil: a sound, then "Perdu !". True when the
// pupil stops there; otherwise the sound and the dialog are not counted.
bool LoseToTheEraser(program::Program& p, TrainingState& t) {
  ++t.TimesLost;
  const std::int32_t caught_at = ui::SecondsSinceMidnight(p);
  for (const std::uint32_t freq_hz : {400u, 100u, 800u}) PlayTone(p.Machine, freq_hz, 200);
  p.Machine.NoSound();
  if (SpeedDialog(p, t, SpeedForm::Lost)) {
    ui::ShowPointer(p);
    ui::HideCursor(p);
    return true;
  }
  DrawStatistics(p, t);
  t.StartSeconds = (t.StartSeconds + SecondsBetween(caught_at, ui::SecondsSinceMidnight(p))) % kSecondsPerDay;
  return false;
}

}  // namespace

void PlayTone(platform::Machine& machine, std::uint32_t freq_hz, std::uint32_t duration_ms) {
  machine.Sound(freq_hz);
  machine.Delay(duration_ms);
}

void WriteGlyphs(platform::Machine& machine, int column, int row, std::string_view text) {
  for (const char ch : text) {
    machine.SetCell(column++, row, platform::Cell{static_cast<std::uint8_t>(ch), machine.TextAttr()});
  }
}

void DropWaitingKeys(platform::Machine& machine) {
  while (machine.KeyPressed()) machine.ReadKeyPair();
}

std::int32_t CountedSeconds(ui::Toolkit& p, const TrainingState& t) {
  return SecondsBetween(t.StartSeconds, ui::SecondsSinceMidnight(p));
}

void RunTraining(program::Program& p, TrainingMode mode) {
  TrainingState t;
  t.Mode = mode;
  std::optional<PhraseList> phrases = LoadPhraseFile(p, p.CurrentConfig.PhraseFile);
  if (!phrases) return;
  t.Phrases = std::move(*phrases);
  DrawTrainingScreen(p, t);
  FrameEdges edges;
  edges.Save(p);
  t.StartSeconds = ui::SecondsSinceMidnight(p);
  t.Started = p.Machine.DateAndTime();
  ui::ShowPointer(p);

  for (;;) {
    ShowNewPhrase(p, t, edges);
    LetterOutcome outcome = LetterOutcome::Settled;
    for (t.Letter = 1; t.Letter <= t.PhraseLength; ++t.Letter) {
      outcome = AwaitLetter(p, t);
      if (outcome != LetterOutcome::Settled) break;
    }
    if (outcome == LetterOutcome::Caught && !LoseToTheEraser(p, t)) continue;
    if (outcome != LetterOutcome::Settled) {
      // The journal's line, written at the end, names the phrase file's title.
      EndTraining(p, t);
      return;
    }
    DrawStatistics(p, t);
    ++t.Words;
  }
}

}  // namespace exercise
