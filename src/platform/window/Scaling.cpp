#include "platform/window/Scaling.h"

#include <algorithm>

namespace platform::window {

namespace {
constexpr int kWholeWeight = 256;
}

// Along one axis: `from` dots, each made `whole` pixels, then `from * whole`
// pixels brought to `to`. In units of 1 / `to` of such a pixel, pixel p of
// that step spans [p * to, (p + 1) * to) and pixel j of the result spans
// [j * steps, (j + 1) * steps), where `steps` = `from * whole`.
PictureScaler::Axis::Axis(int from, int to) {
  const int whole = std::max(1, to / from);
  if (to == from * whole) whole_ = whole;
  const std::int64_t steps = std::int64_t{from} * whole;
  shares_.reserve(static_cast<std::size_t>(to));
  std::vector<std::int64_t> covered;
  for (std::int64_t j = 0; j < to; ++j) {
    const std::int64_t begin = j * steps;
    const std::int64_t end = begin + steps;
    Share share{static_cast<int>(begin / to / whole), 0, static_cast<int>(weights_.size())};
    covered.clear();
    for (std::int64_t p = begin / to; p * to < end; ++p) {
      const std::int64_t overlap = std::min(end, (p + 1) * to) - std::max(begin, p * to);
      const auto dot = static_cast<std::size_t>(p / whole - share.First);
      if (dot == covered.size()) covered.push_back(0);
      covered[dot] += overlap;
    }
    // In 256ths that add up to a whole: the largest share takes what the
    // rounding left.
    int total = 0;
    for (const std::int64_t part : covered) {
      weights_.push_back(static_cast<int>((part * kWholeWeight + steps / 2) / steps));
      total += weights_.back();
    }
    *std::max_element(weights_.begin() + share.WeightsAt, weights_.end()) += kWholeWeight - total;
    share.Count = static_cast<int>(covered.size());
    shares_.push_back(share);
  }
}

PictureScaler::PictureScaler(int from_width, int from_height, int to_width, int to_height)
    : from_width_(from_width),
      from_height_(from_height),
      horizontal_(from_width, to_width),
      vertical_(from_height, to_height) {}

LineSpan PictureScaler::Axis::Covering(int first, int end) const {
  LineSpan span{Size(), 0};
  for (int i = 0; i < Size(); ++i) {
    const Share& share = At(i);
    if (share.First < end && share.First + share.Count > first) {
      span.First = std::min(span.First, i);
      span.End = i + 1;
    }
  }
  return span.First < span.End ? span : LineSpan{};
}

bool PictureScaler::RepeatsLineAbove(int y) const {
  if (y == 0) return false;
  const Share& line = vertical_.At(y);
  const Share& above = vertical_.At(y - 1);
  return line.Count == 1 && above.Count == 1 && line.First == above.First;
}

void PictureScaler::ScaleLine(const Picture& picture, int y, std::uint32_t* out,
                              LineSpan columns) const {
  const Share& rows = vertical_.At(y);
  if (rows.Count == 1 && horizontal_.Whole() > 0) {  // each dot a run of whole pixels
    const int whole = horizontal_.Whole();
    for (int x = columns.First; x < columns.End;) {
      const int dot = x / whole;
      const int run_end = std::min(columns.End, (dot + 1) * whole);
      std::fill(out + x, out + run_end, picture.At(dot, rows.First));
      x = run_end;
    }
    return;
  }
  for (int x = columns.First; x < columns.End; ++x) {
    const Share& dots = horizontal_.At(x);
    if (rows.Count == 1 && dots.Count == 1) {  // inside one dot
      out[x] = picture.At(dots.First, rows.First);
      continue;
    }
    std::uint32_t red = 0, green = 0, blue = 0;
    for (int r = 0; r < rows.Count; ++r) {
      const auto row_weight = static_cast<std::uint32_t>(vertical_.Weight(rows, r));
      for (int d = 0; d < dots.Count; ++d) {
        const std::uint32_t weight =
            row_weight * static_cast<std::uint32_t>(horizontal_.Weight(dots, d));
        const std::uint32_t pixel = picture.At(dots.First + d, rows.First + r);
        red += (pixel >> 16 & 0xFF) * weight;
        green += (pixel >> 8 & 0xFF) * weight;
        blue += (pixel & 0xFF) * weight;
      }
    }
    constexpr std::uint32_t kHalf = kWholeWeight * kWholeWeight / 2;
    out[x] = (red + kHalf) >> 16 << 16 | ((green + kHalf) >> 16) << 8 | (blue + kHalf) >> 16;
  }
}

}  // namespace platform::window
