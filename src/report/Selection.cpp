/*
 * Parses, checks and converts calendar days, and decides whether a journal entry falls within a
 * period and belongs to the class or pupil asked for. Text becomes a Date through DateNamed, which
 * returns a real calendar day or nothing; Selection::Covers gets an entry's day the same way,
 * through StartDay. Finding a week's Monday goes through a day count and back.
 */
#include "report/Selection.h"

#include <charconv>
#include <chrono>
#include <cstdio>

#include "platform/machine/Cp437.h"

namespace report {

namespace {

std::optional<int> Number(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

std::optional<Date> Valid(std::optional<int> year, std::optional<int> month,
                          std::optional<int> day) {
  if (!year || !month || !day) return std::nullopt;
  const std::chrono::year_month_day date{std::chrono::year(*year),
                                         std::chrono::month(static_cast<unsigned>(*month)),
                                         std::chrono::day(static_cast<unsigned>(*day))};
  // Month and day are also tested as ints, because two characters such as "-1" parse as a number
  // and the cast to unsigned loses the sign; ok() then refuses days like 30 February.
  if (*month < 1 || *day < 1 || !date.ok()) return std::nullopt;
  return Date{*year, *month, *day};
}

std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

std::optional<Date> DateNamed(std::string_view text) {
  if (text.size() == 10 && text[4] == '-' && text[7] == '-') {
    return Valid(Number(text.substr(0, 4)), Number(text.substr(5, 2)), Number(text.substr(8, 2)));
  }
  if (text.size() == 10 && text[2] == '/' && text[5] == '/') {
    return Valid(Number(text.substr(6, 4)), Number(text.substr(3, 2)), Number(text.substr(0, 2)));
  }
  return std::nullopt;
}

std::optional<Date> StartDay(std::string_view start) {
  if (start.size() < 10) return std::nullopt;
  return DateNamed(start.substr(0, 10));
}

// The date must be a real one, such as DateNamed gives. 2 January 1970 is 1, and 1 January 2026 is
// 20454.
int DayNumber(Date day) {
  using namespace std::chrono;
  const sys_days days{year_month_day{year(day.Year), month(static_cast<unsigned>(day.Month)),
                                     std::chrono::day(static_cast<unsigned>(day.Day))}};
  return days.time_since_epoch().count();
}

Date DayOfNumber(int number) {
  using namespace std::chrono;
  const year_month_day date{sys_days{days{number}}};
  return {static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
          static_cast<int>(static_cast<unsigned>(date.day()))};
}

Date MondayOf(Date day) {
  using namespace std::chrono;
  const sys_days days{std::chrono::days{DayNumber(day)}};
  // Weekday subtraction counts forward round the week, from 0 for a Monday to 6 for a Sunday:
  // Friday 25/12/2026 goes back 4 days to 21/12/2026.
  return DayOfNumber(DayNumber(day) - static_cast<int>((weekday(days) - Monday).count()));
}

std::string FrenchDate(Date day, bool with_year) {
  char text[16];
  if (with_year) {
    std::snprintf(text, sizeof text, "%02d/%02d/%04d", day.Day, day.Month, day.Year);
  } else {
    std::snprintf(text, sizeof text, "%02d/%02d", day.Day, day.Month);
  }
  return text;
}

bool SameName(std::string_view a, std::string_view b) {
  a = Trimmed(a);
  b = Trimmed(b);
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (platform::UpCase(a[i]) != platform::UpCase(b[i])) return false;
  }
  return true;
}

bool Selection::CoversDay(Date day) const {
  return (!From || day >= *From) && (!Until || day <= *Until);
}

bool Selection::Covers(const results::JournalEntry& entry) const {
  const std::optional<Date> day = StartDay(entry.Start);
  // An entry whose start cannot be read is refused even when no period is set.
  if (!day || !CoversDay(*day)) return false;
  if (!ClassName && !PupilName) return true;
  // An ungraded entry names nobody, so it is covered only by a selection that asks for no class or
  // pupil.
  if (!entry.Grade) return false;
  if (ClassName && !SameName(*ClassName, entry.Grade->ClassName)) return false;
  return !PupilName || SameName(*PupilName, entry.Grade->Name);
}

}  // namespace report
