/*
 * Reads picture files into bitmaps, whole or in bands, halves bitmaps and saves them as PNG. The
 * file's extension picks the way in: the baked format has its own decoder, a JPEG wanted in bands
 * tries another, and the rest are loaded as an SDL surface, copied into bitmaps and premultiplied
 * there.
 */
#include "platform/media/bitmap.h"

#include <SDL_image.h>
#include <sys/mman.h>

#include <fstream>
#include <memory>
#include <string>

#include "platform/media/jpeg.h"
#include "platform/media/picture_bands.h"
#include "platform/media/qoi.h"
#include "platform/media/sdl_handles.h"

namespace sb {
namespace {

// SDL_image sets its codecs up on first use, which two threads must not do at once.
void PrepareCodecs() {
  // A static local is initialised once even when several threads arrive together; the others wait
  // until it is done.
  [[maybe_unused]] static const int kPrepared = IMG_Init(IMG_INIT_JPG | IMG_INIT_PNG | IMG_INIT_WEBP);
}

// A surface over the bitmap's own pixels.
SurfaceHandle View(const Bitmap& bitmap) {
  // The surface neither copies nor owns the pixels, so the bitmap must outlive it and keep its
  // vector unchanged in size.
  return SurfaceHandle(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba*>(bitmap.pixels.data()),
                                                          bitmap.width, bitmap.height, 32, bitmap.Pitch(),
                                                          SDL_PIXELFORMAT_RGBA32));
}

// Touching a backdrop's memory for the first time in small pages can take longer than decoding it.
void AskForHugePages([[maybe_unused]] void* memory, [[maybe_unused]] size_t bytes) {
#ifdef MADV_HUGEPAGE
  constexpr size_t kHugePage = 2 << 20;
  // Aligning moves the start up to the next 2 MiB boundary and shrinks the byte count to match, or
  // gives null when no whole huge page fits. With 5 MiB that begin 1 MiB past a boundary, 4 MiB
  // are left and advised.
  if (std::align(kHugePage, kHugePage, memory, bytes))
    madvise(memory, bytes - bytes % kHugePage, MADV_HUGEPAGE);
#endif
}

}  // namespace

Bitmap::Bitmap(int columns, int rows, Rgba fill) : width(columns), height(rows) {
  const size_t count = static_cast<size_t>(columns) * rows;
  // Reserving allocates without writing to the pixels, so the advice comes before the fill in the
  // resize first touches them.
  pixels.reserve(count);
  AskForHugePages(pixels.data(), count * sizeof(Rgba));
  pixels.resize(count, fill);
}

SurfaceHandle DecodeSurface(const std::filesystem::path& file) {
  PrepareCodecs();
  return SurfaceHandle(IMG_Load(file.c_str()));
}

namespace {

// Read at its size in one go: a stream that grows as it reads would hold up to three times the file
// meanwhile, in every decoder at once.
std::optional<std::string> ReadWhole(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  if (!in) return std::nullopt;
  std::string bytes(static_cast<size_t>(in.tellg()), '\0');
  in.seekg(0);
  if (!in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) return std::nullopt;
  return bytes;
}

bool IsBaked(const std::filesystem::path& file) { return file.extension() == ".qoi"; }
bool IsJpeg(const std::filesystem::path& file) { return file.extension() == ".jpg"; }

// Into bitmaps of the surface's size, or of its bands'.
std::optional<std::vector<Bitmap>> DecodeThroughSurface(const std::filesystem::path& file, bool in_bands) {
  const SurfaceHandle decoded = DecodeSurface(file);
  if (!decoded) return std::nullopt;
  // Without this, a surface with alpha would be blended onto the blank bitmap instead of having
  // its colour and alpha copied as they are.
  SDL_SetSurfaceBlendMode(decoded.get(), SDL_BLENDMODE_NONE);
  std::vector<Bitmap> bitmaps;
  if (in_bands) {
    bitmaps = BlankBands(decoded->w, decoded->h);
  } else {
    bitmaps.emplace_back(decoded->w, decoded->h);
  }
  for (Bitmap& bitmap : bitmaps) {
    SDL_Rect rows{0, bitmap.band ? bitmap.band->top : 0, bitmap.width, bitmap.height};
    if (SDL_BlitSurface(decoded.get(), &rows, View(bitmap).get(), nullptr) != 0) return std::nullopt;
    for (Rgba& pixel : bitmap.pixels) {
      // An alpha of 255 leaves each colour as it was, so opaque pixels can be skipped.
      if (pixel.a != 255) pixel = Premultiplied(pixel);
    }
  }
  return bitmaps;
}

}  // namespace

std::optional<Bitmap> DecodeBitmap(const std::filesystem::path& file) {
  if (!IsBaked(file)) {
    std::optional<std::vector<Bitmap>> whole = DecodeThroughSurface(file, /*in_bands=*/false);
    return whole ? std::optional(std::move(whole->front())) : std::nullopt;
  }
  const std::optional<std::string> bytes = ReadWhole(file);
  return bytes ? DecodeQoi(*bytes) : std::nullopt;
}

std::optional<std::vector<Bitmap>> DecodeInBands(const std::filesystem::path& file) {
  if (IsBaked(file) || IsJpeg(file)) {
    const std::optional<std::string> bytes = ReadWhole(file);
    if (!bytes) return std::nullopt;
    if (IsBaked(file)) return DecodeQoiInBands(*bytes);
    // A JPEG that this decoder turns down gets a second try through the surface below; a baked
    // file does not.
    if (auto bands = DecodeJpegInBands(*bytes)) return bands;
  }
  return DecodeThroughSurface(file, /*in_bands=*/true);
}

Bitmap Halved(const Bitmap& bitmap) {
  // Odd sizes round up: 5 columns become 3, and the last of them averages column 4 with itself,
  // since the right neighbour is held to the final column. Rows do the same.
  Bitmap half((bitmap.width + 1) / 2, (bitmap.height + 1) / 2);
  for (int y = 0; y < half.height; ++y) {
    const Rgba* upper = &bitmap.At(0, 2 * y);
    const Rgba* lower = &bitmap.At(0, std::min(2 * y + 1, bitmap.height - 1));
    for (int x = 0; x < half.width; ++x) {
      const int left = 2 * x;
      const int right = std::min(left + 1, bitmap.width - 1);
      const auto mean = [&](uint8_t Rgba::*part) {
        // Adding 2 before dividing by 4 rounds to the nearest: 1, 1, 1 and 0 give 5 / 4, which is
        // 1 and not 0.
        return static_cast<uint8_t>(
            (upper[left].*part + upper[right].*part + lower[left].*part + lower[right].*part + 2) / 4);
      };
      half.At(x, y) = {mean(&Rgba::r), mean(&Rgba::g), mean(&Rgba::b), mean(&Rgba::a)};
    }
  }
  return half;
}

bool SavePng(const Bitmap& bitmap, const std::filesystem::path& file) {
  PrepareCodecs();
  // The conversion drops the alpha, so only the colours reach the file.
  const SurfaceHandle rgb(SDL_ConvertSurfaceFormat(View(bitmap).get(), SDL_PIXELFORMAT_RGB24, 0));
  return rgb && IMG_SavePNG(rgb.get(), file.c_str()) == 0;
}

}  // namespace sb
