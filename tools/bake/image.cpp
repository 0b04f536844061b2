#include "tools/bake/image.h"

#include <algorithm>

namespace sb::bake {
namespace {

constexpr int kSmallestGap = 48;  // Narrower gaps save less than another picture costs.
constexpr int kMaskCell = 4;      // Pixels; a cell counts when any of them does, which forgives near misses.
constexpr int kMaskThreshold = 40;  // Fainter ink, such as the rim of a glow, cannot be clicked.
constexpr int kOpaqueThreshold = 250;

// Which of the columns, or of the rows, of a box hold ink.
struct Profile {
  std::vector<char> inked;

  int First() const { return static_cast<int>(std::ranges::find(inked, 1) - inked.begin()); }
  int End() const { return static_cast<int>(inked.rend() - std::find(inked.rbegin(), inked.rend(), 1)); }

  // The length and the end of the longest empty run between two inked lines.
  std::pair<int, int> WidestGap() const {
    std::pair<int, int> widest;
    for (int i = First(), end = End(), run = 0; i < end; ++i) {
      run = inked[i] != 0 ? 0 : run + 1;
      if (run > widest.first) widest = {run, i + 1};
    }
    return widest;
  }
};

void CollectInk(const Image& image, const PixelBox& box, bool split, std::vector<PixelBox>& found) {
  Profile columns{std::vector<char>(box.width)};
  Profile rows{std::vector<char>(box.height)};
  for (int y = 0; y < box.height; ++y) {
    for (int x = 0; x < box.width; ++x) {
      if (image.Alpha(box.left + x, box.top + y) > 0) columns.inked[x] = rows.inked[y] = 1;
    }
  }
  if (rows.End() == 0) return;

  const auto [across, column] = columns.WidestGap();
  const auto [down, row] = rows.WidestGap();
  const bool small = box.width * box.height < 256 * 256;
  if (!split || small || std::max(across, down) < kSmallestGap) {
    found.push_back({box.left + columns.First(), box.top + rows.First(), columns.End() - columns.First(),
                     rows.End() - rows.First()});
  } else if (across >= down) {
    CollectInk(image, {box.left, box.top + rows.First(), column, rows.End() - rows.First()}, split, found);
    CollectInk(image,
               {box.left + column, box.top + rows.First(), box.width - column, rows.End() - rows.First()},
               split, found);
  } else {
    CollectInk(image, {box.left + columns.First(), box.top, columns.End() - columns.First(), row}, split,
               found);
    CollectInk(image,
               {box.left + columns.First(), box.top + row, columns.End() - columns.First(), box.height - row},
               split, found);
  }
}

}  // namespace

std::vector<PixelBox> FindInk(const Image& image, bool split) {
  constexpr std::size_t kMostPieces = 24;  // A sky of stars is better off as one picture.
  std::vector<PixelBox> found;
  CollectInk(image, image.Box(), split, found);
  return found.size() > kMostPieces ? FindInk(image, false) : found;
}

bool IsOpaque(const Image& image, const PixelBox& box) {
  for (int y = box.top; y < box.top + box.height; ++y) {
    for (int x = box.left; x < box.left + box.width; ++x) {
      if (image.Alpha(x, y) < kOpaqueThreshold) return false;
    }
  }
  return true;
}

Image CutOut(const Image& image, const PixelBox& box, int border) {
  Image piece(box.width + 2 * border, box.height + 2 * border);
  for (int y = 0; y < box.height; ++y) {
    for (int x = 0; x < box.width; ++x)
      piece.At(x + border, y + border) = image.At(box.left + x, box.top + y);
  }
  return piece;
}

HitMask MakeHitMask(const Image& image) {
  // A picture that is faint all over, such as a pane of glass, is still hit by its shape.
  const int strongest = static_cast<int>(std::ranges::max(image.pixels) >> 24);
  const int threshold = std::min(kMaskThreshold, (strongest + 1) / 2);
  HitMask mask{(image.width + kMaskCell - 1) / kMaskCell, (image.height + kMaskCell - 1) / kMaskCell};
  mask.bits.resize((mask.width * mask.height + 7) / 8);
  for (int y = 0; y < image.height; ++y) {
    const int row_start = y * mask.height / image.height * mask.width;
    for (int x = 0; x < image.width; ++x) {
      if (image.Alpha(x, y) < threshold) continue;
      const int cell = row_start + x * mask.width / image.width;
      mask.bits[cell / 8] = static_cast<char>(mask.bits[cell / 8] | (1 << (cell % 8)));
    }
  }
  return mask;
}

}  // namespace sb::bake
