/*
 * Builds made-up training entries and writes them to a file through the journal's own line writer.
 * One seeded generator feeds every random choice, so the order of the draws is part of the result:
 * an added, dropped or moved draw changes what follows it. Per-character counts are drawn first,
 * and the entry's totals and rates are derived from them, so the figures agree.
 */
#include "SchoolJournal.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "results/Journal.h"

namespace bench {

namespace {

constexpr int kPupilsPerClass = 28;
// The letters of French text, the most frequent first, and what a hand that
// slips types instead.
constexpr const char* kAwaited[] = {" ", "e", "a", "s", "i", "t", "n", "r", "u", "l", "o", "d",
                                    "c", "p", "m", "é", "v", "q", "f", "b", "g", "h", "j", "à",
                                    "x", "è", "y", "ê", "z", "ç", ",", ".", "'", "L", "E", "I",
                                    "C", "A", "û", "ô", "î", "ù", "k", "w", "!"};
// Paired by index with kAwaited, so both tables need the same length and order: "e" at index 1 is
// mistyped as "r".
constexpr const char* kSlips[] = {"z", "r", "q", "d", "o", "y", "b", "e", "i", "m", "p", "s",
                                  "x", "o", ",", "e", "b", "a", "g", "n", "h", "j", "k", "a",
                                  "c", "e", "t", "e", "a", "c", ";", ":", "4", "l", "e", "i",
                                  "c", "a", "u", "o", "i", "u", "l", "x", "§"};

std::vector<std::string> ClassNames() {
  std::vector<std::string> names;
  for (const char level : {'6', '5', '4', '3'}) {
    // The count check stops the last level early: 8 + 8 + 8 + 6 names, ending at 3E6.
    for (int section = 1; names.size() < kSchoolClasses && section <= 8; ++section) {
      names.push_back(std::string(1, level) + "E" + std::to_string(section));
    }
  }
  return names;
}

// Day 0 is 1 September 2026 and day 299 is 27 June 2027; minutes count from 08:00, so 539 gives
// 16:59.
std::string Start(int day_of_year, int minute) {
  using namespace std::chrono;
  const year_month_day day{sys_days{2026y / September / 1} + days{day_of_year}};
  char text[40];
  std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:00+01:00",
                static_cast<int>(day.year()), static_cast<unsigned>(day.month()),
                static_cast<unsigned>(day.day()), 8 + minute / 60, minute % 60);
  return text;
}

}  // namespace

void WriteSchoolJournal(const std::filesystem::path& path, std::size_t lines) {
  const std::vector<std::string> classes = ClassNames();
  std::mt19937 random(20261225);
  std::ofstream out(path, std::ios::binary);
  results::JournalEntry entry;
  entry.Host = "salle12-pc03";
  entry.Login = "eleve";
  entry.PhraseFileName = "PROVERBE.PLX";
  entry.PhraseFileTitle = "Proverbes et dictons";
  for (std::size_t line = 0; line < lines; ++line) {
    const std::size_t class_index = random() % classes.size();
    const int pupil = static_cast<int>(random() % kPupilsPerClass);
    entry.Start = Start(static_cast<int>(line * 300 / lines), static_cast<int>(random() % 540));
    entry.Kind = random() % 4 == 0 ? results::SpeedKind : results::TypingKind;
    entry.Seconds = 120 + random() % 400;
    entry.Characters.clear();
    entry.Keystrokes = 0;
    entry.Errors = 0;
    for (std::size_t i = 0; i < std::size(kAwaited); ++i) {
      // The bound shrinks with rank, from 150 at index 0 to 6 at index 44. At least one right
      // keystroke each keeps the success rate's divisor above zero.
      results::CharacterCounts counts{
          kAwaited[i], static_cast<std::int64_t>(1 + random() % (300 / (i + 2))), 0, {}};
      if (random() % 3 == 0) {
        counts.Wrong = 1 + random() % 6;
        // The single slip carries the whole wrong count.
        counts.Typed.push_back({kSlips[i], counts.Wrong});
      }
      entry.Keystrokes += counts.Right + counts.Wrong;
      entry.Errors += counts.Wrong;
      entry.Characters.push_back(std::move(counts));
    }
    entry.Letters = entry.Keystrokes - entry.Errors;
    entry.Words = entry.Letters / 6;
    entry.SuccessRate = 100.0 * entry.Letters / entry.Keystrokes;
    entry.SpeedWpm = entry.Words * 60.0 / entry.Seconds;
    entry.SpeedSetting =
        entry.Kind == results::SpeedKind ? std::optional<double>(1.4) : std::nullopt;
    entry.Lost =
        entry.Kind == results::SpeedKind ? std::optional<std::int64_t>(random() % 3) : std::nullopt;
    // The entry is reused, so an ungraded line must drop the previous grade.
    entry.Grade = std::nullopt;
    if (random() % 3 != 0) {
      entry.Grade =
          results::JournalGrade{static_cast<std::int64_t>(random() % 21), classes[class_index],
                                "ELEVE" + std::to_string(pupil) + " Prénom"};
    }
    out << results::JournalLine(entry);
  }
}

}  // namespace bench
