// The typing training: phrases drawn from the phrase file appear one after
// another and are copied letter by letter, without corrections, under a
// panel of success rate, speed, time, keystrokes and errors. Five minutes or
// more of counted time earn a grade out of 20, recorded in the results file.
// The speed training runs the same loop with an eraser that wipes the phrase
// from the left at a speed chosen before the first phrase; when it catches
// the pupil, "Perdu !" offers another speed or the end.
#pragma once

#include <cstdint>
#include <ctime>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "exercise/PhraseFile.h"
#include "platform/machine/Machine.h"
#include "platform/machine/TimeOfDay.h"
#include "ui/Rect.h"
#include "ui/Toolkit.h"

namespace program {
struct Program;
}

namespace exercise {

enum TrainingMode : std::uint8_t { kTypingMode = 0, kSpeedMode = 1 };

// How an awaited character fared, for the journal.
struct AwaitedTally {
  std::int32_t Right = 0;
  std::int32_t Wrong = 0;
  std::map<std::uint8_t, std::int32_t> Typed;  // the wrong keys, by code
};

struct TrainingState {
  TrainingMode Mode = kTypingMode;
  PhraseList Phrases;
  PhraseText Phrase;  // the letters awaited, 1 to PhraseLength
  std::uint16_t PhraseLength = 0;
  std::uint16_t Margin = 0;  // the column of the phrase's first letter
  std::uint16_t Letter = 0;  // the awaited letter
  std::uint8_t KeyChar = 0;  // the key of this pass; 0 and its scan code for an extended key
  std::uint8_t KeyScan = 0;

  std::int32_t Keystrokes = 0;                      // judged keys
  std::int32_t Errors = 0;                          // judged keys that were wrong
  std::int32_t Words = 0;                           // spaces typed plus phrases finished
  std::int32_t PausesUsed = 0;                      // every F1, the ignored ones included
  std::map<std::uint8_t, AwaitedTally> Characters;  // by the awaited letter's code

  // Moved later by every pause, so that counted time leaves pauses out.
  std::int32_t StartSeconds = 0;
  std::tm Started{};  // the date and time the counting began
  std::int32_t StartedUtcOffsetSeconds = 0;
  std::int32_t Elapsed = -1;
  bool LiveFieldsShown = false;
  std::int32_t ShownElapsed = 0;
  std::int32_t ShownKeystrokes = 0;
  std::int32_t ShownErrors = 0;

  bool FanfarePending = true;
  std::int32_t PhraseStart = 0;  // hundredths, moved later by pauses

  // The speed training's eraser: the hundredths value of its last drawing
  // (-1 for each new phrase), the letters it covers, and its pace.
  std::int32_t LastEraserUpdate = -1;
  std::uint16_t ErasedLetters = 0;
  std::uint16_t HundredthsPerLetter = 50;
  std::int32_t SpeedHundredths = 0;  // the speed it was set to, in hundredths of a letter a second
  std::int32_t TimesLost = 0;        // "Perdu !" came

  double SuccessRate = 100;
  double WordsPerMinute = 0;
  double Grade = -1;
};

// The phrase box of the training screen: the model phrase on one row, and
// the row on which the pupil types it, letter n at column Margin + n - 1.
inline constexpr int kPhraseRow = 6;
inline constexpr int kTypingRow = 8;
// The inside of the phrase box, and its frame around it.
inline constexpr int kBoxLeft = 4;
inline constexpr int kBoxRight = 75;
inline constexpr ui::Rect kPhraseBoxFrame{kBoxLeft - 1, kPhraseRow - 2, kBoxRight + 1,
                                          kTypingRow + 1};

// Durations from two readings of the time of day: a training may run past
// midnight, where the readings start again from 0.
using platform::HundredthsBetween;
using platform::kHundredthsPerDay;
using platform::kSecondsPerDay;
using platform::SecondsBetween;

// Shared by the parts of a training: a note of the speaker, and letters
// written as glyphs whatever their code (a phrase may hold a line feed or a
// bell, which the cursor's text output would act on).
void PlayTone(platform::Machine& machine, std::uint32_t freq_hz, std::uint32_t duration_ms);
void WriteGlyphs(platform::Machine& machine, int column, int row, std::string_view text);
// Reads and drops every key in the keyboard buffer.
void DropWaitingKeys(platform::Machine& machine);

// Seconds of the training counted so far.
std::int32_t CountedSeconds(ui::Toolkit& tk, const TrainingState& training);

// The phrases of the file `name` of the working directory; nothing when it
// cannot be read or holds nothing but empty phrases (the user has been
// told).
std::optional<PhraseList> LoadPhraseFile(ui::Toolkit& tk, const platform::CountedString<12>& name);

void RunTraining(program::Program& program, TrainingMode mode);

}  // namespace exercise
