// palimex-make-icon OUT.svg OUT.png: the program's icon, the hare of the
// speed scale drawn large from the very glyphs that the program loads on
// VGA (its 6 by 2 cells of 8 by 16 dots), yellow on a blue tile in the PC's
// own colours. A dot is 5 pixels wide and 6 high, as a VGA's 640 by 400
// dots fill a 4:3 screen; the tile is 256 pixels square.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/machine/Palette.h"
#include "shell/CaptionForms.h"
#include "shell/CharacterSet.h"

namespace {

constexpr int kSize = 256;
constexpr int kCorner = 40;  // radius of the tile's rounded corners
// With 48 by 32 dots, the drawing can take up to 240 by 192 of the 256 pixels, which leaves a
// margin of 8 on the left and right and at least 32 above and below.
constexpr int kDotWidth = 5;
constexpr int kDotHeight = 6;
constexpr int kColumns = 6;
constexpr int kRows = 2;
constexpr int kDotsWide = kColumns * platform::kGlyphWidth;
constexpr int kDotsHigh = kRows * platform::kGlyphHeight;

// The palette registers of blue (1) and yellow (14) after a mode set.
const platform::Rgb kTile = platform::PaletteColour(0x01);
const platform::Rgb kHare = platform::PaletteColour(0x3E);

using Dots = std::array<std::array<bool, kDotsWide>, kDotsHigh>;

// Reads the caption's two rows as character codes and copies each code's glyph into one grid of 48
// by 32 dots, which Svg and Png both draw from, so that the two icons agree.
Dots HareDots() {
  const platform::GlyphSet set = shell::ProgramCharacterSet();
  const shell::TwoRowCaption hare = shell::VgaFasterCaption();
  const std::string rows[kRows] = {std::string(hare.Upper.View()), std::string(hare.Lower.View())};
  Dots dots{};
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      // The cast keeps codes above 127 from becoming negative indexes where char is signed; at()
      // throws if a caption row has fewer than 6 characters.
      const platform::Glyph& glyph = set[static_cast<std::uint8_t>(rows[row].at(column))];
      for (int line = 0; line < platform::kGlyphHeight; ++line) {
        for (int dot = 0; dot < platform::kGlyphWidth; ++dot) {
          // Bit 7 of a glyph line is its leftmost dot: 0x80 in column 2 lights dot 16 of the grid.
          dots[row * platform::kGlyphHeight + line][column * platform::kGlyphWidth + dot] =
              (glyph[line] >> (7 - dot)) & 1;
        }
      }
    }
  }
  return dots;
}

// Where the hare's dots start, so that the lit ones stand in the middle.
struct Placement {
  int Left;
  int Top;
  // First and last grid rows with a lit dot, both included; Top is the pixel at which FirstRow is
  // drawn, not row 0.
  int FirstRow;
  int LastRow;
};

// Left centres all 48 columns, lit or not, while Top centres only the lit rows: rows 4 to 27 are
// 24 * 6 = 144 pixels high, so Top is (256 - 144) / 2 = 56. With no lit dot, FirstRow is 32 and
// LastRow -1, which makes both drawings a plain tile.
Placement Place(const Dots& dots) {
  int first = kDotsHigh;
  int last = -1;
  for (int y = 0; y < kDotsHigh; ++y) {
    for (const bool lit : dots[y]) {
      if (!lit) continue;
      first = std::min(first, y);
      last = y;
    }
  }
  const int height = (last - first + 1) * kDotHeight;
  return {(kSize - kDotsWide * kDotWidth) / 2, (kSize - height) / 2, first, last};
}

std::string Hex(const platform::Rgb& colour) {
  // Room for "#rrggbb" and its ending zero, with components of at most 255.
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", colour.R, colour.G, colour.B);
  return text;
}

