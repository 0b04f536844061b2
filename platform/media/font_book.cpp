#include "platform/media/font_book.h"

#include <SDL_ttf.h>

#include <array>
#include <map>
#include <stdexcept>
#include <string>

#include "engine/base/string_map.h"
#include "engine/base/utf8.h"
#include "platform/media/bitmap.h"
#include "platform/media/sdl_handles.h"

namespace sb {
namespace {

struct Typeface {
  std::string_view name;  // The last part of the game's font path.
  std::string_view file;  // Put into assets/fonts by cmake/fonts.cmake.
  float em;               // Of a font size of 1; evens out how large the faces look.
};

// The first is the body font.
constexpr std::array kTypefaces = {
    Typeface{"signika-bold", "CharisSIL-Bold.ttf", 0.92f}, Typeface{"book", "CharisSIL-Regular.ttf", 0.94f},
    Typeface{"italic", "CharisSIL-BoldItalic.ttf", 0.94f}, Typeface{"title", "lobster.otf", 1},
    Typeface{"dejavuserif", "DejaVuSerif.ttf", 0.88f},     Typeface{"arial", "DejaVuSans.ttf", 0.88f},
    Typeface{"courier_new", "DejaVuSansMono.ttf", 0.92f},  Typeface{"cjk", "DroidSansFallbackFull.ttf", 0.9f},
};
// What a line is set in when its own face lacks some of its letters, as may happen with a player's name.
constexpr std::string_view kFallbacks[] = {"arial", "cjk"};

// Every face shares one line box, in font sizes, with capitals close to its middle.
constexpr float kLineHeight = 1.1f;
constexpr float kBaseline = 0.83f;

constexpr float kMeasuringSize = 256;
// SDL_ttf takes whole points; at a quarter of 72 dots to the inch a point is a quarter of a pixel.
constexpr int kPointsPerPixel = 4;
constexpr int kDotsPerInch = 72 / kPointsPerPixel;
constexpr size_t kMostOpenFonts = 48;
constexpr size_t kMostRememberedWidths = 20000;

size_t FindTypeface(std::string_view font) {
  const std::string_view name = font.substr(font.find_last_of("/\\") + 1);
  const auto found = std::ranges::find(kTypefaces, name, &Typeface::name);
  return found == kTypefaces.end() ? 0 : found - kTypefaces.begin();
}

}  // namespace

// The font library and the fonts open in it, each face at each size that was asked for, up to a few dozen at
// a time; the library is set up and shut down with it.
class FontBook::Faces {
 public:
  explicit Faces(std::filesystem::path folder) : folder_(std::move(folder)) {
    if (TTF_Init() != 0) throw std::runtime_error(TTF_GetError());
  }
  ~Faces() {
    open_.clear();
    TTF_Quit();
  }

  // Good until the next call.
  TTF_Font* Open(size_t face, float pixel_size) {
    const int points =
        std::max<int>(kPointsPerPixel, std::lround(pixel_size * kTypefaces[face].em * kPointsPerPixel));
    if (open_.size() > kMostOpenFonts) open_.clear();
    auto& font = open_[{face, points}];
    if (!font) {
      const std::filesystem::path file = folder_ / kTypefaces[face].file;
      font.reset(TTF_OpenFontDPI(file.c_str(), points, kDotsPerInch, kDotsPerInch));
      if (!font) throw std::runtime_error("cannot open the font " + file.string());
      // Stronger hinting would change the widths from one size to the next.
      TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT_SUBPIXEL);
    }
    return font.get();
  }

  // The font's own face, unless a fallback has more of the text's letters.
  size_t Choose(std::string_view font, std::string_view text) {
    size_t best = FindTypeface(font);
    if (Utf8Length(text) == text.size()) return best;
    const std::u32string letters = DecodeUtf8(text);
    const auto count_missing = [&](size_t face) {
      TTF_Font* opened = Open(face, kMeasuringSize);
      return std::ranges::count_if(
          letters, [opened](char32_t letter) { return !TTF_GlyphIsProvided32(opened, letter); });
    };
    for (const std::string_view fallback : kFallbacks) {
      const auto missing = count_missing(best);
      if (missing > 0 && count_missing(FindTypeface(fallback)) < missing) best = FindTypeface(fallback);
    }
    return best;
  }

