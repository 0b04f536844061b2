/*
 * Converts between images in memory and picture files. Images hold premultiplied colour, so the
 * QOI path turns each pixel back to straight colour before it encodes it, and loading
 * premultiplies what SDL_image decoded. The JPEG path hands the pixels over as they are, because
 * for opaque ones the two forms are equal.
 */
#include "tools/bake/image_file.h"

#include <SDL_image.h>

#include <array>
#include <memory>
#include <mutex>

namespace sb::bake {
namespace {

constexpr int kJpegQuality = 94;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Pixel = std::array<std::uint8_t, 4>;  // Red, green, blue, alpha.

Pixel Straight(std::uint32_t premultiplied) {
  const std::uint32_t alpha = premultiplied >> 24;
  const auto part = [&](int shift) {
    const std::uint32_t value = (premultiplied >> shift) & 0xff;
    // Divides by alpha with rounding: a value of 64 at alpha 128 gives (64 * 255 + 64) / 128 =
    // 128. Alpha 0 must be left out as a divisor, and at 255 nothing changes.
    return static_cast<std::uint8_t>(
        alpha == 0 || alpha == 255 ? value : std::min(255u, (value * 255 + alpha / 2) / alpha));
  };
  return {part(16), part(8), part(0), static_cast<std::uint8_t>(alpha)};
}

// A clear pixel takes the colour of its strongest neighbour, or smooth scaling would darken every edge.
Pixel PixelToStore(const Image& image, int x, int y) {
  if (image.Alpha(x, y) > 0) return Straight(image.At(x, y));
  std::uint32_t strongest = 0;
  for (int row = std::max(y - 1, 0); row <= std::min(y + 1, image.height - 1); ++row) {
    for (int column = std::max(x - 1, 0); column <= std::min(x + 1, image.width - 1); ++column) {
      // Alpha is the top byte, so comparing whole pixels compares alpha first.
      strongest = std::max(strongest, image.At(column, row));
    }
  }
  Pixel pixel = Straight(strongest);
  pixel[3] = 0;
  return pixel;
}

// Encodes pixels in the order they come: a repeat of the previous pixel extends a run, one seen lately is
// named by its place in a small table, a small change from the previous one is written as the change, and
// any other is written out whole.
class QoiWriter {
 public:
  QoiWriter(int width, int height) {
    // The sides are written with the high byte first; `Put` keeps just the low eight bits of each
    // value.
    for (const int side : {width, height}) Put({side >> 24, side >> 16, side >> 8, side});
    Put({4, 0});  // Channels and colour space.
  }

  void Add(const Pixel& pixel) {
    if (pixel == previous_) {
      if (++run_ == kLongestRun) EndRun();
      return;
    }
    // The pending run stands for earlier pixels, so it has to be written before this one.
    EndRun();
    const int slot = (pixel[0] * 3 + pixel[1] * 5 + pixel[2] * 7 + pixel[3] * 11) % 64;
    // The change wraps round at 256, as it does in the decoder: from 255 to 1 is +2.
    const auto change = [&](int part) { return static_cast<std::int8_t>(pixel[part] - previous_[part]); };
    const auto within = [](int value, int reach) { return value >= -reach && value < reach; };
    const int red = change(0), green = change(1), blue = change(2);
    if (seen_[slot] == pixel) {
      Put({slot});
    } else if (pixel[3] != previous_[3]) {
      // The shorter forms below cannot express a change of alpha, so this case must come before
      // them.
      Put({kRgba, pixel[0], pixel[1], pixel[2], pixel[3]});
    } else if (within(red, 2) && within(green, 2) && within(blue, 2)) {
      // Each change is stored with 2 added, in two bits: red +1, green 0 and blue -1 give 0x40 | 3
      // << 4 | 2 << 2 | 1 = 0x79.
      Put({kDifference | (red + 2) << 4 | (green + 2) << 2 | (blue + 2)});
    } else if (within(green, 32) && within(red - green, 8) && within(blue - green, 8)) {
      // Red and blue are stored relative to the change in green: red 12, green 10 and blue 7 give
      // 0xaa, then (2 + 8) << 4 | (-3 + 8) = 0xa5.
      Put({kLuma | (green + 32), (red - green + 8) << 4 | (blue - green + 8)});
    } else {
      Put({kRgb, pixel[0], pixel[1], pixel[2]});
    }
    seen_[slot] = previous_ = pixel;
  }

  std::string Finish() {
    EndRun();
    Put({0, 0, 0, 0, 0, 0, 0, 1});
    return std::move(bytes_);
  }

 private:
  static constexpr int kDifference = 0x40, kLuma = 0x80, kRun = 0xc0, kRgb = 0xfe, kRgba = 0xff;
  // The longest run is written as 0xc0 | 61 = 0xfd; one or two more would collide with `kRgb` and
  // `kRgba`.
  static constexpr int kLongestRun = 62;

  void Put(std::initializer_list<int> values) {
    for (const int value : values) bytes_.push_back(static_cast<char>(value));
  }
  void EndRun() {
    if (run_ > 0) Put({kRun | (run_ - 1)});
    run_ = 0;
  }

  std::string bytes_ = "qoif";
  std::array<Pixel, 64> seen_{};
  // The format has decoders start from opaque black too, so a picture that opens with it begins
  // with a run.
  Pixel previous_{0, 0, 0, 255};
  int run_ = 0;
};

// SDL_image starts a codec on first use, but not safely across threads.
void StartJpegCodec() {
  static std::once_flag started;
  std::call_once(started, IMG_Init, IMG_INIT_JPG);
}

}  // namespace

std::string EncodeQoi(const Image& image) {
  QoiWriter writer(image.width, image.height);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) writer.Add(PixelToStore(image, x, y));
  }
  return writer.Finish();
}

std::string EncodeJpeg(const Image& image) {
  StartJpegCodec();
  // The surface borrows the image's pixels without copying them. Its format has no alpha, so that
  // byte is ignored.
  const Surface surface(
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(image.pixels.data()), image.width,
                                         image.height, 32, image.width * 4, SDL_PIXELFORMAT_XRGB8888),
      SDL_FreeSurface);
  // The memory stream cannot grow, so it gets the size of the raw pixels, and a JPEG that does not
  // fit ends in the error below. Afterwards the string is cut to the stream's position, which must
  // be read before the stream is closed.
  std::string bytes(image.pixels.size() * 4, '\0');
  SDL_RWops* stream = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
  const bool saved = IMG_SaveJPG_RW(surface.get(), stream, 0, kJpegQuality) == 0;
  bytes.resize(SDL_RWtell(stream));
  SDL_RWclose(stream);
  if (!saved) throw std::runtime_error(IMG_GetError());
  return bytes;
}

Image LoadImage(const fs::path& path) {
  StartJpegCodec();
  const Surface loaded(IMG_Load(path.c_str()), SDL_FreeSurface);
  if (!loaded) throw std::runtime_error(IMG_GetError());
  // Files come in many pixel formats, so they are first brought to the one layout that the
  // premultiplying step is told to expect.
  const Surface surface(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0), SDL_FreeSurface);
  Image image(surface->w, surface->h);
  // Rows of the surface may be padded, hence its own pitch; rows of the image are packed at four
  // bytes a pixel.
  SDL_PremultiplyAlpha(image.width, image.height, SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch,
                       SDL_PIXELFORMAT_ARGB8888, image.pixels.data(), image.width * 4);
  return image;
}

}  // namespace sb::bake
