// The statistics box of a training: success rate and speed as numbers and as
// markers on two gauges, and the live fields of time, keystrokes and errors.
#include "exercise/Statistics.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "platform/machine/Cp437.h"
#include "program/Program.h"
#include "ui/Numbers.h"
#include "ui/Screen.h"

namespace exercise {

using namespace platform::literals;
using namespace ui::colour;

namespace {

// The panel's frame and its rows: the success rate and the speed, each with
// its gauge and the gauge's scale on the row below, then the live fields.
constexpr ui::Rect kFrame{3, 12, 76, 22};
constexpr int kLabelColumn = 5;
constexpr int kGaugeColumn = 15;
constexpr int kGaugeZone = 15;  // three zones of 15 cells
// Offset of the gauge's last cell, 3 * 15 - 1. Counted from column 15 it falls on column 59, just
// left of the numbers at column 60.
constexpr int kLastMarker = 44;
constexpr int kSuccessRow = 14;
constexpr int kSpeedRow = 17;
constexpr int kLiveRow = 20;
constexpr int kTimeColumn = 12;
constexpr int kKeystrokesLabelColumn = 31;
constexpr int kKeystrokesColumn = 40;
constexpr int kErrorsLabelColumn = 59;
constexpr int kErrorsColumn = 68;
constexpr int kRateColumn = 60;
constexpr auto kMarker = "█"_cp;

// Paints the three zones as blanks, so only their background colours show. This also wipes the
// marker of the previous drawing, so it has to come before a new marker is written.
void DrawGauge(ui::Toolkit& tk, int row) {
  const ui::colour::Colour zones[] = {kBrown, kMagenta, kGreen};
  for (int zone = 0; zone < 3; ++zone) {
    ui::SetColours(tk, kBlack, zones[zone]);
    ui::WriteAt(tk, kGaugeColumn + zone * kGaugeZone, row, std::string(kGaugeZone, ' '));
  }
}

}  // namespace

// With no key judged yet the rate is a full 100, which also avoids dividing by zero. The
// multiplication is done in integers and only the division in floating point: 200 keystrokes with
// 3 errors give 19700 / 200 = 98.5.
double SuccessRateOf(std::int32_t keystrokes, std::int32_t errors) {
  if (keystrokes <= 0) return 100;
  return static_cast<double>((keystrokes - errors) * 100) / keystrokes;
}

// Words in no counted time have no measurable speed: 0 until the first whole
// second has been counted.
double WordsPerMinuteOf(std::int32_t words, std::int32_t seconds) {
  if (words == 0 || seconds <= 0) return 0;
  return static_cast<double>(words) / seconds * 60;
}

std::string FormatCountedTime(std::int32_t seconds) {
  char text[24];
  std::snprintf(text, sizeof text, "%2d:%02d", seconds / 60, seconds % 60);
  return text;
}

// Nine cells per percent above 95; lower rates stay on the first cell. A rate of 98.5 gives 3.5 *
// 9 = 31.5, rounded to 32, while 100 would give 45, one past the gauge, hence the cap at 44.
int SuccessMarker(double success_rate) {
  const double x = std::max(success_rate - 95, 0.0);
  return std::min(ui::RoundHalfAway(x * 9), kLastMarker);
}

// Spreads 10 to 30 words a minute over the gauge: 18 gives 8 * 2.25 = 18. From 30 on the product
// is 45, which the cap brings back to the last cell.
int SpeedMarker(double words_per_minute) {
  const double x = std::clamp(words_per_minute - 10, 0.0, 20.0);
  return std::min(ui::RoundHalfAway(x * 2.25), kLastMarker);
}

void DrawStatisticsFrame(ui::Toolkit& tk) {
  ui::DrawFrame(tk, kFrame, "Statistiques");
  ui::SetColours(tk, kBlack, kLightGrey);
  ui::WriteAt(tk, kLabelColumn, kSuccessRow, "Réussite:"_cp);
  ui::WriteAt(tk, kLabelColumn, kSpeedRow, "Vitesse:");
  ui::WriteAt(tk, kLabelColumn, kLiveRow, "Temps:");
  ui::WriteAt(tk, kKeystrokesLabelColumn, kLiveRow, "Frappes:");
  ui::WriteAt(tk, kErrorsLabelColumn, kLiveRow, "Erreurs:");
}

// Recomputes and stores both results from the running counts, then redraws all but the frame, the
// labels and the time, which RefreshLiveFields writes.
void DrawStatistics(ui::Toolkit& tk, TrainingState& training) {
  ui::HidePointer(tk);
  ui::HideCursor(tk);
  DrawGauge(tk, kSuccessRow);
  DrawGauge(tk, kSpeedRow);
  ui::SetColours(tk, kWhite, kLightGrey);
  ui::WriteAt(tk, kGaugeColumn, kSuccessRow + 1, "95-");
  ui::WriteAt(tk, 57, kSuccessRow + 1, "100");
  ui::WriteAt(tk, kGaugeColumn, kSpeedRow + 1, "10-");
  ui::WriteAt(tk, 37, kSpeedRow + 1, "20");
  ui::WriteAt(tk, 57, kSpeedRow + 1, "30+");

  training.SuccessRate = SuccessRateOf(training.Keystrokes, training.Errors);
  // The first drawing comes before StartSeconds is set; Words is still 0 then, so the speed is 0
  // whatever the clock says.
  training.WordsPerMinute = WordsPerMinuteOf(training.Words, CountedSeconds(tk, training));
  ui::SetColours(tk, kBlack, kLightGrey);
  ui::WriteAt(tk, kKeystrokesColumn, kLiveRow, std::to_string(training.Keystrokes));
  ui::WriteAt(tk, kErrorsColumn, kLiveRow, std::to_string(training.Errors));
  ui::WriteAt(tk, kRateColumn, kSuccessRow, ui::FormatTwoDecimals(training.SuccessRate, 7) + " %");
  ui::WriteAt(tk, kRateColumn, kSpeedRow,
              ui::FormatTwoDecimals(training.WordsPerMinute, 7) + " mots/min");

  // Only the text colour changes here: the marker is a full block, which hides the background of
  // its cell.
  tk.Machine.TextColor(tk.AdapterClass == ui::AdapterClass::CGA ? kWhite : kLightMagenta);
  ui::WriteAt(tk, kGaugeColumn + SuccessMarker(training.SuccessRate), kSuccessRow, kMarker);
  ui::WriteAt(tk, kGaugeColumn + SpeedMarker(training.WordsPerMinute), kSpeedRow, kMarker);
  ui::ShowCursor(tk);
  ui::ShowPointer(tk);
}

// Runs on every pass of the wait for a letter, so it writes only when a value has changed. It
// takes Elapsed as the caller left it and writes in the colours the caller has set.
void RefreshLiveFields(ui::Toolkit& tk, TrainingState& training) {
  // LiveFieldsShown forces the first writing: the Shown values start at 0, so a training at 0
  // seconds with no keys would otherwise look already drawn.
  if (training.LiveFieldsShown && training.Elapsed == training.ShownElapsed &&
      training.Keystrokes == training.ShownKeystrokes && training.Errors == training.ShownErrors) {
    return;
  }
  tk.MouseState.Update(tk.Machine);
  if (tk.MouseState.Y == kLiveRow) ui::HidePointer(tk);
  ui::HideCursor(tk);
  ui::WriteAt(tk, kTimeColumn, kLiveRow, FormatCountedTime(training.Elapsed));
  ui::WriteAt(tk, kKeystrokesColumn, kLiveRow, std::to_string(training.Keystrokes));
  ui::WriteAt(tk, kErrorsColumn, kLiveRow, std::to_string(training.Errors));
  ui::ShowCursor(tk);
  ui::ShowPointer(tk);
  training.LiveFieldsShown = true;
  training.ShownElapsed = training.Elapsed;
  training.ShownKeystrokes = training.Keystrokes;
  training.ShownErrors = training.Errors;
}

}  // namespace exercise
