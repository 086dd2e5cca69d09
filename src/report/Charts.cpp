/*
 * Builds each chart as one string of SVG, with the plot inside four fixed margins. BarChart and
 * TimeChart both begin with the title and the value axis, then draw over the grid, since what
 * comes later in SVG lies on top. SVG's y grows downwards, so heights are subtracted from the
 * plot's bottom. Titles and labels are escaped here, and callers pass them as plain text.
 */
#include "report/Charts.h"

#include <algorithm>
#include <cmath>

#include "report/Html.h"

namespace report {

namespace {

// Okabe and Ito's blue, seen by every common kind of colour vision.
constexpr std::string_view kInk = "#0072B2";
constexpr std::string_view kAxis = "#555555";
constexpr std::string_view kGrid = "#dddddd";

constexpr int kLeft = 44;  // room for the axis' labels
constexpr int kRight = 8;
constexpr int kTop = 8;
constexpr int kBottom = 22;

std::string Open(std::string_view title, ChartSize size) {
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" role=\"img\" width=\"" +
         std::to_string(size.Width) + "\" height=\"" + std::to_string(size.Height) +
         "\" viewBox=\"0 0 " + std::to_string(size.Width) + " " + std::to_string(size.Height) +
         "\"><title>" + Escaped(title) + "</title>";
}

std::string Text(double x, double y, std::string_view anchor, std::string_view text) {
  return "<text x=\"" + Coordinate(x) + "\" y=\"" + Coordinate(y) + "\" text-anchor=\"" +
         std::string(anchor) + "\" font-size=\"10\" fill=\"" + std::string(kAxis) + "\">" +
         Escaped(text) + "</text>";
}

// The value axis: a grid line and its label at both ends and halfway.
std::string ValueAxis(double min, double max, std::string_view unit, ChartSize size) {
  std::string svg;
  const double bottom = size.Height - kBottom;
  // At the default height of 180 the lines fall at y = 158, 83 and 8.
  for (const double share : {0.0, 0.5, 1.0}) {
    const double y = bottom - share * (bottom - kTop);
    svg += "<line x1=\"" + std::to_string(kLeft) + "\" x2=\"" +
           std::to_string(size.Width - kRight) + "\" y1=\"" + Coordinate(y) + "\" y2=\"" +
           Coordinate(y) + "\" stroke=\"" + std::string(kGrid) + "\"/>";
    // Labels are whole numbers, so an axis reads exactly when its middle is whole too: 0 to 30
    // gives 0, 15 and 30.
    std::string label = FrenchNumber(min + share * (max - min), 0);
    if (!unit.empty()) label += " " + std::string(unit);
    svg += Text(kLeft - 4, y + 3, "end", label);
  }
  return svg;
}

double Clamped(double value, double min, double max) {
  return std::clamp(value, min, max);
}

// The days from `first` to `last` that the time axis marks, `most` at most:
// every day or every other day, the Mondays of every week or of every other
// week, or the first days of every 1, 2, 3, 6 or 12 months.
std::vector<int> TickDays(int first, int last, int most) {
  std::vector<int> ticks;
  for (const int step : {1, 2, 7, 14}) {
    // Weekly steps start from the first Monday that is not before `first`; the Monday of its own
    // week may lie outside the chart.
    int day = step < 7 ? first : DayNumber(MondayOf(DayOfNumber(first)));
    if (day < first) day += 7;
    // Takes the first step that is sparse enough: with `first` a Monday, `last` 21 days later and
    // 6 ticks allowed, steps of 1 and 2 days would give 22 and 11, and step 7 gives 4.
    if ((last - day) / step + 1 > most) continue;
    for (; day <= last; day += step) ticks.push_back(day);
    if (ticks.empty()) ticks.push_back(first);  // no Monday in a short span
    return ticks;
  }
  const Date start = DayOfNumber(first);
  const Date end = DayOfNumber(last);
  const int months = (end.Year - start.Year) * 12 + end.Month - start.Month;
  for (const int step : {1, 2, 3, 6, 12}) {
    // Twelve months is the last resort, taken whatever its count.
    if (months / step + 1 > most && step < 12) continue;
    // The first of the starting month lies before `first` unless the span starts on it, so the
    // count then begins with the next month.
    for (int month = start.Day == 1 ? 0 : 1; month <= months; month += step) {
      // Months counted from 0, so that the division carries the year: from November, 3 months on,
      // 10 + 3 = 13 gives February of the next year.
      const int index = start.Month - 1 + month;
      ticks.push_back(DayNumber({start.Year + index / 12, index % 12 + 1, 1}));
    }
    break;
  }
  // A span from the 2nd to the 31st of one month holds no first of a month.
  if (ticks.empty()) ticks.push_back(first);
  return ticks;
}

}  // namespace

std::string BarChart(const std::vector<ChartPoint>& points, std::string_view title, double max,
                     ChartSize size) {
  // A highest count of 5 gives an axis to 6 with 3 at its middle; 0 gives 2, which also keeps the
  // division by `max` below valid.
  max = std::max(2.0, 2 * std::ceil(max / 2));  // whole numbers at the axis' middle too
  std::string svg = Open(title, size) + ValueAxis(0, max, "", size);
  const double plot_width = size.Width - kLeft - kRight;
  const double bottom = size.Height - kBottom;
  // At least one slot, so that an empty list does not divide by zero.
  const double slot = plot_width / std::max<std::size_t>(points.size(), 1);
  for (std::size_t i = 0; i < points.size(); ++i) {
    const double height = Clamped(points[i].Value, 0, max) / max * (bottom - kTop);
    const double x = kLeft + i * slot;
    // The bar takes the middle 70 % of its slot, leaving 15 % free on each side.
    svg += "<rect x=\"" + Coordinate(x + slot * 0.15) + "\" y=\"" + Coordinate(bottom - height) +
           "\" width=\"" + Coordinate(slot * 0.7) + "\" height=\"" + Coordinate(height) +
           "\" fill=\"" + std::string(kInk) + "\"/>";
    svg += Text(x + slot / 2, size.Height - 8, "middle", points[i].Label);
  }
  return svg + "</svg>";
}

std::string TimeChart(std::vector<DatedPoint> points, std::string_view title, double min,
                      double max, std::string_view unit, ChartSize size) {
  // y_of divides by the axis' length, which must not be zero.
  if (max <= min) max = min + 1;
  // Stable, so that several points of one day keep the order they were given in. The first and
  // last day are then read from the two ends of the list.
  std::stable_sort(points.begin(), points.end(),
                   [](const DatedPoint& a, const DatedPoint& b) { return a.Day < b.Day; });
  std::string svg = Open(title, size) + ValueAxis(min, max, unit, size);
  if (points.empty()) return svg + "</svg>";
  const double plot_width = size.Width - kLeft - kRight;
  const double bottom = size.Height - kBottom;
  const int first = DayNumber(points.front().Day);
  const int span = DayNumber(points.back().Day) - first;
  const auto x_of = [&](int day) {
    // Points all on one day stand in the middle, where the division by the span would be by zero.
    return span == 0 ? kLeft + plot_width / 2 : kLeft + plot_width * (day - first) / span;
  };
  const auto y_of = [&](double value) {
    return bottom - (Clamped(value, min, max) - min) / (max - min) * (bottom - kTop);
  };
  // About one tick for every 70 units of width, so that the dates do not run into each other: 6 at
  // a width of 480, 2 at 200.
  for (const int day : TickDays(first, first + span, std::max(2, size.Width / 70))) {
    const double x = x_of(day);
    svg += "<line x1=\"" + Coordinate(x) + "\" x2=\"" + Coordinate(x) + "\" y1=\"" +
           Coordinate(bottom) + "\" y2=\"" + Coordinate(bottom + 3) + "\" stroke=\"" +
           std::string(kAxis) + "\"/>";
    // A label near either edge is anchored so that it extends inwards and is not cut off.
    const std::string_view anchor = x < kLeft + 14                 ? "start"
                                    : x > size.Width - kRight - 14 ? "end"
                                                                   : "middle";
    svg += Text(x, size.Height - 8, anchor, FrenchDate(DayOfNumber(day), false));
  }
  std::string line;
  std::string marks;
  for (const DatedPoint& point : points) {
    const std::string x = Coordinate(x_of(DayNumber(point.Day)));
    const std::string y = Coordinate(y_of(point.Value));
    if (!line.empty()) line += ' ';
    line.append(x).append(",").append(y);
    marks.append("<circle cx=\"").append(x).append("\" cy=\"").append(y);
    marks.append("\" r=\"2.5\" fill=\"").append(kInk).append("\"/>");
  }
  if (points.size() > 1) {
    svg += "<polyline fill=\"none\" stroke=\"" + std::string(kInk) +
           "\" stroke-width=\"1.5\" points=\"" + line + "\"/>";
  }
  // The marks come after the line, to lie over it; a single point has its mark alone.
  return svg + marks + "</svg>";
}

}  // namespace report
