#include "platform/media/band_triangles.h"

#include <array>
#include <cmath>
#include <limits>

namespace sb {
namespace {

// A triangle cut by two lines keeps at most five corners.
constexpr size_t kMostCorners = 5;

uint8_t Mixed(uint8_t from, uint8_t to, float share) {
  return static_cast<uint8_t>(std::lround(from + (to - from) * share));
}

// Where the edge between `a` and `b` crosses the row `v`. Always worked out from the corner with the
// smaller `v`, so that the bands on either side of a cut find the very same point.
Vertex Crossing(const Vertex& a, const Vertex& b, float v) {
  const Vertex& from = a.uv.y < b.uv.y ? a : b;
  const Vertex& to = a.uv.y < b.uv.y ? b : a;
  const float share = (v - from.uv.y) / (to.uv.y - from.uv.y);
  return {from.position + (to.position - from.position) * share,
          {Mixed(from.color.r, to.color.r, share), Mixed(from.color.g, to.color.g, share),
           Mixed(from.color.b, to.color.b, share), Mixed(from.color.a, to.color.a, share)},
          from.uv + (to.uv - from.uv) * share};
}

}  // namespace

void CutToBand(std::span<const Vertex> triangles, const BandPlace& band, std::vector<Vertex>& pieces) {
  constexpr float kBeyond = std::numeric_limits<float>::infinity();
  const auto rows = static_cast<float>(band.picture_rows);
  const float from = band.first_row == 0 ? -kBeyond : static_cast<float>(band.first_row) / rows;
  const float to = band.end_row == band.picture_rows ? kBeyond : static_cast<float>(band.end_row) / rows;
  // A corner on a cut belongs to the band below it, as a pixel centre on a shared edge belongs to one side.
  const auto is_inside = [&](float v) { return v >= from && v < to; };
  const auto is_above = [&](float v, float cut) { return v < cut; };
  const auto band_rows = static_cast<float>(band.bottom - band.top);

  for (size_t first = 0; first + 2 < triangles.size(); first += 3) {
    std::array<Vertex, kMostCorners + 1> corners;
    size_t count = 0;
    // Around the triangle: each corner inside, and where each edge crosses a cut, in the order met.
    for (size_t i = 0; i < 3; ++i) {
      const Vertex& a = triangles[first + i];
      const Vertex& b = triangles[first + (i + 1) % 3];
      if (is_inside(a.uv.y)) corners[count++] = a;
      const bool downwards = a.uv.y < b.uv.y;
      for (const float cut : downwards ? std::array{from, to} : std::array{to, from}) {
        if (std::isfinite(cut) && is_above(a.uv.y, cut) != is_above(b.uv.y, cut) && count < corners.size())
          corners[count++] = Crossing(a, b, cut);
      }
    }
    for (size_t i = 0; i < count; ++i) {
      corners[i].uv.y = (corners[i].uv.y * rows - static_cast<float>(band.top)) / band_rows;
    }
    for (size_t i = 2; i < count; ++i) {
      pieces.push_back(corners[0]);
      pieces.push_back(corners[i - 1]);
      pieces.push_back(corners[i]);
    }
  }
}

}  // namespace sb
