/*
 * Checks trimming, case changes and repetition on short strings, accented letters being single
 * bytes of code page 437.
 */
#include <gtest/gtest.h>

#include "platform/machine/Cp437.h"
#include "ui/Strings.h"

namespace ui {
namespace {

using namespace platform::literals;

// A tab is no space here: it stays, and also protects what follows it.
TEST(Strings, TrimRemovesOnlySpacesAtBothEnds) {
  const struct {
    std::string_view Text, Trimmed;
  } kCases[] = {
      {"", ""}, {"    ", ""}, {"  a b  ", "a b"}, {"\tx ", "\tx"}, {"abc", "abc"},
  };
  for (const auto& c : kCases) EXPECT_EQ(Trim(c.Text).View(), c.Trimmed) << '"' << c.Text << '"';
}

// Only unaccented letters change, so "élève" becomes "éLèVE".
TEST(Strings, CaseChangesLeaveAccentedLettersAlone) {
  EXPECT_EQ(UpperCase("élève"_cp).View(), std::string_view("éLèVE"_cp));
  EXPECT_EQ(LowerCase("ÉCOLE"_cp).View(), std::string_view("École"_cp));
  EXPECT_EQ(UpperCase("3e b, ç"_cp).View(), std::string_view("3E B, \x87"));
}

// Goes from no copy at all to 255.
TEST(Strings, ReplicateGivesThatManyCopies) {
  EXPECT_TRUE(Replicate(0, 'x').Empty());
  EXPECT_EQ(Replicate(69, ' ').View(), std::string(69, ' '));
  EXPECT_EQ(Replicate(255, '-').Length(), 255u);
}

}  // namespace
}  // namespace ui
