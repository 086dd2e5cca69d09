// The painter's sequences played onto a grid of cells, for a console that
// takes cells rather than sequences: the Windows console's API, which every
// console of Windows (and Wine's) draws alike. It knows what the painter
// writes and nothing more: the cursor's moves (CUP, CUF), the erase of the
// screen, the pen's colours (the 16 colours, the 256 and the 24-bit ones,
// each brought to the nearest of the VGA's 16), the cursor shown or hidden,
// the alternate screen, text in UTF-8, and line ends.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform::terminal {

struct ModelCell {
  char32_t Char = U' ';
  // The VGA's colour indices, as the console's attributes hold them:
  // foreground in bits 0 to 3, background in bits 4 to 7.
  std::uint8_t Attr = 0x07;
  friend bool operator==(const ModelCell&, const ModelCell&) = default;
};

class ScreenModel {
 public:
  ScreenModel(int columns, int rows);

  void Feed(std::string_view bytes);

  int Columns() const { return columns_; }
  int Rows() const { return rows_; }
  // Counted from 1, as the sequences count.
  const ModelCell& At(int column, int row) const;
  int CursorColumn() const { return column_; }
  int CursorRow() const { return row_; }
  bool CursorVisible() const { return cursor_visible_; }
  bool AlternateScreen() const { return alternate_; }

 private:
  void Sequence(std::string_view params, char final);
  void Pen(std::string_view params);
  void Put(char32_t ch);
  std::size_t IndexOf(int column, int row) const;

  int columns_;
  int rows_;
  std::vector<ModelCell> cells_;
  int column_ = 1;
  int row_ = 1;
  std::uint8_t pen_ = 0x07;
  bool cursor_visible_ = true;
  bool alternate_ = false;
  std::string pending_;  // an unfinished sequence or UTF-8 character
};

}  // namespace platform::terminal
