// The report's charts, as inline SVG that any browser shows and prints
// without a script. Each carries its title for screen readers; the figures
// themselves stand beside it in a table. The colours are of a palette that
// readers with any common colour blindness tell apart, and no chart relies
// on colour alone.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "report/Selection.h"

namespace report {

struct ChartPoint {
  std::string Label;  // UTF-8, shown under the axis
  double Value = 0;
};

struct ChartSize {
  int Width = 480;
  int Height = 180;
};

// Bars of counts, the axis from 0 to `max` made even; every label shown.
std::string BarChart(const std::vector<ChartPoint>& points, std::string_view title, double max,
                     ChartSize size = {});

struct DatedPoint {
  Date Day;
  double Value = 0;
};

// A line through the points in the order of their days, each marked where
// its day falls on a time axis of dated ticks ("25/12"): days, weeks or
// months, as the span asks. The value axis goes from `min` to `max`, its
// ends and its middle labelled with `unit`.
std::string TimeChart(std::vector<DatedPoint> points, std::string_view title, double min,
                      double max, std::string_view unit, ChartSize size = {});

}  // namespace report
