#include "platform/media/bitmap.h"

#include <SDL_image.h>

#include "platform/media/sdl_handles.h"

namespace sb {
namespace {

// SDL_image sets its codecs up on first use, which two threads must not do at once.
void PrepareCodecs() {
  [[maybe_unused]] static const int kPrepared = IMG_Init(IMG_INIT_JPG | IMG_INIT_PNG | IMG_INIT_WEBP);
}

// A surface over the bitmap's own pixels.
SurfaceHandle View(const Bitmap& bitmap) {
  return SurfaceHandle(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba*>(bitmap.pixels.data()),
                                                          bitmap.width, bitmap.height, 32, bitmap.Pitch(),
                                                          SDL_PIXELFORMAT_RGBA32));
}

}  // namespace

SurfaceHandle DecodeSurface(const std::filesystem::path& file) {
  PrepareCodecs();
  return SurfaceHandle(IMG_Load(file.c_str()));
}

std::optional<Bitmap> DecodeBitmap(const std::filesystem::path& file) {
  const SurfaceHandle decoded = DecodeSurface(file);
  if (!decoded) return std::nullopt;
  Bitmap bitmap(decoded->w, decoded->h);
  SDL_SetSurfaceBlendMode(decoded.get(), SDL_BLENDMODE_NONE);
  if (SDL_BlitSurface(decoded.get(), nullptr, View(bitmap).get(), nullptr) != 0) return std::nullopt;
  for (Rgba& pixel : bitmap.pixels) {
    if (pixel.a != 255) pixel = Premultiplied(pixel);
  }
  return bitmap;
}

Bitmap Halved(const Bitmap& bitmap) {
  Bitmap half((bitmap.width + 1) / 2, (bitmap.height + 1) / 2);
  for (int y = 0; y < half.height; ++y) {
    const Rgba* upper = &bitmap.At(0, 2 * y);
    const Rgba* lower = &bitmap.At(0, std::min(2 * y + 1, bitmap.height - 1));
    for (int x = 0; x < half.width; ++x) {
      const int left = 2 * x;
      const int right = std::min(left + 1, bitmap.width - 1);
      const auto mean = [&](uint8_t Rgba::*part) {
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
  const SurfaceHandle rgb(SDL_ConvertSurfaceFormat(View(bitmap).get(), SDL_PIXELFORMAT_RGB24, 0));
  return rgb && IMG_SavePNG(rgb.get(), file.c_str()) == 0;
}

}  // namespace sb
