/*
 * Splits a large picture into horizontal bands, each also holding the row just beyond each of its
 * cuts. `BlankBands` lays them out, `BandFiller` writes only the rows that each band draws, and
 * `ShareEdgeRows` then copies the rows beside each cut across it.
 */
#include "platform/media/picture_bands.h"

#include <cstring>

namespace sb {
namespace {

// Where one of the picture's rows begins in a band's own bitmap.
Rgba* DrawnRow(Bitmap& band, int picture_row) { return &band.At(0, picture_row - band.band->top); }

}  // namespace

std::vector<Bitmap> BlankBands(int width, int height) {
  std::vector<Bitmap> bands;
  const size_t row_bytes = static_cast<size_t>(width) * sizeof(Rgba);
  const size_t count = std::max<size_t>(1, (row_bytes * height + kMostBandBytes - 1) / kMostBandBytes);
  if (count == 1 || height < 2) {
    bands.emplace_back(width, height);
    return bands;
  }
  // Even bands, so that none is a sliver.
  const int rows = static_cast<int>((static_cast<size_t>(height) + count - 1) / count);
  // With four-byte pixels, 2048 by 1536 takes 12 MiB and makes three bands of 512 rows; the middle
  // one draws 512 to 1023 and holds 511 to 1024.
  for (int first = 0; first < height; first += rows) {
    const int end = std::min(height, first + rows);
    const int top = std::max(0, first - 1);
    const int bottom = std::min(height, end + 1);
    Bitmap& band = bands.emplace_back(width, bottom - top);
    band.band =
        BandPlace{.picture_rows = height, .top = top, .bottom = bottom, .first_row = first, .end_row = end};
  }
  return bands;
}

void ShareEdgeRows(std::span<Bitmap> bands) {
  for (size_t i = 1; i < bands.size(); ++i) {
    Bitmap& upper = bands[i - 1];
    Bitmap& lower = bands[i];
    const int cut = lower.band->first_row;
    const size_t row_bytes = static_cast<size_t>(upper.Pitch());
    // A cut at 512 sends row 511 down and row 512 up. Both are drawn rows, so no copy reads what
    // another wrote.
    std::memcpy(&lower.At(0, 0), DrawnRow(upper, cut - 1), row_bytes);
    std::memcpy(&upper.At(0, upper.height - 1), DrawnRow(lower, cut), row_bytes);
  }
}

void BandFiller::Enter(size_t band) {
  next_band_ = band + 1;
  // Past the last band `next_band_` exceeds the count, which is what `IsFull` tests.
  if (band >= bands_.size()) return;
  Bitmap& bitmap = bands_[band];
  if (!bitmap.band) {
    out_ = bitmap.pixels.data();
    end_ = out_ + bitmap.pixels.size();
  } else {
    out_ = DrawnRow(bitmap, bitmap.band->first_row);
    end_ = out_ + static_cast<size_t>(bitmap.band->end_row - bitmap.band->first_row) * bitmap.width;
  }
  if (out_ == end_) Enter(next_band_);
}

}  // namespace sb
