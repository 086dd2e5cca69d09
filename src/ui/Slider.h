// A horizontal scale on one row: a track with its lowest and highest values
// written under its ends and a blinking block as handle, moved by the mouse
// on the track or by the Left and Right keys that a group poll read.
#pragma once

#include <cstdint>

#include "ui/Button.h"
#include "ui/Colour.h"
#include "ui/Toolkit.h"

namespace ui {

class Slider final : public Control {
 public:
  // Builds the slider and draws it. The start value is not brought onto the
  // scale here: the first Poll does that, and reports it as a move.
  void Init(Toolkit& tk, int x1, int y, int x2, double min, double max, double value);
  void Draw();
  // Follows the mouse's left button on the track and the Left and Right keys
  // in LastKey; gives 1 (and redraws) when the handle moved, else 0.
  std::uint8_t Poll() override;
  // Pos × Step, as the nearest real to its decimal: position 10 of a scale
  // in steps of 0.2 is 2.0, never a hair below it.
  double Value() const;
  // The same value in whole hundredths, for comparing, showing and dividing.
  std::int32_t ValueHundredths() const { return Pos * step_hundredths_; }

  colour::Colour Colour = colour::kBlack;  // background colour found under the left end
  std::uint8_t X1 = 0;
  std::uint8_t Y = 0;
  std::uint8_t X2 = 0;
  double Min = 0;
  double Max = 0;
  double Step = 0;
  std::int16_t Pos = 0;  // the handle stands at column X1 + Pos - 1

 private:
  std::int16_t LowestPos() const;
  std::int16_t HighestPos() const;

  Toolkit* tk_ = nullptr;
  // Step in hundredths: the scales of the program move by whole hundredths,
  // which a binary Step (0.2 is 0.19999999999999998) does not keep.
  std::int32_t step_hundredths_ = 0;
};

}  // namespace ui
