#include "ui/Slider.h"

#include <algorithm>
#include <limits>

#include "platform/machine/Cp437.h"
#include "platform/machine/Keys.h"
#include "ui/ButtonGroup.h"
#include "ui/Numbers.h"
#include "ui/Screen.h"
#include "ui/Strings.h"

namespace ui {

using namespace platform::literals;

namespace {

constexpr char kHandle = "█"_cp.Bytes[0];

// A position from a real that may lie anywhere (a configured speed is read
// without a range test): held inside what a 16-bit position can hold, since
// converting a value beyond it is undefined.
std::int16_t PositionOf(double cells) {
  constexpr double kLowest = std::numeric_limits<std::int16_t>::min();
  constexpr double kHighest = std::numeric_limits<std::int16_t>::max();
  return static_cast<std::int16_t>(RoundHalfAway(std::clamp(cells, kLowest, kHighest)));
}

platform::String EndLabel(double value) {
  return Trim(FormatTwoDecimals(value, 4));
}

}  // namespace

void Slider::Init(Toolkit& tk, int x1, int y, int x2, double min, double max, double value) {
  tk_ = &tk;
  X1 = static_cast<std::uint8_t>(x1);
  Y = static_cast<std::uint8_t>(y);
  X2 = static_cast<std::uint8_t>(x2);
  Min = min;
  Max = max;
  Colour = BackgroundAt(tk, X1, Y);
  Step = (Max - Min) / (X2 - X1);
  step_hundredths_ = RoundHalfAway(Step * 100);
  Pos = PositionOf(value / Step);
  Draw();
}

std::int16_t Slider::LowestPos() const {
  return PositionOf(Min / Step);
}
std::int16_t Slider::HighestPos() const {
  return PositionOf(Max / Step);
}

void Slider::Draw() {
  Toolkit& tk = *tk_;
  SetColours(tk, colour::kBlack, Colour);
  const platform::String min_label = EndLabel(Min);
  const platform::String max_label = EndLabel(Max);
  HidePointer(tk);
  WriteAt(tk, X1, Y,
          platform::String("┌"_cp) +
              Replicate(static_cast<std::uint8_t>(X2 - X1 - 1), "─"_cp.Bytes[0]) + "┐"_cp);
  WriteAt(tk, X1 - static_cast<int>(min_label.Length()) + 1, Y + 1, min_label);
  WriteAt(tk, X2, Y + 1, max_label);
  // Before the first poll the position may lie off the scale: the handle
  // then waits at the nearer end of the track, never off the screen.
  const int handle_column = std::clamp(X1 + Pos - 1, static_cast<int>(X1), static_cast<int>(X2));
  SetColours(tk, colour::kBlinkingWhite, colour::kMagenta);
  WriteAt(tk, handle_column, Y, Replicate(1, kHandle));
  ShowPointer(tk);
}

std::uint8_t Slider::Poll() {
  MouseState& mouse = tk_->MouseState;
  mouse.Update(tk_->Machine);
  const std::int16_t before = Pos;
  if (mouse.Buttons == platform::kLeftButton && mouse.Inside(X1, Y, X2, Y)) {
    Pos = static_cast<std::int16_t>(mouse.X - X1 + 1);
  }
  if (tk_->LastKey == ExtendedKeyCode(platform::scan::kLeft)) {
    Pos = static_cast<std::int16_t>(Pos - 1);
  } else if (tk_->LastKey == ExtendedKeyCode(platform::scan::kRight)) {
    Pos = static_cast<std::int16_t>(Pos + 1);
  }
  Pos = std::clamp(Pos, LowestPos(), HighestPos());
  if (Pos == before) return 0;
  Draw();
  return 1;
}

double Slider::Value() const {
  return ValueHundredths() / 100.0;
}

}  // namespace ui
