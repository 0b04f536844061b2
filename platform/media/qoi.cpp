/*
 * Decodes QOI pictures, whole or in bands, in one pass over the bytes. Both entry points share one
 * decoder, which checks the header, rebuilds each pixel from the one before it or from a table of
 * 64 seen earlier, and hands runs of pixels to a filler that writes them into the bands. The
 * decoder works with straight alpha; only what it hands on is premultiplied.
 */
#include "platform/media/qoi.h"

#include <algorithm>
#include <array>

#include "platform/media/picture_bands.h"

namespace sb {
namespace {

constexpr size_t kHeaderBytes = 14;
// Longer than any chunk, so a chunk that begins before the end mark can be read unchecked.
constexpr size_t kEndMarkBytes = 8;
constexpr uint32_t kLongestSide = 16384;
constexpr size_t kLongestRun = 62;

constexpr uint8_t kRgb = 0xfe;
constexpr uint8_t kRgba = 0xff;
enum Chunk { kSeenBefore, kSmallChange, kLumaChange, kRun };  // Any other first byte, by its top two bits.

uint32_t BigEndian(const uint8_t* at) { return uint32_t{at[0]} << 24 | at[1] << 16 | at[2] << 8 | at[3]; }

// The casts keep the low eight bits, so a change wraps: 2 below 1 is 255.
Rgba Changed(Rgba pixel, int red, int green, int blue) {
  return {static_cast<uint8_t>(pixel.r + red), static_cast<uint8_t>(pixel.g + green),
          static_cast<uint8_t>(pixel.b + blue), pixel.a};
}

std::optional<std::vector<Bitmap>> Decode(std::string_view bytes, bool in_bands) {
  if (bytes.size() < kHeaderBytes + kEndMarkBytes || !bytes.starts_with("qoif")) return std::nullopt;
  const auto* in = reinterpret_cast<const uint8_t*>(bytes.data());
  const uint8_t* const end = in + bytes.size() - kEndMarkBytes;
  const uint32_t width = BigEndian(in + 4);
  const uint32_t height = BigEndian(in + 8);
  // No byte yields more than 62 pixels, so a header that claims more than its bytes could fill is
  // turned down before memory is taken for it: 100 bytes stand for at most 6200 pixels.
  if (std::min(width, height) == 0 || std::max(width, height) > kLongestSide ||
      size_t{width} * height > bytes.size() * kLongestRun) {
    return std::nullopt;
  }
  in += kHeaderBytes;

  std::vector<Bitmap> bands;
  if (in_bands) {
    bands = BlankBands(static_cast<int>(width), static_cast<int>(height));
  } else {
    bands.emplace_back(static_cast<int>(width), static_cast<int>(height));
  }
  BandFiller out(bands);
  std::array<Rgba, 64> seen;
  seen.fill({0, 0, 0, 0});
  Rgba pixel{0, 0, 0, 255};
  while (!out.IsFull()) {
    if (in >= end) return std::nullopt;
    const uint8_t first = *in++;
    const int value = first & 0x3f;
    size_t count = 1;
    // Tested first, because these two bytes share their top bits with a run; that is why a run
    // ends at 62.
    if (first == kRgb || first == kRgba) {
      pixel = {in[0], in[1], in[2], first == kRgba ? in[3] : pixel.a};
      in += first == kRgba ? 4 : 3;
    } else if (first >> 6 == kSeenBefore) {
      pixel = seen[value];
    } else if (first >> 6 == kSmallChange) {
      pixel = Changed(pixel, (value >> 4) - 2, (value >> 2 & 3) - 2, (value & 3) - 2);
    } else if (first >> 6 == kLumaChange) {
      const int green = value - 32;
      const uint8_t others = *in++;
      // Red and blue are stored relative to green: 0xa3 then 0x6a gives green 35 - 32 = 3, red 3 +
      // 6 - 8 = 1 and blue 3 + 10 - 8 = 5.
      pixel = Changed(pixel, green + (others >> 4) - 8, green, green + (others & 0xf) - 8);
    } else {
      count = static_cast<size_t>(value) + 1;
    }
    seen[(pixel.r * 3 + pixel.g * 5 + pixel.b * 7 + pixel.a * 11) % seen.size()] = pixel;
    out.Put(pixel.a == 255 ? pixel : Premultiplied(pixel), count);
  }
  ShareEdgeRows(bands);
  return bands;
}

}  // namespace

std::optional<Bitmap> DecodeQoi(std::string_view bytes) {
  std::optional<std::vector<Bitmap>> whole = Decode(bytes, /*in_bands=*/false);
  if (!whole) return std::nullopt;
  return std::move(whole->front());
}

std::optional<std::vector<Bitmap>> DecodeQoiInBands(std::string_view bytes) {
  return Decode(bytes, /*in_bands=*/true);
}

}  // namespace sb
