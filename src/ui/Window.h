// A framed box put over whatever the screen shows and taken away again
// without the screen underneath being redrawn: opening keeps a copy of the
// whole screen, closing puts it back. Windows opened one over another close
// in the reverse order.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/machine/Machine.h"
#include "ui/Button.h"
#include "ui/Rect.h"
#include "ui/Toolkit.h"

namespace ui {

class Window : public Control {
 public:
  // Saves the screen and draws the frame over `frame`, with its shadow.
  void Open(Toolkit& tk, const Rect& frame, std::string_view title);
  // Puts every saved cell back, the status line included.
  void Close();

  // Row after row, as the machine keeps them.
  std::array<platform::Cell, platform::kCells> Saved{};

 private:
  Toolkit* tk_ = nullptr;
};

}  // namespace ui
