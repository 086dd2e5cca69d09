// The font every class report carries, so that it reads and prints the same
// on every computer: DejaVu Sans, regular and bold, cut to the characters a
// report can show, as WOFF2 in base64 (made by tools/make_report_font.py).
#pragma once

#include <array>
#include <string_view>

namespace report {

inline constexpr std::string_view kReportFontFamily = "DejaVu Sans";

struct ReportFace {
  int Weight;
  std::string_view Woff2Base64;
};

extern const std::array<ReportFace, 2> kReportFontFaces;
// The characters the faces hold, as a CSS unicode-range.
extern const std::string_view kReportFontRange;

}  // namespace report
