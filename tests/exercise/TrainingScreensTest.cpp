#include <gtest/gtest.h>

#include "exercise/TrainingScreens.h"
#include "ui/Numbers.h"

namespace exercise {
namespace {

TEST(GradeOf, HalfAccuracyHalfSpeed) {
  struct Case {
    std::int32_t Keystrokes, Errors, Words, Seconds;
    double Grade;
    int Recorded;
  };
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

}  // namespace
}  // namespace exercise
