// The statistics box of a training: success rate and speed as numbers and as
// markers on two gauges, and the live fields of time, keystrokes and errors.
#include <algorithm>
#include <cstdio>
#include <string>

#include "exercise/Statistics.h"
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
constexpr int kGaugeZone = 15;   // three zones of 15 cells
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

void DrawGauge(ui::Toolkit& p, int row) {
  const ui::colour::Colour zones[] = {kBrown, kMagenta, kGreen};
  for (int zone = 0; zone < 3; ++zone) {
    ui::SetColours(p, kBlack, zones[zone]);
    ui::WriteAt(p, kGaugeColumn + zone * kGaugeZone, row, std::string(kGaugeZone, ' '));
  }
}

}  // namespace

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

int SuccessMarker(double success_rate) {
  const double x = std::max(success_rate - 95, 0.0);
  return std::min(ui::RoundHalfAway(x * 9), kLastMarker);
}

int SpeedMarker(double words_per_minute) {
  const double x = std::clamp(words_per_minute - 10, 0.0, 20.0);
  return std::min(ui::RoundHalfAway(x * 2.25), kLastMarker);
}

void DrawStatisticsFrame(ui::Toolkit& p) {
  ui::DrawFrame(p, kFrame, "Statistiques");
  ui::SetColours(p, kBlack, kLightGrey);
  ui::WriteAt(p, kLabelColumn, kSuccessRow, "Réussite:"_cp);
  ui::WriteAt(p, kLabelColumn, kSpeedRow, "Vitesse:");
  ui::WriteAt(p, kLabelColumn, kLiveRow, "Temps:");
  ui::WriteAt(p, kKeystrokesLabelColumn, kLiveRow, "Frappes:");
  ui::WriteAt(p, kErrorsLabelColumn, kLiveRow, "Erreurs:");
}

void DrawStatistics(ui::Toolkit& p, TrainingState& t) {
  ui::HidePointer(p);
  ui::HideCursor(p);
  DrawGauge(p, kSuccessRow);
  DrawGauge(p, kSpeedRow);
  ui::SetColours(p, kWhite, kLightGrey);
  ui::WriteAt(p, kGaugeColumn, kSuccessRow + 1, "95-");
  ui::WriteAt(p, 57, kSuccessRow + 1, "100");
  ui::WriteAt(p, kGaugeColumn, kSpeedRow + 1, "10-");
  ui::WriteAt(p, 37, kSpeedRow + 1, "20");
  ui::WriteAt(p, 57, kSpeedRow + 1, "30+");

  t.SuccessRate = SuccessRateOf(t.Keystrokes, t.Errors);
  t.WordsPerMinute = WordsPerMinuteOf(t.Words, CountedSeconds(p, t));
  ui::SetColours(p, kBlack, kLightGrey);
  ui::WriteAt(p, kKeystrokesColumn, kLiveRow, std::to_string(t.Keystrokes));
  ui::WriteAt(p, kErrorsColumn, kLiveRow, std::to_string(t.Errors));
  ui::WriteAt(p, kRateColumn, kSuccessRow, ui::FormatTwoDecimals(t.SuccessRate, 7) + " %");
  ui::WriteAt(p, kRateColumn, kSpeedRow, ui::FormatTwoDecimals(t.WordsPerMinute, 7) + " mots/min");

  p.Machine.TextColor(p.AdapterClass == ui::AdapterClass::CGA ? kWhite : kLightMagenta);
  ui::WriteAt(p, kGaugeColumn + SuccessMarker(t.SuccessRate), kSuccessRow, kMarker);
  ui::WriteAt(p, kGaugeColumn + SpeedMarker(t.WordsPerMinute), kSpeedRow, kMarker);
  ui::ShowCursor(p);
  ui::ShowPointer(p);
}

void RefreshLiveFields(ui::Toolkit& p, TrainingState& t) {
  if (t.LiveFieldsShown && t.Elapsed == t.ShownElapsed && t.Keystrokes == t.ShownKeystrokes &&
      t.Errors == t.ShownErrors) {
    return;
  }
  p.MouseState.Update(p.Machine);
  if (p.MouseState.Y == kLiveRow) ui::HidePointer(p);
  ui::HideCursor(p);
  ui::WriteAt(p, kTimeColumn, kLiveRow, FormatCountedTime(t.Elapsed));
  ui::WriteAt(p, kKeystrokesColumn, kLiveRow, std::to_string(t.Keystrokes));
  ui::WriteAt(p, kErrorsColumn, kLiveRow, std::to_string(t.Errors));
  ui::ShowCursor(p);
  ui::ShowPointer(p);
  t.LiveFieldsShown = true;
  t.ShownElapsed = t.Elapsed;
  t.ShownKeystrokes = t.Keystrokes;
  t.ShownErrors = t.Errors;
}

}  // namespace exercise
