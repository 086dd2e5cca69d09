// Where the VGA picture goes in the window: scaled by the largest whole
// number that fits, never stretched, centred on black.
#pragma once

#include <algorithm>

namespace platform::window {

struct Layout {
  int Scale = 1;
  int X = 0;
  int Y = 0;
};

constexpr Layout FitPicture(int window_width, int window_height, int picture_width, int picture_height) {
  const int scale = std::max(1, std::min(window_width / picture_width, window_height / picture_height));
  return {scale, (window_width - picture_width * scale) / 2, (window_height - picture_height * scale) / 2};
}

// The mouse service's point (640 by 200) under a point of the window's
// picture area, clamped to the picture.
struct MousePoint {
  int X = 0;
  int Y = 0;
};
constexpr MousePoint MousePointAt(const Layout& layout, int x, int y, int picture_width, int picture_height,
                                  int mouse_width, int mouse_height) {
  const int dot_x = std::clamp((x - layout.X) / layout.Scale, 0, picture_width - 1);
  const int dot_y = std::clamp((y - layout.Y) / layout.Scale, 0, picture_height - 1);
  return {dot_x * mouse_width / picture_width, dot_y * mouse_height / picture_height};
}

}  // namespace platform::window
