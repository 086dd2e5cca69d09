// The report's charts of time: each point where its day falls, the ticks
// dated by days, weeks or months as the span asks.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "report/Charts.h"

namespace report {
namespace {

std::vector<double> Numbers(const std::string& svg, const std::string& attribute) {
  std::vector<double> found;
  const std::regex pattern(attribute + "=\"([0-9.]+)\"");
  for (std::sregex_iterator it(svg.begin(), svg.end(), pattern), end; it != end; ++it)
    found.push_back(std::stod((*it)[1]));
  return found;
}

std::vector<std::string> TickLabels(const std::string& svg) {
  std::vector<std::string> labels;
  const std::regex pattern(">([0-9]{2}/[0-9]{2})</text>");
  for (std::sregex_iterator it(svg.begin(), svg.end(), pattern), end; it != end; ++it)
    labels.push_back((*it)[1]);
  return labels;
}

TEST(TimeChart, PlacesEachPointByItsDay) {
  // Given out of order: the line follows the days.
  const std::string svg = TimeChart({{{2026, 9, 17}, 5}, {{2026, 9, 7}, 1}, {{2026, 9, 8}, 3}},
                                    "Notes", 0, 20, "", {480, 180});
  const std::vector<double> x = Numbers(svg, "cx");
  ASSERT_EQ(x.size(), 3u);
  EXPECT_LT(x[0], x[1]);
  EXPECT_NEAR(x[1] - x[0], (x[2] - x[0]) / 10, 0.2);  // one day of ten
  const std::vector<double> y = Numbers(svg, "cy");
  EXPECT_GT(y[0], y[1]);  // 1, then 3: higher up
  EXPECT_GT(y[1], y[2]);
}

TEST(TimeChart, DatesItsTicksByTheSpan) {
  const struct {
    Date First, Last;
    std::vector<std::string> Ticks;
  } kCases[] = {
      // Days over a few days; every other day over two weeks.
      {{2026, 9, 7}, {2026, 9, 10}, {"07/09", "08/09", "09/09", "10/09"}},
      {{2026, 9, 7}, {2026, 9, 15}, {"07/09", "09/09", "11/09", "13/09", "15/09"}},
      // Mondays over two months, every other one over a term.
      {{2026, 9, 9}, {2026, 10, 20}, {"14/09", "21/09", "28/09", "05/10", "12/10", "19/10"}},
      {{2026, 9, 7}, {2026, 11, 20}, {"07/09", "21/09", "05/10", "19/10", "02/11", "16/11"}},
      // The first of each month over a school year, of every other month beyond.
      {{2026, 9, 7}, {2027, 1, 28}, {"01/10", "01/11", "01/12", "01/01"}},
      {{2026, 9, 1}, {2027, 6, 30}, {"01/09", "01/11", "01/01", "01/03", "01/05"}},
      // A single day.
      {{2026, 9, 7}, {2026, 9, 7}, {"07/09"}},
  };
  for (const auto& c : kCases) {
    const std::string svg = TimeChart({{c.First, 1}, {c.Last, 2}}, "t", 0, 2, "", {480, 180});
    EXPECT_EQ(TickLabels(svg), c.Ticks) << FrenchDate(c.First) << " to " << FrenchDate(c.Last);
  }
}

}  // namespace
}  // namespace report