std::string Svg(const Dots& dots) {
  const Placement place = Place(dots);
  std::ostringstream path;
  // One rectangle for each run of lit dots in a row.
  for (int y = place.FirstRow; y <= place.LastRow; ++y) {
    for (int x = 0; x < kDotsWide;) {
      if (!dots[y][x]) {
        ++x;
        continue;
      }
      const int start = x;
      while (x < kDotsWide && dots[y][x]) ++x;
      // Goes right, down, back left and closes. Dots 3 to 6 of the first lit row give "M23 Top",
      // then h20 v6 h-20 z, as 8 + 3 * 5 = 23 and 4 * 5 = 20.
      path << "M" << place.Left + start * kDotWidth << " "
           << place.Top + (y - place.FirstRow) * kDotHeight << "h" << (x - start) * kDotWidth << "v"
           << kDotHeight << "h-" << (x - start) * kDotWidth << "z";
    }
  }
  std::ostringstream svg;
  svg << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << kSize << "\" height=\"" << kSize
      << "\" viewBox=\"0 0 " << kSize << " " << kSize << "\">\n"
      << "  <rect width=\"" << kSize << "\" height=\"" << kSize << "\" rx=\"" << kCorner
      << "\" fill=\"" << Hex(kTile) << "\"/>\n"
      << "  <path fill=\"" << Hex(kHare) << "\" d=\"" << path.str() << "\"/>\n"
      << "</svg>\n";
  return svg.str();
}

// --- PNG: an indexed image of 2 bits a pixel, stored without compression --

enum PixelIndex : std::uint8_t { kClear = 0, kTileIndex = 1, kHareIndex = 2 };

// True for the pixels of the rounded tile. Only where both distances are above zero, in the four
// corner squares, is the pixel measured against the circle: (12, 12) gives 28² + 28² = 1568,
// within 40² = 1600, but (11, 11) gives 1682 and stays clear.
bool InsideTile(int x, int y) {
  const auto outside_corner = [](int along, int across) {
    // The far side mirrors the near one: pixel 0 and pixel 255 both give 40, pixels 39 and 216
    // both give 1.
    const int dx = along < kCorner            ? kCorner - along
                   : along >= kSize - kCorner ? along - (kSize - kCorner - 1)
                                              : 0;
    const int dy = across < kCorner            ? kCorner - across
                   : across >= kSize - kCorner ? across - (kSize - kCorner - 1)
                                               : 0;
    return dx > 0 && dy > 0 && dx * dx + dy * dy > kCorner * kCorner;
  };
  return !outside_corner(x, y);
}

// One palette index for each pixel, row by row; it uses the same Placement as Svg, so the hare
// lies at the same pixels in both files.
std::vector<std::uint8_t> Pixels(const Dots& dots) {
  const Placement place = Place(dots);
  std::vector<std::uint8_t> pixels(kSize * kSize, kClear);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      if (!InsideTile(x, y)) continue;
      std::uint8_t index = kTileIndex;
      const int dot_x = (x - place.Left) / kDotWidth;
      const int dot_y = place.FirstRow + (y - place.Top) / kDotHeight;
      // Division rounds towards zero, so pixels just left of or above the hare would count as its
      // first dot without the tests on x and y. The limits on dot_x and dot_y must come before
      // dots is read.
      if (x >= place.Left && y >= place.Top && dot_x < kDotsWide && dot_y <= place.LastRow &&
          dots[dot_y][dot_x]) {
        index = kHareIndex;
      }
      pixels[y * kSize + x] = index;
    }
  }
  return pixels;
}

// The CRC-32 that PNG asks for, worked bit by bit from the lowest; 0 - (crc & 1) is a mask of all
// ones when the bit shifted out is 1, else zero.
std::uint32_t Crc32(const std::string& bytes) {
  std::uint32_t crc = 0xFFFFFFFF;
  for (const char byte : bytes) {
    crc ^= static_cast<std::uint8_t>(byte);
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
  }
  return ~crc;
}

std::string BigEndian(std::uint32_t value) {
  return {static_cast<char>(value >> 24), static_cast<char>(value >> 16),
          static_cast<char>(value >> 8), static_cast<char>(value)};
}

