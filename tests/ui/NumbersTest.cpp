/*
 * Checks numbers written with two decimals and padded on the left to a width, which a longer
 * number overruns uncut.
 */
#include <gtest/gtest.h>

#include "ui/Numbers.h"

namespace ui {
namespace {

TEST(FormatTwoDecimals, RoundsHalvesAwayFromZero) {
  EXPECT_EQ(FormatTwoDecimals(100, 7), " 100.00");
  EXPECT_EQ(FormatTwoDecimals(97.125, 7), "  97.13");
  EXPECT_EQ(FormatTwoDecimals(0, 7), "   0.00");
  EXPECT_EQ(FormatTwoDecimals(12345.678, 7), "12345.68");
}

}  // namespace
}  // namespace ui
