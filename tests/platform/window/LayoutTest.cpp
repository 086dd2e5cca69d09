#include <gtest/gtest.h>

#include "platform/window/Layout.h"

namespace platform::window {
namespace {

TEST(WindowLayout, TheLargestSizeAndAWholeScaleInAWindowWhereItFillsMostOfIt) {
  const struct {
    int WindowW, WindowH, PictureW;
    bool FullScreen;
    Layout Expected;
  } kCases[] = {
      // A window: the largest whole scale, centred on black, where it
      // fills three quarters of the largest size or more.
      {1280, 800, 640, false, {0, 0, 1280, 800, 2}},
      {1600, 860, 640, false, {160, 30, 1280, 800, 2}},
      {2048, 1280, 640, false, {64, 40, 1920, 1200, 3}},
      {1920, 1200, 640, false, {0, 0, 1920, 1200, 3}},
      {800, 600, 720, false, {40, 100, 720, 400, 1}},
      // Else the largest size: a laptop's screen, a large one, a window
      // that the user made wide.
      {1366, 768, 640, false, {68, 0, 1229, 768, 0}},
      {1920, 1080, 640, false, {96, 0, 1728, 1080, 0}},
      {1000, 700, 640, false, {0, 37, 1000, 625, 0}},
      // Not even scale 1 fits: the picture shrinks, its aspect kept.
      {300, 200, 640, false, {0, 6, 300, 188, 0}},
      {640, 399, 640, false, {1, 0, 638, 399, 0}},
      // Full screen: the largest size, whole when it is a whole scale.
      {1366, 768, 640, true, {68, 0, 1229, 768, 0}},
      {1024, 768, 640, true, {0, 64, 1024, 640, 0}},
      {1920, 1200, 640, true, {0, 0, 1920, 1200, 3}},
      {1920, 1080, 720, true, {0, 6, 1920, 1067, 0}},
  };
  for (const auto& c : kCases) {
    const Layout layout = FitPicture(c.WindowW, c.WindowH, c.PictureW, 400, c.FullScreen);
    const std::string what =
        std::to_string(c.WindowW) + "x" + std::to_string(c.WindowH) + (c.FullScreen ? " full" : "");
    EXPECT_EQ(layout.X, c.Expected.X) << what;
    EXPECT_EQ(layout.Y, c.Expected.Y) << what;
    EXPECT_EQ(layout.Width, c.Expected.Width) << what;
    EXPECT_EQ(layout.Height, c.Expected.Height) << what;
    EXPECT_EQ(layout.Scale, c.Expected.Scale) << what;
  }
}

TEST(WindowLayout, TheMouseFindsTheDotUnderItAtAnyScale) {
  const Layout whole = FitPicture(1600, 860, 640, 400);
  EXPECT_EQ(MousePointAt(whole, 160 + 2 * 319, 30 + 2 * 198, 640, 400, 640, 200).X, 319);
  EXPECT_EQ(MousePointAt(whole, 160 + 2 * 319, 30 + 2 * 198, 640, 400, 640, 200).Y, 99);
  EXPECT_EQ(MousePointAt(whole, 0, 5000, 640, 400, 640, 200).Y, 199);
  // 1229 by 768 from x = 68: the last pixels show the last dots.
  const Layout full = FitPicture(1366, 768, 640, 400, true);
  EXPECT_EQ(MousePointAt(full, 68, 0, 640, 400, 640, 200).X, 0);
  EXPECT_EQ(MousePointAt(full, 68 + 1228, 767, 640, 400, 640, 200).X, 639);
  EXPECT_EQ(MousePointAt(full, 68 + 1228, 767, 640, 400, 640, 200).Y, 199);
  EXPECT_EQ(MousePointAt(full, 68 + 614, 384, 640, 400, 640, 200).X, 319);
  EXPECT_EQ(MousePointAt(full, 68 + 614, 384, 640, 400, 640, 200).Y, 100);
}

}  // namespace
}  // namespace platform::window
