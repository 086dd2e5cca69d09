/*
 * Draws the captions at the two ends of a speed scale and puts a speed into words. The captions
 * are placed on two rows with the pointer hidden meanwhile, and the colours stay as the faster
 * caption left them.
 */
#include "ui/SpeedScale.h"

#include "ui/Numbers.h"
#include "ui/Screen.h"
#include "ui/Strings.h"

namespace ui {

namespace {
constexpr std::int32_t kPlural = 200;  // 2.00 letters per second
}  // namespace

void DrawScaleEnds(Toolkit& tk, const TwoRowCaption& slower, const TwoRowCaption& faster, int left,
                   int right, int lower_row) {
  HidePointer(tk);
  SetColours(tk, colour::kGreen, colour::kLightGrey);
  WriteAt(tk, left, lower_row - 1, slower.Upper);
  WriteAt(tk, left, lower_row, slower.Lower);
  SetColours(tk, tk.AdapterClass == AdapterClass::VGA ? colour::kRed : colour::kBrown,
             colour::kLightGrey);
  // Each row is set back by its own length, so rows of unequal length still end together: with
  // `right` at 60, five characters start at column 56.
  WriteAt(tk, right + 1 - static_cast<int>(faster.Upper.Length()), lower_row - 1, faster.Upper);
  WriteAt(tk, right + 1 - static_cast<int>(faster.Lower.Length()), lower_row, faster.Lower);
  ShowPointer(tk);
}

platform::String SpeedWithUnit(std::int32_t speed_hundredths) {
  return Trim(FormatTwoDecimals(speed_hundredths / 100.0, 0)) + " lettre" +
         (speed_hundredths < kPlural ? "/s " : "s/s");
}

}  // namespace ui
