/*
 * Draws SVG markup into cropped picture files with hit masks, and answers repeated orders from
 * records on disk. An order goes from Bake through Cached to Draw, which finds roughly where the
 * ink lies, rasterises that area, cuts out the boxes of ink and has Store write them. Bake then
 * hands the results to Coarsest, which keeps a second record under a key of its own. Names and
 * records rest on hashes, so whatever changes the files must be part of a key.
 */
#include "tools/bake/picture_store.h"

#include <fmt/core.h>
#include <librsvg/rsvg.h>

#include "engine/assets/codec.h"
#include "tools/bake/canvas.h"
#include "tools/bake/coarsen.h"
#include "tools/bake/image_file.h"

namespace sb::bake {
namespace {

// Part of every cache key: raise it when the same markup should give other files.
constexpr int kPainterVersion = 3;

constexpr float kLongestSide = 4096;  // Pixels; every graphics card takes a texture this large.
constexpr int kCoarsenFromPixels = 400 * 400;
constexpr std::size_t kJpegFromPixels = 512 * 512;
constexpr int kPassesFromPixels = 400 * 400;

// Only drawing tells how far filters reach, so a thumbnail of all this is drawn first.
constexpr Rect kProbeArea{-2560, -2560, 5120, 5120};
// At one pixel for 8 units the probe area of 5120 units gives a thumbnail of 640 pixels a side,
// and the margin below is 3 such pixels, or 24 units.
constexpr float kProbeDensity = 1 / 8.0f;
constexpr float kProbeMargin = 3 / kProbeDensity;

// The pixels in `box` of the endless picture whose pixel 0,0 is at the origin.
class Drawing {
 public:
  // A point lands at its coordinate times the density, less the box's left or top: with left -20
  // and density 2, x = -10 lands on pixel 0. `place` is kept by reference, so it must outlive the
  // drawing.
  Drawing(const std::string& source, const PixelBox& box, float density, const SourcePlace& place)
      : viewport_{0, 0, static_cast<double>(box.width), static_cast<double>(box.height)}, place_(place) {
    // The inner viewport keeps percentages meaning what they mean on the field.
    const std::string svg = fmt::format(
        R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}">)svg"
        R"svg(<g transform="translate({2} {3}) scale({4})">)svg"
        R"svg(<svg width="{5}" height="{6}" viewBox="0 0 {5} {6}" overflow="visible">{7}</svg></g></svg>)svg",
        box.width, box.height, -box.left, -box.top, density, kWideFieldWidth, kFieldSize.y, source);
    GError* error = nullptr;
    handle_.reset(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
    Check(error);
  }

  Image Rasterise() const {
    Image image(static_cast<int>(viewport_.width), static_cast<int>(viewport_.height));
    GError* error = nullptr;
    rsvg_handle_render_document(handle_.get(), Canvas(image).context(), &viewport_, &error);
    Check(error);
    return image;
  }

  // The box round the shapes and their strokes, in pixels, heedless of filters and clipping.
  Rect Outline() const {
    RsvgRectangle ink{};
    GError* error = nullptr;
    rsvg_handle_get_geometry_for_layer(handle_.get(), nullptr, &viewport_, &ink, nullptr, &error);
    Check(error);
    return Rect::Around({ink.x + ink.width / 2, ink.y + ink.height / 2}, {ink.width, ink.height});
  }

 private:
  // Takes ownership of the error, so it is freed even if Fail throws. A null error passes without
  // effect.
  void Check(GError* error) const {
    const std::unique_ptr<GError, decltype(&g_error_free)> owned(error, g_error_free);
    if (owned) place_.Fail(fmt::format("cannot draw this: {}", owned->message));
  }

