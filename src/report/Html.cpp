/*
 * Turns text and figures into the strings the report's HTML and SVG are made of, and computes
 * medians. The functions keep no state. Numbers meant for readers take a decimal comma and drawing
 * coordinates a point, so the two formatters are not interchangeable.
 */
#include "report/Html.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace report {

// Each character of the source is looked at once, so the ampersands added here are not escaped
// again. Bytes of multi-byte UTF-8 characters pass through unchanged.
std::string Escaped(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '&': escaped += "&amp;"; break;
      case '<': escaped += "&lt;"; break;
      case '>': escaped += "&gt;"; break;
      case '"': escaped += "&quot;"; break;
      case '\'': escaped += "&#39;"; break;
      default: escaped += c;
    }
  }
  return escaped;
}

std::string FrenchNumber(double value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  double rounded = std::round(value * scale) / scale;  // halves away from zero
  if (rounded == 0) rounded = 0;                       // never "-0"
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, rounded);
  std::string french(text);
  std::replace(french.begin(), french.end(), '.', ',');
  return french;
}

// to_chars ignores the locale, so the separator is always the point that SVG needs.
std::string Coordinate(double value) {
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 1).ptr;
  return std::string(text, end);
}

std::string Percent(double value, int decimals, bool already_percent) {
  return FrenchNumber(already_percent ? value : value * 100, decimals) + "\u00a0%";
}

std::string CharacterLabel(std::string_view character) {
  if (character == " ") return "espace";
  return Escaped(character);
}

// Takes its own copy, because nth_element reorders the values.
double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  const std::size_t middle = values.size() / 2;
  std::nth_element(values.begin(), values.begin() + middle, values.end());
  if (values.size() % 2 == 1) return values[middle];
  const double upper = values[middle];
  // nth_element has left nothing greater than the upper middle before it, so the largest of that
  // part is the lower middle. For 4, 1, 3, 2 the upper is 3, the lower 2 and the median 2.5.
  const double lower = *std::max_element(values.begin(), values.begin() + middle);
  return (lower + upper) / 2;
}

}  // namespace report
