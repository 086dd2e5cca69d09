/*
 * Adds up character counts by key and draws the keyboard as an SVG string. FiguresOf gives each
 * awaited character to the key that types it, or to a separate list when none does; KeyboardChart
 * then draws the keys in the order of KeysOf, coloured through ErrorScale, and puts the legend
 * below. The figures are matched to the keys by index, so both calls need the same layout.
 */
#include "report/KeyboardChart.h"

#include <algorithm>

#include "report/Html.h"

namespace report {

namespace {

constexpr double kUnit = 38;  // a key's width and height, gap included
constexpr double kGap = 3;
constexpr double kMargin = 2;
constexpr double kLegendLine = 18;
constexpr double kLegendHeight = 26 + kLegendLine;

const ErrorStep& StepOf(double rate) {
  const std::vector<ErrorStep>& scale = ErrorScale();
  std::size_t step = 0;
  while (step + 1 < scale.size() && rate >= scale[step + 1].From) ++step;
  return scale[step];
}

std::string KeyText(double x, double y, double size, std::string_view fill, std::string_view anchor,
                    std::string_view text) {
  return "<text x=\"" + Coordinate(x) + "\" y=\"" + Coordinate(y) + "\" font-size=\"" +
         Coordinate(size) + "\" fill=\"" + std::string(fill) + "\" text-anchor=\"" +
         std::string(anchor) + "\">" + Escaped(text) + "</text>";
}

std::string Key(const KeyCap& key, const KeyCounts& counts) {
  // A key one unit wide at column 2, row 1 has its corner at x = 2 + 2 * 38 = 78 and y = 40, and
  // measures 35 by 35, which leaves 3 before the next key.
  const double x = kMargin + key.Column * kUnit;
  const double y = kMargin + key.Row * kUnit;
  const double width = key.Width * kUnit - kGap;
  const double height = kUnit - kGap;
  const bool awaited = counts.Awaited() > 0;
  const ErrorStep& step = StepOf(counts.ErrorRate());
  // A key never awaited ignores the step found above, so that it does not look like a key typed
  // without errors.
  const std::string_view fill = awaited ? step.Fill : "#ffffff";
  const std::string_view ink = awaited && step.WhiteInk ? "#ffffff" : "#000000";
  std::string svg = "<rect x=\"" + Coordinate(x) + "\" y=\"" + Coordinate(y) + "\" width=\"" +
                    Coordinate(width) + "\" height=\"" + Coordinate(height) +
                    "\" rx=\"3\" fill=\"" + std::string(fill) +
                    "\" stroke=\"#333333\" stroke-width=\"0.8\"/>";
  // A letter shows its capital alone, as on the key itself.
  const bool letter = key.Base.size() == 1 && key.Base[0] >= 'a' && key.Base[0] <= 'z';
  // Only a one-byte a to z counts as a letter; a key whose base is é, two bytes in UTF-8, shows
  // both its characters.
  if (key.Base == " ") {
    svg += KeyText(x + width / 2, y + 14, 10, ink, "middle", "espace");
  } else if (letter) {
    svg += KeyText(x + 5, y + 15, 13, ink, "start", key.Shifted);
  } else {
    svg += KeyText(x + 5, y + 12, 10, ink, "start", key.Shifted);
    svg += KeyText(x + 5, y + 25, 11, ink, "start", key.Base);
  }
  if (awaited)
    svg += KeyText(x + width - 3, y + height - 4, 8, ink, "end", Percent(counts.ErrorRate(), 0));
  return svg;
}

std::string LegendEntry(double x, double y, std::string_view fill, std::string_view label) {
  return "<rect x=\"" + Coordinate(x) + "\" y=\"" + Coordinate(y) +
         "\" width=\"14\" height=\"14\" fill=\"" + std::string(fill) +
         "\" stroke=\"#333333\" stroke-width=\"0.8\"/>" +
         KeyText(x + 18, y + 11, 10, "#000000", "start", label);
}

// The steps of the scale, and under them the white of the keys never awaited.
std::string Legend(double y) {
  std::string svg;
  double x = kMargin;
  for (const ErrorStep& step : ErrorScale()) {
    svg += LegendEntry(x, y, step.Fill, step.Label);
    x += 92;
  }
  return svg + LegendEntry(kMargin, y + kLegendLine, "#ffffff", "touche jamais attendue");
}

}  // namespace

// Viridis in five steps: its lightness falls steadily from the first to the
// last, whatever the reader's colour vision, and it prints in grey in order.
const std::vector<ErrorStep>& ErrorScale() {
  static const std::vector<ErrorStep> scale = {
      {0.00, "#fde725", "moins de 2 %", false}, {0.02, "#5ec962", "2 à 5 %", false},
      {0.05, "#21918c", "5 à 10 %", true},      {0.10, "#3b528b", "10 à 20 %", true},
      {0.20, "#440154", "20 % et plus", true},
  };
  return scale;
}

KeyboardFigures FiguresOf(Layout layout, const CharacterTally& tally, const CharacterNames& names) {
  KeyboardFigures figures;
  figures.ByKey.resize(KeysOf(layout).size());
  for (std::uint32_t id = 0; id < tally.Size(); ++id) {
    const KeyCounts counts = tally.Of(id);
    if (counts.Awaited() == 0) continue;
    if (const auto key = KeyTyping(layout, names.Name(id))) {
      // Counts are summed, not rates averaged: 1 error in 10 for one character and 0 in 90 for
      // another give their key 1 %, not 5 %.
      figures.ByKey[*key].Right += counts.Right;
      figures.ByKey[*key].Wrong += counts.Wrong;
    } else {
      figures.OffKeyboard.push_back({names.Name(id), counts});
    }
  }
  return figures;
}

std::string KeyboardChart(Layout layout, const KeyboardFigures& figures, std::string_view title) {
  const std::vector<KeyCap>& keys = KeysOf(layout);
  double width = 0;
  int rows = 0;
  for (const KeyCap& key : keys) {
    width = std::max(width, (key.Column + key.Width) * kUnit);
    rows = std::max(rows, key.Row + 1);
  }
  const double height = rows * kUnit + kLegendHeight;
  const std::string w = Coordinate(width + 2 * kMargin);
  const std::string h = Coordinate(height + 2 * kMargin);
  std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" role=\"img\" width=\"" + w +
                    "\" height=\"" + h + "\" viewBox=\"0 0 " + w + " " + h + "\"><title>" +
                    Escaped(title) + "</title>";
  for (std::size_t i = 0; i < keys.size(); ++i) svg += Key(keys[i], figures.ByKey[i]);
  // With five rows the keys' area ends at 2 + 190 = 192, the legend starts at 198 and the square
  // of its second line ends at 198 + 18 + 14 = 230, within the total height of 190 + 44 + 4 = 238.
  return svg + Legend(kMargin + rows * kUnit + 6) + "</svg>";
}

}  // namespace report