  RsvgRectangle viewport_;
  const SourcePlace& place_;
  std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle_{nullptr, g_object_unref};
};

PixelBox PixelsOver(const Rect& area, float density) {
  const auto left = static_cast<int>(std::floor(area.x * density));
  const auto top = static_cast<int>(std::floor(area.y * density));
  return {left, top, static_cast<int>(std::ceil((area.x + area.w) * density)) - left,
          static_cast<int>(std::ceil((area.y + area.h) * density)) - top};
}

// The area shown by `box` of an image that was drawn for `whole`.
Rect AreaOf(const PixelBox& box, const PixelBox& whole, float density) {
  const auto units = [&](int pixels) { return static_cast<float>(pixels) / density; };
  return {units(whole.left + box.left), units(whole.top + box.top), units(box.width), units(box.height)};
}

// A little more than the part of `within` that the markup's ink covers.
Rect RoughArea(const std::string& source, const Rect& within, float density, const SourcePlace& place) {
  const PixelBox probe = PixelsOver(within, kProbeDensity);
  const Drawing thumbnail(source, probe, kProbeDensity, place);
  const std::vector<PixelBox> ink = FindInk(thumbnail.Rasterise(), false);
  const Rect seen = ink.empty() ? Rect{} : AreaOf(ink[0], probe, kProbeDensity);

  // The thumbnail misses small soft dots; the outline has them, but also all that a clip hides.
  const Rect outline =
      Transform::Of(Vec2(probe.left, probe.top) / kProbeDensity, Vec2{1, 1} / kProbeDensity, 0)
          .Bounds(thumbnail.Outline());
  // The union is taken only when both found something, so an empty rectangle never counts as a
  // place.
  const Rect both = ink.empty() ? outline : outline.Empty() ? seen : seen.Union(outline);
  if (both.Empty()) return {};
  const auto fit = [&](const Rect& area) {
    return Rect::Around(area.Centre(), area.Size() + Vec2{kProbeMargin, kProbeMargin} * 2)
        .Intersection(within);
  };
  // Draw lowers the density of an area too long for a texture, so a huge shape that is mostly
  // clipped away would coarsen the part that shows. The outline therefore counts only while the
  // result stays below 4096 pixels, which at density 2 means less than 2048 units.
  const bool affordable = std::max(fit(both).w, fit(both).h) * density < kLongestSide;
  return fit(affordable ? both : seen);
}

// Below 160000 pixels the whole markup is drawn at once. From there on `order.passes` is called,
// so it must be set for an order that can grow that large.
Image Rasterise(const PictureOrder& order, const Rect& area, float density, const SourcePlace& place) {
  const PixelBox whole = PixelsOver(area, density);
  if (whole.width * whole.height < kPassesFromPixels)
    return Drawing(order.source, whole, density, place).Rasterise();
  Image image(whole.width, whole.height);
  const Canvas canvas(image);
  for (const std::string& pass : order.passes()) {
    const Rect part = RoughArea(pass, area, density, place);
    if (part.Empty()) continue;
    const PixelBox box = PixelsOver(part, density);
    Image drawn = Drawing(pass, box, density, place).Rasterise();
    const Canvas source(drawn);
    // Both boxes count pixels from the same origin, so the offset is a whole number and the pass
    // lands without resampling.
    cairo_set_source_surface(canvas.context(), source.surface(), box.left - whole.left, box.top - whole.top);
    cairo_paint(canvas.context());
  }
  return image;
}

}  // namespace

std::vector<PictureData> PictureStore::Bake(const PictureOrder& order, const SourcePlace& place) {
  const Rect cut = order.cut.value_or(Rect{});
  // `passes` stays out of the key because it draws the same picture as `source`, and `place`
  // because it only serves error messages. Equal markup from two places thus shares a record.
  const std::string key = fmt::format("{} {} {} {} {} {} {} {}", kPainterVersion, order.density, order.split,
                                      cut.x, cut.y, cut.w, cut.h, order.source);
  std::vector<PictureData> pictures = Cached(key, [&] {
    ++drawn_;
    return Draw(order, place);
  });
  for (PictureData& picture : pictures) picture = Coarsest(std::move(picture));
  return pictures;
}

PictureData PictureStore::Coarsest(PictureData picture) const {
  if (picture.pixel_width * picture.pixel_height < kCoarsenFromPixels) return picture;
  // The clear border is an edge that no coarse picture can follow, so it is left out.
  const int border = picture.opaque ? 0 : 1;
  const PixelBox inside{border, border, picture.pixel_width - 2 * border, picture.pixel_height - 2 * border};
  // The file's name holds the hash of its content, so equal pictures from different orders share
  // this work.
  const auto coarse = Cached(fmt::format("{} coarse {}", kPainterVersion, picture.file), [&] {
    const Image image = CutOut(LoadImage(CachedFile(picture.file)), inside, 0);
    const std::optional<Image> small = Coarsened(image);
    // The empty list is recorded too, so a picture that cannot be coarsened is not tried again.
    if (!small) return std::vector<PictureData>();
    // The mask comes from the full image, so hits stay as exact as before.
    return std::vector<PictureData>{{.file = Store(*small, false, MakeHitMask(image)),
                                     .pixel_width = small->width,
                                     .pixel_height = small->height}};
  });
  if (coarse.empty()) return picture;
  // The size loses the same share as the pixels: 402 pixels over 201 units become 400 over 200.
  // The offset stays, since equal borders go from opposite sides.
  picture.size = {picture.size.x * inside.width / picture.pixel_width,
                  picture.size.y * inside.height / picture.pixel_height};
  picture.file = coarse[0].file;
  picture.pixel_width = coarse[0].pixel_width;
  picture.pixel_height = coarse[0].pixel_height;
  return picture;
}

std::string PictureStore::Store(const Image& image, bool as_jpeg, const HitMask& mask) const {
  const std::string bytes = as_jpeg ? EncodeJpeg(image) : EncodeQoi(image);
  const std::string file =
      fmt::format("{}/{}.{}", kPictureFolder, ContentHash(bytes), as_jpeg ? "jpg" : "qoi");
  WriteFile(CachedFile(file), bytes);
  WriteFile(CachedFile(file + std::string(kMaskExtension)), Encode(mask));
  return file;
}

std::vector<PictureData> PictureStore::Cached(const std::string& key,
                                              const std::function<std::vector<PictureData>()>& make) const {
  const fs::path record = folder_ / (ContentHash(key) + ".order");
  const auto cached = Decode<std::vector<PictureData>>(ReadFile(record).value_or(""));
  // One missing picture or mask makes the whole list be drawn again. An empty list passes, so
  // markup without ink is remembered as well.
  if (cached && std::ranges::all_of(*cached, [this](const PictureData& picture) { return IsWhole(picture); }))
    return *cached;

  // The files are written inside `make`, before the record that names them, so a reader of the
  // record does not find it ahead of its files.
  std::vector<PictureData> pictures = make();
  WriteFile(record, Encode(pictures));
  return pictures;
}

bool PictureStore::IsWhole(const PictureData& picture) const {
  return fs::exists(CachedFile(picture.file)) &&
         fs::exists(CachedFile(picture.file + std::string(kMaskExtension)));
}

std::vector<PictureData> PictureStore::Draw(const PictureOrder& order, const SourcePlace& place) const {
  const Rect area = RoughArea(order.source, order.cut.value_or(kProbeArea), order.density, place);
  if (area.Empty()) return {};
  // The 4 spare pixels take the outward rounding and the clear border: 4092 pixels can become
  // 4093, and 4095 with a border on both sides.
  const float density = std::min(order.density, (kLongestSide - 4) / std::max(area.w, area.h));
  const PixelBox whole = PixelsOver(area, density);
  const Image image = Rasterise(order, area, density, place);

  std::vector<PictureData> pictures;
  for (const PixelBox& box : FindInk(image, order.split)) {
    // A clear border keeps edges smooth when the picture turns; a solid block must stay solid to its edge.
    const bool opaque = IsOpaque(image, box);
    const Image piece = CutOut(image, box, opaque ? 0 : 1);
    // JPEG holds no transparency, so only a solid piece may use it.
    const bool jpeg = opaque && piece.pixels.size() >= kJpegFromPixels;
    pictures.push_back({.file = Store(piece, jpeg, MakeHitMask(piece)),
                        .size = Vec2(piece.width, piece.height) / density,
                        .offset = AreaOf(box, whole, density).Centre(),
                        .pixel_width = piece.width,
                        .pixel_height = piece.height,
                        .opaque = opaque});
  }
  return pictures;
}

}  // namespace sb::bake
