/*
 * Checks that a duration stays positive when the clock passes midnight between its two times.
 */
#include <gtest/gtest.h>

#include "exercise/Training.h"

namespace exercise {
namespace {

TEST(Durations, WrapAtMidnight) {
  // 10 seconds are left of the day's 86400, and 5 follow: 15.
  EXPECT_EQ(SecondsBetween(86'390, 5), 15);
  EXPECT_EQ(SecondsBetween(100, 400), 300);
  EXPECT_EQ(HundredthsBetween(8'639'990, 10), 20);
}

}  // namespace
}  // namespace exercise
