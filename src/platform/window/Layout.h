// Where the VGA picture goes in the window: the largest size that fits,
// its aspect kept, centred on black, by a fraction when no whole scale
// gives it. In a window, the largest whole scale that fits is taken instead
// where it fills most of that (three quarters of its area), since a whole
// scale keeps every dot sharp; in full screen the picture always takes the
// largest size.
#pragma once

#include <algorithm>

namespace platform::window {

struct Layout {
  int X = 0;  // the picture's place and size in the window's pixels
  int Y = 0;
  int Width = 0;
  int Height = 0;
  int Scale = 1;  // pixels a dot, or 0 when the picture is scaled by a fraction
};

constexpr Layout Centred(int window_width, int window_height, int width, int height, int scale) {
  return {(window_width - width) / 2, (window_height - height) / 2, width, height, scale};
}

// The largest size with the picture's aspect that fits the window: whole
// scale when its size is a whole multiple of the picture's.
constexpr Layout FillWindow(int window_width, int window_height, int picture_width,
                            int picture_height) {
  int width = window_width;
  int height = (window_width * picture_height + picture_width / 2) / picture_width;
  if (height > window_height) {
    height = window_height;
    width = std::min(window_width,
                     (window_height * picture_width + picture_height / 2) / picture_height);
  }
  width = std::max(1, width);
  height = std::max(1, height);
  const int scale = width % picture_width == 0 && width / picture_width * picture_height == height
                        ? width / picture_width
                        : 0;
  return Centred(window_width, window_height, width, height, scale);
}

constexpr Layout FitPicture(int window_width, int window_height, int picture_width,
                            int picture_height, bool full_screen = false) {
  const Layout largest = FillWindow(window_width, window_height, picture_width, picture_height);
  const int scale = std::min(window_width / picture_width, window_height / picture_height);
  const long long whole_area = 1LL * picture_width * scale * picture_height * scale;
  if (full_screen || scale < 1 || whole_area * 4 < 3LL * largest.Width * largest.Height)
    return largest;
  return Centred(window_width, window_height, picture_width * scale, picture_height * scale, scale);
}

// The mouse service's point (640 by 200) under a point of the window's
// picture area, clamped to the picture.
struct MousePoint {
  int X = 0;
  int Y = 0;
};
constexpr MousePoint MousePointAt(const Layout& layout, int x, int y, int picture_width,
                                  int picture_height, int mouse_width, int mouse_height) {
  const int dot_x =
      std::clamp((x - layout.X) * picture_width / std::max(1, layout.Width), 0, picture_width - 1);
  const int dot_y = std::clamp((y - layout.Y) * picture_height / std::max(1, layout.Height), 0,
                               picture_height - 1);
  return {dot_x * mouse_width / picture_width, dot_y * mouse_height / picture_height};
}

}  // namespace platform::window
