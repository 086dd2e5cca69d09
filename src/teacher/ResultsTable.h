// The frame of the teacher's table of results, the same on the screen and on
// the printer: four columns (class, name, grade, exercise) ruled with the box
// characters of code page 437. The printed table is one column narrower, in
// its names.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace teacher {

struct TableColumns {
  // The cells between two bars, column by column.
  std::array<int, 4> Widths;

  // The place, from 1, of the bar before column `column` (0 to 3), or of the
  // right-hand bar for 4.
  constexpr int BarBefore(int column) const {
    int place = 1;
    for (int i = 0; i < column; ++i) place += Widths[static_cast<std::size_t>(i)] + 1;
    return place;
  }
  constexpr int Width() const { return BarBefore(4); }
};

inline constexpr TableColumns kScreenTable{{8, 51, 6, 10}};
inline constexpr TableColumns kPrintedTable{{8, 50, 6, 10}};

enum class TableLine { Top, Title, Rule, Bottom };

// One of the lines around the entries, in code page 437.
std::string TableLineText(const TableColumns& columns, TableLine line);

// A column's cells: one space, then `text`, padded with spaces to `width`.
std::string TableCell(std::string_view text, int width);

// The bar between two columns, and the bar at either end.
std::string_view InnerBar();
std::string_view OuterBar();

}  // namespace teacher
