// The picture at a size that no whole scale gives, kept sharp: each dot is
// first made a square of as many whole pixels as the scale allows (at least
// one), then the last step to the size asked is linear, each pixel of the
// result mixing what it covers of that step. A pixel that falls inside one
// dot keeps its colour; only those across the border of two dots mix them.
// A whole scale is the same thing without the last step.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/machine/VgaRender.h"

namespace platform::window {

// Lines of the result, from First to before End.
struct LineSpan {
  int First = 0;
  int End = 0;
};

class PictureScaler {
 public:
  PictureScaler() = default;
  PictureScaler(int from_width, int from_height, int to_width, int to_height);

  bool Scales(int from_width, int from_height, int to_width, int to_height) const {
    return from_width == from_width_ && from_height == from_height_ && to_width == Width() &&
           to_height == Height();
  }
  int Width() const { return horizontal_.Size(); }
  int Height() const { return vertical_.Size(); }
  // The lines of the result that the picture's lines from `first` to before
  // `end` show in.
  LineSpan LinesOf(int first, int end) const { return vertical_.Covering(first, end); }
  // The same for the columns of the result and the picture's columns.
  LineSpan ColumnsOf(int first, int end) const { return horizontal_.Covering(first, end); }
  // Line `y` of the result, `Width()` pixels of 0x00RRGGBB; of them only
  // those of `columns`, when given.
  void ScaleLine(const Picture& picture, int y, std::uint32_t* out) const {
    ScaleLine(picture, y, out, {0, Width()});
  }
  void ScaleLine(const Picture& picture, int y, std::uint32_t* out, LineSpan columns) const;
  // True when line `y` is line `y - 1` again (a dot of whole pixels high).
  bool RepeatsLineAbove(int y) const;

 private:
  // What one pixel of the result takes from the picture along one axis:
  // weights in 256ths of the dots from `First` on.
  struct Share {
    int First = 0;
    int Count = 0;
    int WeightsAt = 0;  // index of its weights in the axis's list
  };
  class Axis {
   public:
    Axis() = default;
    Axis(int from, int to);
    int Size() const { return static_cast<int>(shares_.size()); }
    // Pixels a dot when the size is a whole multiple, else 0.
    int Whole() const { return whole_; }
    const Share& At(int i) const { return shares_[static_cast<std::size_t>(i)]; }
    int Weight(const Share& share, int k) const {
      return weights_[static_cast<std::size_t>(share.WeightsAt) + static_cast<std::size_t>(k)];
    }
    // The pixels that show any of the dots from `first` to before `end`.
    LineSpan Covering(int first, int end) const;

   private:
    std::vector<Share> shares_;
    std::vector<int> weights_;
    int whole_ = 0;
  };

  int from_width_ = 0;
  int from_height_ = 0;
  Axis horizontal_;
  Axis vertical_;
};

}  // namespace platform::window
