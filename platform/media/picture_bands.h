#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "platform/media/bitmap.h"

namespace sb {

// A texture takes all its memory as it is made, while the bitmap it is made from is still whole. A picture
// larger than this is therefore made into several textures, band by band, each band's bitmap freed as its
// texture is filled: a backdrop then lies in memory once, and a band beside it, rather than twice for a
// moment. It is also the size above which pictures are never shown small enough to need halves.
inline constexpr size_t kMostBandBytes = 4 << 20;

// The bands of a picture of that size, blank, from top to bottom; a single bitmap without a band for a
// picture that fits in one.
std::vector<Bitmap> BlankBands(int width, int height);
// Once the rows that each band draws are filled, copies into each the row of its neighbours beside them.
void ShareEdgeRows(std::span<Bitmap> bands);

// Writes a picture's pixels, in its order, into the rows that its bands draw.
class BandFiller {
 public:
  explicit BandFiller(std::span<Bitmap> bands) : bands_(bands) { Enter(0); }

  bool IsFull() const { return next_band_ > bands_.size(); }
  // Up to the picture's end; `count` may run across bands.
  void Put(Rgba pixel, size_t count) {
    while (count > 0 && !IsFull()) {
      const size_t here = std::min(count, static_cast<size_t>(end_ - out_));
      out_ = std::fill_n(out_, here, pixel);
      count -= here;
      if (out_ == end_) Enter(next_band_);
    }
  }
  // The next row whole, for a decoder that writes row by row.
  Rgba* TakeRow(size_t width) {
    Rgba* const row = out_;
    out_ += width;
    if (out_ == end_) Enter(next_band_);
    return row;
  }

 private:
  void Enter(size_t band);

  std::span<Bitmap> bands_;
  size_t next_band_ = 0;
  Rgba* out_ = nullptr;
  Rgba* end_ = nullptr;
};

}  // namespace sb
