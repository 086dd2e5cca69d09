/*
 * Checks the figures shown after an exercise: gauge markers, words per minute and counted time,
 * with their limits and the cases where nothing was counted.
 */
#include <gtest/gtest.h>

#include "exercise/Statistics.h"

namespace exercise {
namespace {

TEST(Gauges, MarkersFollowTheRates) {
  // No keystroke at all counts as full success, not as none.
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
  // 19 words in 57 seconds: 19 * 60 / 57 = 20.
  EXPECT_DOUBLE_EQ(WordsPerMinuteOf(19, 57), 20);
}

// Minutes are filled to two places with a blank and grow to three rather than turn into hours.
TEST(FormatCountedTime, MinutesAndSeconds) {
  EXPECT_EQ(FormatCountedTime(0), " 0:00");
  EXPECT_EQ(FormatCountedTime(65), " 1:05");
  EXPECT_EQ(FormatCountedTime(3599), "59:59");
  EXPECT_EQ(FormatCountedTime(6000), "100:00");
}

}  // namespace
}  // namespace exercise
