#include <gtest/gtest.h>

#include "platform/machine/Cell.h"

namespace platform {
namespace {

// What one attribute byte shows, and what the mouse pointer makes of it: the
// window and the terminal both draw from these.
TEST(Cell, AnAttributeGivesItsColoursItsBlinkAndTheColoursUnderThePointer) {
  const struct {
    std::uint8_t Attr;
    std::uint8_t Foreground, Background;
    bool Blink;
    std::uint8_t UnderPointer;
  } kCases[] = {
      {0x07, 7, 0, false, 0x70},   // light grey on black: black on light grey
      {0x1E, 14, 1, false, 0x61},  // yellow on blue: brown on blue, the intensity lost
      {0x70, 0, 7, false, 0x07},
      // blinking white: blink and intensity lost
      {0x8F, 15, 0, true, 0x70},
      {0xF4, 4, 7, true, 0x03},
      {0x00, 0, 0, false, 0x77},
      {0xFF, 15, 7, true, 0x00},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(ForegroundOf(c.Attr), c.Foreground) << int{c.Attr};
    EXPECT_EQ(BackgroundOf(c.Attr), c.Background) << int{c.Attr};
    EXPECT_EQ(Blinks(c.Attr), c.Blink) << int{c.Attr};
    EXPECT_EQ(PointerAttr(c.Attr), c.UnderPointer) << int{c.Attr};
  }
}

}  // namespace
}  // namespace platform
