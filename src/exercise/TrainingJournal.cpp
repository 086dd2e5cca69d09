/*
 * Turns a finished training into one line of text and brings it to the journal of the working
 * directory when that file can be written. RecordInJournal builds the entry from the training's
 * counters, adds its line to program.UnwrittenJournal and tries at once to write all that this
 * string holds. The lines stay there until a write succeeds, so a later call sends the older ones
 * first. The two public writers share the same step and differ only in how they wait for the lock.
 */
#include "exercise/TrainingJournal.h"

#include "exercise/Statistics.h"
#include "platform/host/Identity.h"
#include "platform/machine/Cp437.h"
#include "program/Program.h"
#include "results/Journal.h"
#include "teacher/LockWaits.h"
#include "ui/Numbers.h"

namespace exercise {

namespace {

std::string Utf8Of(std::uint8_t code) {
  return platform::Cp437ToUtf8AsShown(std::string(1, static_cast<char>(code)));
}

// Both maps are sorted by code, so the characters, and the wrong keys under each, come out in
// ascending order of their code page 437 codes, whatever order they were typed in.
std::vector<results::CharacterCounts> CharactersOf(const TrainingState& training) {
  std::vector<results::CharacterCounts> characters;
  for (const auto& [awaited, tally] : training.Characters) {
    results::CharacterCounts& counts = characters.emplace_back();
    counts.Awaited = Utf8Of(awaited);
    counts.Right = tally.Right;
    counts.Wrong = tally.Wrong;
    for (const auto& [typed, count] : tally.Typed) counts.Typed.push_back({Utf8Of(typed), count});
  }
  return characters;
}

// The grade is read back from the record itself, so the journal repeats what was recorded and not
// the unrounded training.Grade.
results::JournalGrade GradeOf(const results::ResultRecord& record) {
  return {results::DecodeEntry(record).Grade, platform::Cp437ToUtf8AsShown(record.ClassName.View()),
          platform::Cp437ToUtf8AsShown(record.Name.View())};
}

results::JournalEntry EntryOf(program::Program& program, const TrainingState& training,
                              std::int32_t seconds,
                              const std::optional<results::ResultRecord>& grade) {
  results::JournalEntry entry;
  entry.Start = results::JournalTime(training.Started, training.StartedUtcOffsetSeconds);
  entry.Host = platform::HostName();
  entry.Login = platform::LoginName();
  entry.Kind = training.Mode == kSpeedMode ? results::SpeedKind : results::TypingKind;
  entry.PhraseFileName = platform::Cp437ToUtf8AsShown(program.CurrentConfig.PhraseFile.View());
  entry.PhraseFileTitle = platform::Cp437ToUtf8AsShown(training.Phrases.Title.View());
  entry.Seconds = seconds;
  entry.Keystrokes = training.Keystrokes;
  entry.Errors = training.Errors;
  entry.Words = training.Words;
  // Every judged key is either right or wrong: 200 keystrokes with 10 errors leave 190 letters.
  entry.Letters = training.Keystrokes - training.Errors;
  // Both rates are worked out again from the counters, because EndTraining leaves the fields of
  // the training untouched when there is no grade.
  entry.SuccessRate = ui::RoundedToTwoDecimals(SuccessRateOf(training.Keystrokes, training.Errors));
  entry.SpeedWpm = ui::RoundedToTwoDecimals(WordsPerMinuteOf(training.Words, seconds));
  if (training.Mode == kSpeedMode) {
    // Hundredths become letters a second: 250 is written as 2.5. A typing training leaves both
    // fields unset.
    entry.SpeedSetting = training.SpeedHundredths / 100.0;
    entry.Lost = training.TimesLost;
  }
  if (grade) entry.Grade = GradeOf(*grade);
  entry.Characters = CharactersOf(training);
  return entry;
}

void WriteUnwrittenJournal(program::Program& program, results::LockWait& wait) {
  if (program.UnwrittenJournal.empty()) return;
  if (results::AppendLinesToJournal(program.WorkingDirectory, program.UnwrittenJournal, wait) ==
      results::AppendOutcome::Written) {
    // Cleared only once the lines are written; after any other outcome they all wait for the next
    // call.
    program.UnwrittenJournal.clear();
  }
}

}  // namespace

void RecordInJournal(program::Program& program, const TrainingState& training, std::int32_t seconds,
                     const std::optional<results::ResultRecord>& grade) {
  if (training.Keystrokes == 0) return;
  // Added before the attempt to write, so a busy journal does not lose the line.
  program.UnwrittenJournal += results::JournalLine(EntryOf(program, training, seconds, grade));
  WriteUnwrittenJournal(program);
}

void WriteUnwrittenJournal(program::Program& program) {
  teacher::QuietLockWait wait(program, kJournalWaitMs);
  WriteUnwrittenJournal(program, wait);
}

void WriteUnwrittenJournalAtExit(program::Program& program) {
  results::SleepingLockWait wait(kJournalExitWaitMs);
  WriteUnwrittenJournal(program, wait);
}

}  // namespace exercise
