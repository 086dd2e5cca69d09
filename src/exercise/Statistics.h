// The statistics panel of a training: success rate and speed as numbers and
// as markers on two gauges, and the live fields of time, keystrokes and errors.
#pragma once

#include <cstdint>
#include <string>

#include "exercise/Training.h"

namespace exercise {

double SuccessRateOf(std::int32_t keystrokes, std::int32_t errors);
double WordsPerMinuteOf(std::int32_t words, std::int32_t seconds);
// Minutes right-aligned in 2 characters (more past 99), a colon, 2 digits.
std::string FormatCountedTime(std::int32_t seconds);
int SuccessMarker(double success_rate);  // 0 to 44 along the gauge
int SpeedMarker(double words_per_minute);
// The panel's frame and the labels of its fields.
void DrawStatisticsFrame(ui::Toolkit& tk);
void DrawStatistics(ui::Toolkit& tk, TrainingState& training);
void RefreshLiveFields(ui::Toolkit& tk, TrainingState& training);

}  // namespace exercise