  // At a font size of 1.
  float Width(size_t face, std::string_view text) {
    StringMap<float>& widths = widths_[face];
    if (const auto known = widths.find(text); known != widths.end()) return known->second;
    if (widths.size() > kMostRememberedWidths) widths.clear();
    const std::string terminated(text);
    int pixels = 0;
    TTF_SizeUTF8(Open(face, kMeasuringSize), terminated.c_str(), &pixels, nullptr);
    return widths[terminated] = pixels / kMeasuringSize;
  }

 private:
  std::filesystem::path folder_;
  std::map<std::pair<size_t, int>, Handle<TTF_Font, TTF_CloseFont>> open_;
  std::array<StringMap<float>, kTypefaces.size()> widths_;
};

FontBook::FontBook(const std::filesystem::path& asset_root)
    : faces_(std::make_unique<Faces>(asset_root / "assets/fonts")) {
  faces_->Open(0, kMeasuringSize);  // Without the body font there is no point in starting.
}

FontBook::~FontBook() = default;

float FontBook::Width(std::string_view font, float size, std::string_view text) {
  return text.empty() ? 0 : faces_->Width(faces_->Choose(font, text), text) * size;
}

float FontBook::LineHeight(std::string_view /*font*/, float size) { return size * kLineHeight; }

float FontBook::Top(std::string_view font, float pixel_size, std::string_view text) {
  return pixel_size * kBaseline - TTF_FontAscent(faces_->Open(faces_->Choose(font, text), pixel_size));
}

Bitmap FontBook::Draw(std::string_view font, float pixel_size, std::string_view text, int margin) {
  const SurfaceHandle line(TTF_RenderUTF8_Blended(faces_->Open(faces_->Choose(font, text), pixel_size),
                                                  std::string(text).c_str(), {255, 255, 255, 255}));
  if (!line) return {};
  Bitmap letters(line->w + 2 * margin, line->h + 2 * margin);
  for (int y = 0; y < line->h; ++y) {
    const auto* argb =
        reinterpret_cast<const uint32_t*>(static_cast<const char*>(line->pixels) + y * line->pitch);
    for (int x = 0; x < line->w; ++x) {
      const uint8_t cover = argb[x] >> 24;
      letters.At(x + margin, y + margin) = {cover, cover, cover, cover};
    }
  }
  return letters;
}

Bitmap Outlined(const Bitmap& letters, float radius) {
  // A partly covered pixel is taken as an edge that far short of the full one, which keeps the outline
  // smooth.
  struct Tap {
    int x, y, reach;
  };
  std::vector<Tap> taps;
  const int extent = static_cast<int>(std::ceil(radius));
  for (int y = -extent; y <= extent; ++y) {
    for (int x = -extent; x <= extent; ++x) {
      const int reach = static_cast<int>((radius - std::hypot(x, y)) * 255);
      if (reach > -255) taps.push_back({x, y, reach});
    }
  }

  Bitmap outline = letters;
  for (int y = extent; y < letters.height - extent; ++y) {
    for (int x = extent; x < letters.width - extent; ++x) {
      const int cover = letters.At(x, y).a;
      if (cover == 0) continue;
      for (const Tap& tap : taps) {
        Rgba& pixel = outline.At(x + tap.x, y + tap.y);
        pixel.a = static_cast<uint8_t>(std::clamp<int>(cover + tap.reach, pixel.a, 255));
      }
    }
  }
  for (Rgba& pixel : outline.pixels) pixel.r = pixel.g = pixel.b = pixel.a;
  return outline;
}

}  // namespace sb
