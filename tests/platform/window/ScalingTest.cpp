#include <gtest/gtest.h>

#include <string>

#include "platform/window/Scaling.h"

namespace platform::window {
namespace {

constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kBlack = 0x000000;

Picture Filled(int width, int height, std::uint32_t (*colour)(int x, int y)) {
  Picture picture{width, height,
                  std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height)};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x)
      picture.Pixels[static_cast<std::size_t>(y * width + x)] = colour(x, y);
  }
  return picture;
}

// Dots of many colours, so that a dot taken from the wrong place shows.
std::uint32_t Varied(int x, int y) {
  return static_cast<std::uint32_t>((x * 37 + y * 101) * 2654435761u) & 0xFFFFFF;
}
std::uint32_t Columns(int x, int) {
  return x % 2 == 0 ? kWhite : kBlack;
}
std::uint32_t WideColumns(int x, int) {
  return x / 2 % 2 == 0 ? kWhite : kBlack;
}

Picture Scaled(const PictureScaler& scaler, const Picture& picture) {
  Picture out{
      scaler.Width(), scaler.Height(),
      std::vector<std::uint32_t>(static_cast<std::size_t>(scaler.Width()) * scaler.Height())};
  for (int y = 0; y < out.Height; ++y)
    scaler.ScaleLine(picture, y, &out.Pixels[static_cast<std::size_t>(y * out.Width)]);
  return out;
}

TEST(PictureScaler, AWholeScaleMakesEachDotASquare) {
  const Picture picture = Filled(7, 5, Varied);
  for (const int scale : {1, 2, 3}) {
    const Picture out = Scaled(PictureScaler(7, 5, 7 * scale, 5 * scale), picture);
    for (int y = 0; y < out.Height; ++y) {
      for (int x = 0; x < out.Width; ++x) {
        ASSERT_EQ(out.At(x, y), picture.At(x / scale, y / scale)) << scale << ": " << x << "," << y;
      }
    }
  }
}

// Between whole scales and below scale 1: the size asked, and one colour
// kept as it is. Above scale 1 the dots stay sharp: a pixel mixes two dots
// only across their border, so that no two mixed pixels come side by side
// where the dots are two pixels wide or more.
TEST(PictureScaler, AFractionKeepsColoursAndSharpEdges) {
  const struct {
    int FromW, FromH, ToW, ToH;
  } kCases[] = {
      {640, 400, 1229, 768}, {640, 400, 1024, 640}, {720, 400, 1920, 1067}, {640, 400, 300, 188}};
  for (const auto& c : kCases) {
    const std::string what = std::to_string(c.ToW) + "x" + std::to_string(c.ToH);
    const PictureScaler scaler(c.FromW, c.FromH, c.ToW, c.ToH);
    ASSERT_EQ(scaler.Width(), c.ToW) << what;
    ASSERT_EQ(scaler.Height(), c.ToH) << what;
    const Picture grey =
        Scaled(scaler, Filled(c.FromW, c.FromH, [](int, int) { return 0x7F3A09u; }));
    for (const std::uint32_t pixel : grey.Pixels) ASSERT_EQ(pixel, 0x7F3A09u) << what;

    if (c.ToW < c.FromW) continue;
    const Picture columns = Scaled(scaler, Filled(c.FromW, c.FromH, WideColumns));
    EXPECT_EQ(columns.At(0, 0), kWhite) << what;
    EXPECT_EQ(columns.At(c.ToW - 1, 0), kBlack) << what;
    for (int x = 1; x < c.ToW; ++x) {
      const bool mixed = columns.At(x, 0) != kWhite && columns.At(x, 0) != kBlack;
      const bool mixed_before = columns.At(x - 1, 0) != kWhite && columns.At(x - 1, 0) != kBlack;
      ASSERT_FALSE(mixed && mixed_before) << what << " at " << x;
    }
  }
}

TEST(PictureScaler, HalfTheSizeMixesTwoDotsEvenly) {
  const Picture out = Scaled(PictureScaler(8, 2, 4, 1), Filled(8, 2, Columns));
  for (const std::uint32_t pixel : out.Pixels) EXPECT_EQ(pixel, 0x808080u);
}

// A frame redraws only the lines that the changed rows of cells show in;
// the result must be the whole picture scaled anew.
// What a frontend redraws of a changed block of cells: the lines and the
// columns of the result that show it, scaled alone over the old result,
// must give the new result whole.
TEST(PictureScaler, ThePixelsOfChangedCellsAreAllThatChange) {
  const struct { int ToW, ToH; } kSizes[] = {{1229, 768}, {1280, 800}, {300, 188}};
  const struct {
    int Row, FirstColumn, LastColumn;
  } kBlocks[] = {{1, 1, 80}, {12, 1, 1}, {12, 37, 41}, {25, 80, 80}};
  for (const auto& size : kSizes) {
    const PictureScaler scaler(640, 400, size.ToW, size.ToH);
    for (const auto& block : kBlocks) {
      const Picture before = Filled(640, 400, Varied);
      Picture after = before;
      const int first_x = (block.FirstColumn - 1) * 8;
      const int end_x = block.LastColumn * 8;
      for (int y = (block.Row - 1) * 16; y < block.Row * 16; ++y) {
        for (int x = first_x; x < end_x; ++x)
          after.Pixels[static_cast<std::size_t>(y * 640 + x)] ^= 0x5A5A5A;
      }
      Picture redrawn = Scaled(scaler, before);
      const LineSpan lines = scaler.LinesOf((block.Row - 1) * 16, block.Row * 16);
      const LineSpan columns = scaler.ColumnsOf(first_x, end_x);
      for (int y = lines.First; y < lines.End; ++y) {
        scaler.ScaleLine(after, y, &redrawn.Pixels[static_cast<std::size_t>(y * redrawn.Width)],
                         columns);
      }
      EXPECT_EQ(redrawn, Scaled(scaler, after))
          << size.ToW << "x" << size.ToH << " row " << block.Row << " columns " << block.FirstColumn
          << "-" << block.LastColumn;
    }
  }
}

}  // namespace
}  // namespace platform::window