// The length counts the data alone, while the checksum covers the type and the data.
std::string Chunk(const std::string& type, const std::string& data) {
  return BigEndian(static_cast<std::uint32_t>(data.size())) + type + data +
         BigEndian(Crc32(type + data));
}

// A zlib stream of stored (uncompressed) blocks.
std::string Stored(const std::string& raw) {
  // The zlib header: deflate with a 32 KB window; the two bytes read as one number must be a
  // multiple of 31 (0x7801 = 31 * 991).
  std::string out = "\x78\x01";
  std::size_t pos = 0;
  // A stored block holds at most 65535 bytes. The icon's 256 rows of 1 + 64 bytes make 16640, so
  // one block is enough; the loop runs once even for empty input, as a stream needs a last block.
  do {
    const std::size_t length = std::min<std::size_t>(raw.size() - pos, 0xFFFF);
    const bool last = pos + length == raw.size();
    out += static_cast<char>(last ? 1 : 0);
    // The length and then its complement, low byte first, unlike the big-endian numbers of PNG and
    // of the checksum below.
    out += static_cast<char>(length & 0xFF);
    out += static_cast<char>(length >> 8);
    out += static_cast<char>(~length & 0xFF);
    out += static_cast<char>((~length >> 8) & 0xFF);
    out += raw.substr(pos, length);
    pos += length;
  } while (pos < raw.size());
  // Adler-32 of the uncompressed bytes, which ends a zlib stream; a starts at 1, and 65521 is the
  // largest prime below 65536.
  std::uint32_t a = 1;
  std::uint32_t b = 0;
  for (const char byte : raw) {
    a = (a + static_cast<std::uint8_t>(byte)) % 65521;
    b = (b + a) % 65521;
  }
  return out + BigEndian((b << 16) | a);
}

std::string Png(const Dots& dots) {
  const std::vector<std::uint8_t> pixels = Pixels(dots);
  std::string raw;
  for (int y = 0; y < kSize; ++y) {
    raw += '\0';  // no filter
    for (int x = 0; x < kSize; x += 4) {
      // Four pixels to a byte, the leftmost in the top bits: indexes 0, 1, 1, 2 give 0x16. The
      // width is a multiple of 4, so no row ends in a part of a byte.
      std::uint8_t packed = 0;
      for (int i = 0; i < 4; ++i)
        packed = static_cast<std::uint8_t>(packed << 2 | pixels[y * kSize + x + i]);
      raw += static_cast<char>(packed);
    }
  }
  // Width, height, 2 bits a pixel, colour type 3 (palette), then zeros for compression, filter and
  // interlace. The explicit length keeps those zeros in the string.
  const std::string header =
      BigEndian(kSize) + BigEndian(kSize) + std::string("\x02\x03\x00\x00\x00", 5);
  const auto rgb = [](const platform::Rgb& c) {
    return std::string{static_cast<char>(c.R), static_cast<char>(c.G), static_cast<char>(c.B)};
  };
  // Entries stand in the order of PixelIndex, as do the alpha values below, which hide entry 0 and
  // leave the others opaque.
  const std::string palette = rgb({}) + rgb(kTile) + rgb(kHare);
  const std::string alpha("\x00\xFF\xFF", 3);
  // PNG wants the palette before its transparency, and both before the image data.
  return "\x89PNG\r\n\x1A\n" + Chunk("IHDR", header) + Chunk("PLTE", palette) +
         Chunk("tRNS", alpha) + Chunk("IDAT", Stored(raw)) + Chunk("IEND", "");
}

// The flush brings out errors still held back by buffering; a file that could not be opened gives
// false too.
bool Write(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
  return static_cast<bool>(out.flush());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: palimex-make-icon OUT.svg OUT.png\n";
    return 2;
  }
  const Dots dots = HareDots();
  // The PNG is not tried when the SVG fails; an SVG already written stays when the PNG fails.
  if (!Write(argv[1], Svg(dots)) || !Write(argv[2], Png(dots))) {
    std::cerr << "palimex-make-icon: cannot write the icon\n";
    return 1;
  }
  return 0;
}
