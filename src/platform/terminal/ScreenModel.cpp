/*
 * Turns a stream of terminal output into a grid of character cells with VGA colour attributes.
 * Feed cuts the stream into escape sequences, line ends and UTF-8 characters; Sequence applies the
 * cursor moves, erases and modes, Pen the colours, and Put stores a character at the cursor in the
 * current pen. All of them share the cursor position and the pen, so bytes have to be fed in the
 * order they were written. Colours of any depth end as one of 16 indices.
 */
#include "platform/terminal/ScreenModel.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>

#include "platform/machine/Machine.h"
#include "platform/machine/Palette.h"

namespace platform::terminal {

namespace {

// The ANSI colours' order (red before blue) in the VGA's (blue first).
constexpr std::array<std::uint8_t, 8> kAnsiToVga = {0, 4, 2, 6, 1, 5, 3, 7};
constexpr std::array<int, 6> kCubeLevels = {0, 95, 135, 175, 215, 255};
constexpr std::uint8_t kDefaultForeground = 7;
constexpr std::uint8_t kDefaultBackground = 0;

// Picks the entry of the default palette with the smallest squared distance in RGB. The strict
// comparison lets the lower index win a tie.
std::uint8_t NearestVga(Rgb rgb) {
  std::size_t best = 0;
  int best_distance = std::numeric_limits<int>::max();
  for (std::size_t i = 0; i < kDefaultPalette.size(); ++i) {
    const Rgb vga = PaletteColour(kDefaultPalette[i]);
    const int dr = vga.R - rgb.R;
    const int dg = vga.G - rgb.G;
    const int db = vga.B - rgb.B;
    const int distance = dr * dr + dg * dg + db * db;
    if (distance < best_distance) {
      best = i;
      best_distance = distance;
    }
  }
  return static_cast<std::uint8_t>(best);
}

// One of the 256 indexed colours: the 16, the 6x6x6 cube, the grey ramp.
std::uint8_t IndexedToVga(int index) {
  if (index < 8) return kAnsiToVga[static_cast<std::size_t>(index)];
  if (index < 16)
    return static_cast<std::uint8_t>(8 + kAnsiToVga[static_cast<std::size_t>(index - 8)]);
  // The greys run from 8 (index 232) to 238 (index 255) in steps of 10.
  if (index >= 232) {
    const auto level = static_cast<std::uint8_t>(8 + 10 * (index - 232));
    return NearestVga({level, level, level});
  }
  // The cube's index is a three-digit number in base 6, red first: 196 gives 180, so steps 5, 0, 0
  // and the colour 255, 0, 0.
  const int cube = index - 16;
  const auto level = [](int step) {
    return static_cast<std::uint8_t>(kCubeLevels[static_cast<std::size_t>(step)]);
  };
  return NearestVga({level(cube / 36), level(cube / 6 % 6), level(cube % 6)});
}

// Splits at semicolons; an empty field counts as 0, so "5;" gives 5 and 0. The result holds at
// least one number, even for empty text, which lets Sequence read the first without a check.
std::vector<int> Numbers(std::string_view params) {
  std::vector<int> numbers;
  std::size_t pos = 0;
  for (;;) {
    const std::size_t end = std::min(params.find(';', pos), params.size());
    int value = 0;
    // On an empty or overflowing field from_chars leaves the value untouched, hence the 0 set
    // before.
    std::from_chars(params.data() + pos, params.data() + end, value);
    numbers.push_back(value);
    if (end >= params.size()) return numbers;
    pos = end + 1;
  }
}

// The length of a UTF-8 sequence from its first byte; 1 for a stray byte.
std::size_t Utf8Length(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

char32_t DecodeUtf8(std::string_view bytes) {
  const auto lead = static_cast<unsigned char>(bytes[0]);
  if (bytes.size() == 1) return lead < 0x80 ? lead : U'\uFFFD';
  // The shift leaves the lead byte's payload bits: for C3 A9 the mask is 1F, giving 3, and 3 << 6
  // | 29 makes E9 (é).
  char32_t ch = lead & (0x7F >> bytes.size());
  for (std::size_t i = 1; i < bytes.size(); ++i) ch = ch << 6 | (bytes[i] & 0x3F);
  return ch;
}

}  // namespace

ScreenModel::ScreenModel(int columns, int rows)
    : columns_(columns),
      rows_(rows),
      cells_(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows)) {}

// Row by row, from 1-based positions: with 80 columns, column 3 of row 2 is index 82. The range is
// not checked, so callers keep within the grid.
std::size_t ScreenModel::IndexOf(int column, int row) const {
  return static_cast<std::size_t>(row - 1) * static_cast<std::size_t>(columns_) +
         static_cast<std::size_t>(column - 1);
}

const ModelCell& ScreenModel::At(int column, int row) const {
  return cells_[IndexOf(column, row)];
}

// Input may be cut anywhere: each break below leaves the unfinished tail in pending_, where the
// next call's bytes complete it.
void ScreenModel::Feed(std::string_view bytes) {
  pending_ += bytes;
  const std::string_view s = pending_;
  std::size_t at = 0;
  while (at < s.size()) {
    const char ch = s[at];
    if (ch == '\x1b') {
      if (at + 1 >= s.size()) break;
      if (s[at + 1] != '[') {
        at += 2;  // an escape of two bytes, which the painter does not write
        continue;
      }
      std::size_t end = at + 2;
      while (end < s.size() && (s[end] < 0x40 || s[end] > 0x7E)) ++end;
      if (end >= s.size()) break;
      Sequence(s.substr(at + 2, end - at - 2), s[end]);
      at = end + 1;
    } else if (ch == '\r') {
      column_ = 1;
      ++at;
    } else if (ch == '\n') {
      // A line feed keeps the column, and on the last row it stays there without scrolling.
      row_ = std::min(rows_, row_ + 1);
      ++at;
    } else {
      const std::size_t length = Utf8Length(static_cast<unsigned char>(ch));
      if (at + length > s.size()) break;
      Put(DecodeUtf8(s.substr(at, length)));
      at += length;
    }
  }
  // Only now may pending_ change, since the loop reads it through a view.
  pending_.erase(0, at);
}

void ScreenModel::Sequence(std::string_view params, char final) {
  // Sequences with intermediates (the cursor's style, the modes' queries)
  // change nothing that cells show.
  if (!params.empty() && params.back() >= 0x20 && params.back() <= 0x2F) return;
  if (params.starts_with('?')) {
    const std::vector<int> modes = Numbers(params.substr(1));
    for (const int mode : modes) {
      if (mode == 25 && (final == 'h' || final == 'l')) cursor_visible_ = final == 'h';
      // The alternate screen is only noted; the cells are neither swapped nor cleared.
      if (mode == 1049 && (final == 'h' || final == 'l')) alternate_ = final == 'h';
    }
    return;
  }
  const std::vector<int> numbers = Numbers(params);
  const int first = numbers[0];
  switch (final) {
    case 'H':
      // Missing or zero coordinates mean 1, so a bare "H" goes home.
      row_ = std::clamp(first == 0 ? 1 : first, 1, rows_);
      column_ = std::clamp(numbers.size() > 1 && numbers[1] > 0 ? numbers[1] : 1, 1, columns_);
      break;
    case 'C': column_ = std::min(columns_, column_ + std::max(1, first)); break;
    case 'J':
      // The erase fills with the current pen and leaves the cursor where it is.
      if (first == 2) std::fill(cells_.begin(), cells_.end(), ModelCell{U' ', pen_});
      break;
    case 'm': Pen(params); break;
    default: break;
  }
}

// Starts from the present pen, so a sequence that sets one colour keeps the other. Parameters
// without a branch, such as blink, are passed over.
void ScreenModel::Pen(std::string_view params) {
  const std::vector<int> numbers = Numbers(params);
  auto foreground = static_cast<std::uint8_t>(pen_ & 0x0F);
  auto background = static_cast<std::uint8_t>(pen_ >> 4);
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    const int n = numbers[i];
    if (n == 38 || n == 48) {
      std::uint8_t colour = 0;
      if (i + 2 < numbers.size() && numbers[i + 1] == 5) {
        colour = IndexedToVga(numbers[i + 2]);
        // Skips the colour's own parameters, or the 31 of "38;5;31" would be taken for a red
        // foreground.
        i += 2;
      } else if (i + 4 < numbers.size() && numbers[i + 1] == 2) {
        colour = NearestVga({static_cast<std::uint8_t>(numbers[i + 2]),
                             static_cast<std::uint8_t>(numbers[i + 3]),
                             static_cast<std::uint8_t>(numbers[i + 4])});
        i += 4;
      }
      (n == 38 ? foreground : background) = colour;
    } else if (n == 0) {
      foreground = kDefaultForeground;
      background = kDefaultBackground;
    } else if (n >= 30 && n <= 37) {
      foreground = kAnsiToVga[static_cast<std::size_t>(n - 30)];
    } else if (n >= 90 && n <= 97) {
      foreground = static_cast<std::uint8_t>(8 + kAnsiToVga[static_cast<std::size_t>(n - 90)]);
    } else if (n >= 40 && n <= 47) {
      background = kAnsiToVga[static_cast<std::size_t>(n - 40)];
    } else if (n >= 100 && n <= 107) {
      background = static_cast<std::uint8_t>(8 + kAnsiToVga[static_cast<std::size_t>(n - 100)]);
    } else if (n == 39) {
      foreground = kDefaultForeground;
    } else if (n == 49) {
      background = kDefaultBackground;
    }
  }
  // Bright white (15) on blue (1) packs to 0x1F.
  pen_ = static_cast<std::uint8_t>(background << 4 | foreground);
}

// What goes past the last column is not shown: the painter moves the
// cursor before each cell that it writes anew.
void ScreenModel::Put(char32_t ch) {
  if (column_ > columns_) return;
  cells_[IndexOf(column_, row_)] = ModelCell{ch, pen_};
  // After the last column this stands one past the grid, and further characters are dropped until
  // the cursor moves.
  ++column_;
}

}  // namespace platform::terminal
