// The loop of a training: a new phrase, a wait for each of its letters, a key
// judged or acted on in every pass; the panel follows.
#include "exercise/Training.h"

#include <array>
#include <optional>

#include "exercise/Eraser.h"
#include "exercise/Judging.h"
#include "exercise/SpeedDialog.h"
#include "exercise/Statistics.h"
#include "exercise/TrainingScreens.h"
#include "platform/machine/Cp437.h"
#include "platform/machine/Keys.h"
#include "program/Program.h"
#include "ui/Clock.h"
#include "ui/MessageBox.h"
#include "ui/Screen.h"

namespace exercise {

using namespace platform::literals;
using namespace ui::colour;

namespace {

constexpr auto kUnreadable =
    "Impossible de lire le fichier de phrases. Sélectionnez-en un autre depuis le module de "
    "configuration"_cp;

constexpr auto kStatus = " [F1]: Pause   [Esc]: Sortir du module"_cp;
constexpr std::int32_t kFanfareAfterSeconds = 300;
constexpr std::int32_t kFanfareSeconds = 3;

// The frame cells beside rows 6 and 8 of the phrase box, as drawn: a phrase
// of 73 or 74 letters has to put letters on them, and they get their frame
// back when the next phrase comes.
struct FrameEdges {
  std::array<platform::Cell, 4> Cells{};

