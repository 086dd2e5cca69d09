/*
 * Checks the arithmetic behind a training's result: the grade, the gauge markers, the speed, the
 * printed times and numbers, and the durations. The functions are called directly with plain
 * numbers, and the cases lean on the edges: nothing typed, no time counted, halves to round and
 * clocks that pass midnight.
 */
#include <gtest/gtest.h>

#include "exercise/Training.h"
#include "ui/Numbers.h"

namespace exercise {
namespace {

TEST(GradeOf, HalfAccuracyHalfSpeed) {
  struct Case {
    std::int32_t Keystrokes, Errors, Words, Seconds;
    double Grade;
    int Recorded;
  };
  // Each half gives at most 10 points. For 99 % and 5 words a minute, 8 + 2.5 = 10.5 is recorded
  // as 11. A grade of -1 means that there is nothing to grade, and rounding leaves it as it is.
  const Case cases[] = {
      {1000, 0, 600, 1800, 20, 20},   // 100 %, 20 words a minute
      {1000, 25, 120, 600, 11, 11},   // 97.5 %: 5, 12 words a minute: 6
      {1000, 60, 300, 600, 10, 10},   // 94 %: 0, 30 words a minute: 10
      {1000, 10, 50, 600, 10.5, 11},  // 99 %: 8, 5 words a minute: 2.5
      {0, 0, 5, 600, -1, -1},         // no key judged
      {10, 0, 5, 0, -1, -1},          // no counted time
  };
  for (const Case& c : cases) {
    const double grade = GradeOf(c.Keystrokes, c.Errors, c.Words, c.Seconds);
    EXPECT_NEAR(grade, c.Grade, 1e-9) << c.Keystrokes << " " << c.Errors << " " << c.Words;
    EXPECT_EQ(ui::RoundHalfAway(grade), c.Recorded);
  }
}

TEST(Gauges, MarkersFollowTheRates) {
  // With no keystroke at all the success rate counts as full, so the marker stands at its highest
  // place.
  EXPECT_EQ(SuccessMarker(SuccessRateOf(0, 0)), 44);
  EXPECT_EQ(SuccessMarker(SuccessRateOf(200, 5)), 23);  // 97.50: 22.5 rounds up, column 38
  EXPECT_EQ(SuccessMarker(SuccessRateOf(100, 10)), 0);
  EXPECT_EQ(SpeedMarker(0), 0);
  EXPECT_EQ(SpeedMarker(20), 23);
  EXPECT_EQ(SpeedMarker(45), 44);
}

TEST(WordsPerMinuteOf, NoSpeedWithoutCountedTime) {
  EXPECT_EQ(WordsPerMinuteOf(0, 60), 0);
  EXPECT_EQ(WordsPerMinuteOf(2, 0), 0);  // two empty phrases within the first second
  // 19 words in 57 seconds: 19 × 60 / 57 = 20.
  EXPECT_DOUBLE_EQ(WordsPerMinuteOf(19, 57), 20);
}

TEST(FormatCountedTime, MinutesAndSeconds) {
  EXPECT_EQ(FormatCountedTime(0), " 0:00");
  EXPECT_EQ(FormatCountedTime(65), " 1:05");
  EXPECT_EQ(FormatCountedTime(3599), "59:59");
  // The width is a minimum: 100 minutes widen the text instead of losing a digit.
  EXPECT_EQ(FormatCountedTime(6000), "100:00");
}

TEST(FormatTwoDecimals, RoundsHalvesAwayFromZero) {
  EXPECT_EQ(ui::FormatTwoDecimals(100, 7), " 100.00");
  // 97.125 is exact in binary, so this is a true half; rounding to even would give 97.12.
  EXPECT_EQ(ui::FormatTwoDecimals(97.125, 7), "  97.13");
  EXPECT_EQ(ui::FormatTwoDecimals(0, 7), "   0.00");
  EXPECT_EQ(ui::FormatTwoDecimals(12345.678, 7), "12345.68");
}

TEST(Durations, WrapAtMidnight) {
  // 10 seconds are left before midnight (86,400 - 86,390) and 5 follow it.
  EXPECT_EQ(SecondsBetween(86'390, 5), 15);
  EXPECT_EQ(SecondsBetween(100, 400), 300);
  EXPECT_EQ(HundredthsBetween(8'639'990, 10), 20);
}

}  // namespace
}  // namespace exercise
