#include "exercise/TrainingJournal.h"

#include "exercise/Statistics.h"
#include "platform/host/Identity.h"
#include "platform/machine/Cp437.h"
#include "program/Program.h"
#include "results/Journal.h"
#include "ui/Numbers.h"

namespace exercise {

namespace {

// A journal that another PC keeps locked for longer loses this line rather
// than keep the pupil waiting.
constexpr int kJournalLockWaitMs = 2000;

std::string Utf8Of(std::uint8_t code) { return platform::Cp437ToUtf8AsShown(std::string(1, static_cast<char>(code))); }

std::vector<results::CharacterCounts> CharactersOf(const TrainingState& t) {
  std::vector<results::CharacterCounts> characters;
  for (const auto& [awaited, tally] : t.Characters) {
    results::CharacterCounts& counts = characters.emplace_back();
    counts.Awaited = Utf8Of(awaited);
    counts.Right = tally.Right;
    counts.Wrong = tally.Wrong;
    for (const auto& [typed, count] : tally.Typed) counts.Typed.push_back({Utf8Of(typed), count});
  }
  return characters;
}

results::JournalGrade GradeOf(const results::ResultRecord& record) {
  return {results::DecodeEntry(record).Grade, platform::Cp437ToUtf8AsShown(record.ClassName.View()),
          platform::Cp437ToUtf8AsShown(record.Name.View())};
}

results::JournalEntry EntryOf(program::Program& p, const TrainingState& t, std::int32_t seconds,
                              const std::optional<results::ResultRecord>& grade) {
  results::JournalEntry entry;
  entry.Start = results::JournalTime(t.Started);
  entry.Host = platform::HostName();
  entry.Login = platform::LoginName();
  entry.Kind = t.Mode == kSpeedMode ? results::SpeedKind : results::TypingKind;
  entry.PhraseFileName = platform::Cp437ToUtf8AsShown(p.CurrentConfig.PhraseFile.View());
  entry.PhraseFileTitle = platform::Cp437ToUtf8AsShown(t.Phrases.Title.View());
  entry.Seconds = seconds;
  entry.Keystrokes = t.Keystrokes;
  entry.Errors = t.Errors;
  entry.Words = t.Words;
  entry.Letters = t.Keystrokes - t.Errors;
  entry.SuccessRate = ui::RoundedToTwoDecimals(SuccessRateOf(t.Keystrokes, t.Errors));
  entry.SpeedWpm = ui::RoundedToTwoDecimals(WordsPerMinuteOf(t.Words, seconds));
  if (t.Mode == kSpeedMode) {
    entry.SpeedSetting = t.SpeedHundredths / 100.0;
    entry.Lost = t.TimesLost;
  }
  if (grade) entry.Grade = GradeOf(*grade);
  entry.Characters = CharactersOf(t);
  return entry;
}

}  // namespace

void RecordInJournal(program::Program& p, const TrainingState& t, std::int32_t seconds,
                     const std::optional<results::ResultRecord>& grade) {
  if (t.Keystrokes == 0) return;
  results::QuietLockWait wait(p, kJournalLockWaitMs);
  results::AppendToJournal(p.WorkingDirectory, EntryOf(p, t, seconds, grade), wait);
}

}  // namespace exercise