  void Save(ui::Toolkit& tk) {
    Cells = {
        ui::ReadCell(tk, kBoxLeft - 1, kPhraseRow), ui::ReadCell(tk, kBoxRight + 1, kPhraseRow),
        ui::ReadCell(tk, kBoxLeft - 1, kTypingRow), ui::ReadCell(tk, kBoxRight + 1, kTypingRow)};
  }
  void Restore(ui::Toolkit& tk) const {
    ui::WriteCell(tk, kBoxLeft - 1, kPhraseRow, Cells[0]);
    ui::WriteCell(tk, kBoxRight + 1, kPhraseRow, Cells[1]);
    ui::WriteCell(tk, kBoxLeft - 1, kTypingRow, Cells[2]);
    ui::WriteCell(tk, kBoxRight + 1, kTypingRow, Cells[3]);
  }
};

// The band of a row: a blank, the text, a blank. The blanks are left out
// where they would cover the frame (phrases of more than 70 letters).
void WriteBand(platform::Machine& machine, int row, const TrainingState& training,
               std::string_view text) {
  const int before = training.Margin - 1;
  const int after = training.Margin + training.PhraseLength;
  if (before >= kBoxLeft) WriteGlyphs(machine, before, row, " ");
  WriteGlyphs(machine, training.Margin, row, text);
  if (after <= kBoxRight) WriteGlyphs(machine, after, row, " ");
}

void PlayFanfare(ui::Toolkit& tk) {
  const std::int32_t start = ui::SecondsSinceMidnight(tk);
  while (SecondsBetween(start, ui::SecondsSinceMidnight(tk)) < kFanfareSeconds) {
    for (const std::uint32_t freq_hz : {523u, 659u, 784u, 1047u})
      PlayTone(tk.Machine, freq_hz, 100);
  }
  tk.Machine.NoSound();
}

void DrawTrainingScreen(program::Program& program, TrainingState& training) {
  ui::HidePointer(program);
  ui::SetColours(program, kLightGrey, kBlack);
  program.Machine.ClrScr();
  DrawTrainingHeader(program, training);
  ui::ShowPointer(program);
  ShowInstructions(program, training);
  if (training.Mode == kSpeedMode) SpeedDialog(program, training, SpeedForm::Settings);

  ui::HidePointer(program);
  ui::ShowStatus(program, kStatus);
  DrawStatisticsFrame(program);
  ui::ShowPointer(program);
  ui::ShowCursor(program);
  DrawStatistics(program, training);
  ui::HidePointer(program);
  ui::DrawFrame(program, kPhraseBoxFrame, "Recopiez exactement cette phrase");
}

void ShowNewPhrase(ui::Toolkit& tk, TrainingState& training, const FrameEdges& edges) {
  ui::HidePointer(tk);
  edges.Restore(tk);
  ui::SetColours(tk, kBlack, kLightGrey);
  const std::string blanks(kBoxRight - kBoxLeft + 1, ' ');
  ui::WriteAt(tk, kBoxLeft, kPhraseRow, blanks);
  ui::WriteAt(tk, kBoxLeft, kTypingRow, blanks);

  training.KeyChar = 0;
  training.KeyScan = 0;
  training.Phrase = DrawPhrase(training.Phrases);
  training.PhraseLength = static_cast<std::uint16_t>(training.Phrase.Length());
  training.Margin = static_cast<std::uint16_t>((80 - training.PhraseLength) / 2);
  ui::SetColours(tk, kWhite, kBlack);
  WriteBand(tk.Machine, kPhraseRow, training, training.Phrase.View());
  WriteBand(tk.Machine, kTypingRow, training, std::string(training.PhraseLength, ' '));
  ui::ShowPointer(tk);
  training.PhraseStart = ui::HundredthsSinceMidnight(tk);
  training.LastEraserUpdate = -1;
}

enum class LetterOutcome { Settled, Leave, Caught };

// The time of day of one pass of the wait for a letter, read once: the real
// frontends sleep until a reading could differ (by the hundredth while the
// eraser runs, else by the second) before a pass reads the time again.
struct PassTime {
  std::int32_t Seconds = 0;
  std::int32_t Hundredths = 0;  // read for the speed training's eraser alone
};

PassTime ReadPassTime(ui::Toolkit& tk, TrainingMode mode) {
  if (mode != kSpeedMode) return {ui::SecondsSinceMidnight(tk), 0};
  const std::int32_t hundredths = ui::HundredthsSinceMidnight(tk);
  return {hundredths / 100, hundredths};
}

// What a pass of the waiting loop does whether a key came or not: the
// fanfare once its time has come, the panel's live fields and the eraser.
void LetTimePass(ui::Toolkit& tk, TrainingState& training) {
  PassTime now = ReadPassTime(tk, training.Mode);
  if (training.FanfarePending &&
      SecondsBetween(training.StartSeconds, now.Seconds) > kFanfareAfterSeconds) {
    PlayFanfare(tk);
    training.FanfarePending = false;
    now = ReadPassTime(tk, training.Mode);
  }
  training.Elapsed = SecondsBetween(training.StartSeconds, now.Seconds);
  ui::SetColours(tk, kBlack, kLightGrey);
  RefreshLiveFields(tk, training);
  if (training.Mode == kSpeedMode) AdvanceEraser(tk, training, now.Hundredths);
}

// The key just read: F1 pauses (twice at most), Esc leaves, a printable
// character is judged; nothing for any other key.
std::optional<LetterOutcome> ActOnKey(ui::Toolkit& tk, TrainingState& training) {
  if (training.KeyChar == 0) {
    if (training.KeyScan == platform::scan::kF1) {
      if (training.PausesUsed < 2) PauseTraining(tk, training);
      ++training.PausesUsed;
    }
    return std::nullopt;
  }
  if (training.KeyChar == platform::code::kEsc) return LetterOutcome::Leave;
  if (training.KeyChar < platform::code::kSpace) return std::nullopt;
  if (training.KeyChar == platform::code::kSpace) ++training.Words;
  JudgeKey(tk, training);
  return LetterOutcome::Settled;
}

// Passes of the waiting loop until the awaited letter is settled (judged,
// right or wrong), the pupil leaves with Esc, or the eraser catches up.
LetterOutcome AwaitLetter(ui::Toolkit& tk, TrainingState& training) {
  const int column = training.Margin + training.Letter - 1;
  ui::HidePointer(tk);
  ui::SetColours(tk, kYellow, kBlack);
  WriteGlyphs(tk.Machine, column, kTypingRow, " ");
  ui::ShowPointer(tk);
  tk.Machine.TextColor(kWhite);
  for (;;) {
    tk.Machine.GotoXY(column, kTypingRow);
    const bool key_read = tk.Machine.KeyPressed();
    if (key_read) {
      const platform::Key key = tk.Machine.ReadKeyPair();
      training.KeyChar = key.Char;
      training.KeyScan = key.Scan;
    }
    // A key that came with the screen hidden was typed blind.
    if (!tk.Machine.ScreenShown()) {
      WaitWhileHidden(tk, training);
      continue;
    }
    LetTimePass(tk, training);
    if (!key_read) {
      if (training.Mode == kSpeedMode && Caught(training)) return LetterOutcome::Caught;
      continue;
    }
    if (const std::optional<LetterOutcome> outcome = ActOnKey(tk, training)) return *outcome;
  }
}

// The eraser has caught the pupil: a sound, then "Perdu !". True when the
// pupil stops there; otherwise the sound and the dialog are not counted.
bool LoseToTheEraser(program::Program& program, TrainingState& training) {
  ++training.TimesLost;
  const std::int32_t caught_at = ui::SecondsSinceMidnight(program);
  for (const std::uint32_t freq_hz : {400u, 100u, 800u}) PlayTone(program.Machine, freq_hz, 200);
  program.Machine.NoSound();
  if (SpeedDialog(program, training, SpeedForm::Lost)) {
    ui::ShowPointer(program);
    ui::HideCursor(program);
    return true;
  }
  DrawStatistics(program, training);
  training.StartSeconds =
      (training.StartSeconds + SecondsBetween(caught_at, ui::SecondsSinceMidnight(program))) %
      kSecondsPerDay;
  return false;
}

}  // namespace

// A file without a single phrase to type is as useless to a training as one
// that cannot be read, and gets the same advice: empty phrases alone would
// even keep the training from ever reading a key, Esc included.
std::optional<PhraseList> LoadPhraseFile(ui::Toolkit& tk, const platform::CountedString<12>& name) {
  const PhraseFileContent content = ReadPhraseFile(tk.WorkingDirectory, name.View());
  if (content.NothingToType()) {
    ui::MessageBox(tk, "Erreur", kUnreadable, ui::kMessageOk);
    return std::nullopt;
  }
  return MakePhraseList(content, static_cast<std::uint32_t>(ui::HundredthsSinceMidnight(tk)));
}

void PlayTone(platform::Machine& machine, std::uint32_t freq_hz, std::uint32_t duration_ms) {
  machine.Sound(freq_hz);
  machine.Delay(duration_ms);
}

void WriteGlyphs(platform::Machine& machine, int column, int row, std::string_view text) {
  for (const char ch : text) {
    machine.SetCell(column++, row,
                    platform::Cell{static_cast<std::uint8_t>(ch), machine.TextAttr()});
  }
}

void DropWaitingKeys(platform::Machine& machine) {
  while (machine.KeyPressed()) machine.ReadKeyPair();
}

std::int32_t CountedSeconds(ui::Toolkit& tk, const TrainingState& training) {
  return SecondsBetween(training.StartSeconds, ui::SecondsSinceMidnight(tk));
}

void RunTraining(program::Program& program, TrainingMode mode) {
  TrainingState training;
  training.Mode = mode;
  std::optional<PhraseList> phrases = LoadPhraseFile(program, program.CurrentConfig.PhraseFile);
  if (!phrases) return;
  training.Phrases = std::move(*phrases);
  DrawTrainingScreen(program, training);
  FrameEdges edges;
  edges.Save(program);
  training.StartSeconds = ui::SecondsSinceMidnight(program);
  training.Started = program.Machine.DateAndTime();
  training.StartedUtcOffsetSeconds = program.Machine.UtcOffsetSeconds();
  ui::ShowPointer(program);

  for (;;) {
    ShowNewPhrase(program, training, edges);
    LetterOutcome outcome = LetterOutcome::Settled;
    for (training.Letter = 1; training.Letter <= training.PhraseLength; ++training.Letter) {
      outcome = AwaitLetter(program, training);
      if (outcome != LetterOutcome::Settled) break;
    }
    if (outcome == LetterOutcome::Caught && !LoseToTheEraser(program, training)) continue;
    if (outcome != LetterOutcome::Settled) {
      // The journal's line, written at the end, names the phrase file's title.
      EndTraining(program, training);
      return;
    }
    DrawStatistics(program, training);
    ++training.Words;
  }
}

}  // namespace exercise
