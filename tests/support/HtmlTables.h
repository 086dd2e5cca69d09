// The tables of an HTML page as a reader sees them: rows of cell texts,
// tags left out and the page's entities read, so that a test looks for the
// figures of a table rather than for the markup that holds them.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace palimex::testing {

namespace html_detail {

// The text of `markup`: tags dropped, the entities that the report writes
// read back.
inline std::string TextOf(std::string_view markup) {
  std::string text;
  bool in_tag = false;
  for (const char ch : markup) {
    if (ch == '<') in_tag = true;
    if (!in_tag) text += ch;
    if (ch == '>') in_tag = false;
  }
  for (const auto& [entity, ch] :
       {std::pair{"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&#39;", "'"}, {"&amp;", "&"}}) {
    for (std::size_t at = text.find(entity); at != std::string::npos; at = text.find(entity, at))
      text.replace(at, std::string_view(entity).size(), ch);
  }
  return text;
}

}  // namespace html_detail

// Every row of every table, each the texts of its cells (th and td).
inline std::vector<std::vector<std::string>> TableRows(std::string_view html) {
  std::vector<std::vector<std::string>> rows;
  for (std::size_t row = html.find("<tr"); row != std::string_view::npos;
       row = html.find("<tr", row + 3)) {
    const std::size_t end = html.find("</tr>", row);
    const std::string_view markup = html.substr(row, end - row);
    std::vector<std::string>& cells = rows.emplace_back();
    for (std::size_t cell = markup.find("<t", 3); cell != std::string_view::npos;
         cell = markup.find("<t", cell + 2)) {
      const std::size_t open_end = markup.find('>', cell) + 1;
      const std::size_t close = markup.find("</t", open_end);
      cells.push_back(html_detail::TextOf(markup.substr(open_end, close - open_end)));
    }
  }
  return rows;
}

// True when a row of the page's tables holds `cells`, one after the other.
inline bool HasTableRow(std::string_view html, const std::vector<std::string>& cells) {
  for (const std::vector<std::string>& row : TableRows(html)) {
    for (std::size_t first = 0; first + cells.size() <= row.size(); ++first) {
      if (std::equal(cells.begin(), cells.end(), row.begin() + static_cast<std::ptrdiff_t>(first)))
        return true;
    }
  }
  return false;
}

}  // namespace palimex::testing
