// A rectangle of the screen's cells, named by its corner cells, both inside
// it: columns Left to Right, rows Top to Bottom.
#pragma once

namespace ui {

struct Rect {
  int Left = 1;
  int Top = 1;
  int Right = 1;
  int Bottom = 1;

  constexpr int Width() const { return Right - Left + 1; }
  constexpr int Height() const { return Bottom - Top + 1; }
};

}  // namespace ui
