/*
 * Turns the machine's time of day into the toolkit's clock fields and shows it at the right of the
 * status line. The two functions that return a time call TickClock first, so a loop that measures
 * a duration also keeps the display moving.
 */
#include "ui/Clock.h"

#include <cstdio>

#include "platform/machine/Cp437.h"
#include "platform/machine/TimeOfDay.h"
#include "ui/Screen.h"

namespace ui {

using namespace platform::literals;

namespace {
constexpr int kClockColumn = 70;
}

void TickClock(Toolkit& tk) {
  platform::Machine& machine = tk.Machine;
  const std::uint32_t now = machine.HundredthsSinceMidnight();
  ClockFields& clock = tk.Clock;
  // With 4530250 hundredths this gives 12 hours, 35 minutes, 2 seconds and 50 hundredths.
  clock.Hour = static_cast<std::uint16_t>(now / platform::kHundredthsPerHour);
  clock.Minute = static_cast<std::uint16_t>(now / platform::kHundredthsPerMinute % 60);
  clock.Second = static_cast<std::uint16_t>(now / platform::kHundredthsPerSecond % 60);
  clock.Hundredths = static_cast<std::uint16_t>(now % 100);
  // The fields are set before this test, so callers get a fresh time even when nothing is redrawn.
  if (clock.Second == clock.LastSecond) return;
  clock.LastSecond = clock.Second;

  // The clock may tick while a caller is drawing, so the cursor and the colours are put back at
  // the end.
  const int column = machine.WhereX();
  const int row = machine.WhereY();
  const std::uint8_t attr = machine.TextAttr();
  SetColours(tk, colour::kBlack, colour::kCyan);
  char digits[24];
  std::snprintf(digits, sizeof digits, "%2u:%02u:%02u", clock.Hour, clock.Minute, clock.Second);
  HidePointer(tk);
  WriteAt(tk, kClockColumn, kStatusRow, "│ "_cp);
  machine.Write(digits);
  ShowPointer(tk);
  machine.SetTextAttr(attr);
  machine.GotoXY(column, row);
}

std::int32_t SecondsSinceMidnight(Toolkit& tk) {
  TickClock(tk);
  const ClockFields& clock = tk.Clock;
  return std::int32_t{clock.Hour} * 3600 + std::int32_t{clock.Minute} * 60 + clock.Second;
}

std::int32_t HundredthsSinceMidnight(Toolkit& tk) {
  TickClock(tk);
  tk.Machine.HundredthsMatter();
  const ClockFields& clock = tk.Clock;
  return std::int32_t{clock.Hour} * platform::kHundredthsPerHour +
         std::int32_t{clock.Minute} * platform::kHundredthsPerMinute +
         std::int32_t{clock.Second} * platform::kHundredthsPerSecond + clock.Hundredths;
}

}  // namespace ui
