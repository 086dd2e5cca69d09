// Which trainings of the journal a companion command looks at: a class or a
// pupil (as the grade's record names them), over a period of days.
#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

#include "results/Journal.h"

namespace report {

struct Date {
  int Year = 0;
  int Month = 0;
  int Day = 0;
  friend auto operator<=>(const Date&, const Date&) = default;
};

// A day as a teacher writes it on the command line: "2026-12-25" or "25/12/2026".
std::optional<Date> DateNamed(std::string_view text);
// The local day a training started, from its ISO 8601 start.
std::optional<Date> StartDay(std::string_view start);
// The Monday of the day's week.
Date MondayOf(Date day);
// Days counted from 1 January 1970, and back: for spans and axes of time.
int DayNumber(Date day);
Date DayOfNumber(int number);
// "25/12/2026"; "25/12" with `with_year` false.
std::string FrenchDate(Date day, bool with_year = true);

struct Selection {
  std::optional<std::string> ClassName;  // compared without regard to the case of a to z
  std::optional<std::string> PupilName;
  std::optional<Date> From;   // the first day, included
  std::optional<Date> Until;  // the last day, included

  // The training started in the period and, when a class or a pupil is
  // asked for, was graded for them.
  bool Covers(const results::JournalEntry& entry) const;
  bool CoversDay(Date day) const;
};

// The same text without regard to the case of a to z, nor blanks around.
bool SameName(std::string_view a, std::string_view b);

}  // namespace report
