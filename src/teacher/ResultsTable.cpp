/*
 * Builds the table's text from one set of box characters and the column widths it is given, so
 * that the screen and the printer share a single frame. A ruled line is made whole by
 * TableLineText; lines of entries are put together by the callers from the cells and the two bars.
 */
#include "teacher/ResultsTable.h"

#include "platform/machine/Cp437.h"
#include "results/ResultRecord.h"

namespace teacher {

using namespace platform::literals;

namespace {

// The bars of one line: left end, fill, join between columns, right end.
struct Bars {
  char Left;
  char Fill;
  char Join;
  char Right;
};

// By TableLine: the top, the titles' line, the rule under it, the bottom.
constexpr std::array<Bars, 4> kBars = {{
    {"╔"_cp.Bytes[0], "═"_cp.Bytes[0], "╤"_cp.Bytes[0], "╗"_cp.Bytes[0]},
    {"║"_cp.Bytes[0], ' ', "│"_cp.Bytes[0], "║"_cp.Bytes[0]},
    {"╟"_cp.Bytes[0], "─"_cp.Bytes[0], "┼"_cp.Bytes[0], "╢"_cp.Bytes[0]},
    {"╚"_cp.Bytes[0], "═"_cp.Bytes[0], "╧"_cp.Bytes[0], "╝"_cp.Bytes[0]},
}};

}  // namespace

// The view points into the constant table, so it stays valid, but it is one character long with no
// zero after it.
std::string_view InnerBar() {
  return std::string_view(&kBars[1].Join, 1);
}
std::string_view OuterBar() {
  return std::string_view(&kBars[1].Left, 1);
}

// Pads but does not cut: "abc" in 6 cells gives " abc  ", while a text longer than width - 1
// pushes the following bars to the right.
std::string TableCell(std::string_view text, int width) {
  std::string cell = " ";
  cell += text;
  if (cell.size() < static_cast<std::size_t>(width))
    cell.append(static_cast<std::size_t>(width) - cell.size(), ' ');
  return cell;
}

std::string TableLineText(const TableColumns& columns, TableLine line) {
  // The enumerator is the index, so TableLine and kBars must keep the same order.
  const Bars& bars = kBars[static_cast<std::size_t>(line)];
  std::string text(1, bars.Left);
  for (std::size_t column = 0; column < columns.Widths.size(); ++column) {
    if (column > 0) text += bars.Join;
    const int width = columns.Widths[column];
    if (line == TableLine::Title)
      text += TableCell(results::kResultColumnTitles[column], width);
    else
      text.append(static_cast<std::size_t>(width), bars.Fill);
  }
  text += bars.Right;
  return text;
}

}  // namespace teacher
