/*
 * Paints baked objects with Cairo into one PNG, as a still of a chosen clip and frame.
 * WritePreview sets up the canvas and view; Painter sorts the children and applies the clips on
 * construction, and Paint then walks the tree, with the outlines last so that they lie on top.
 * Transform, clip and operator changes are scoped by Transformed, so each object's settings reach
 * its children but not its siblings.
 */
#include "tools/bake/preview.h"

#include <map>

#include "engine/animation/clip.h"
#include "engine/particles/particle_system.h"
#include "engine/video/video_frame.h"
#include "tools/bake/canvas.h"
#include "tools/bake/image_file.h"

namespace sb::bake {
namespace {

constexpr Color kBackdrop{.2, .22, .3};
constexpr Color kInputOn{.2, 1, .3};
constexpr Color kInputOff{1, .35, .9};

// Cairo's state under a further transform, until the end of the scope.
class Transformed {
 public:
  Transformed(cairo_t* cairo, const Transform& m) : cairo_(cairo) {
    cairo_save(cairo_);
    // Cairo's fields run xx, yx, xy, yy, x0, y0, which is the order a to f.
    const cairo_matrix_t matrix{m.a, m.b, m.c, m.d, m.e, m.f};
    // A flat matrix would put cairo into an error state for good.
    if (m.Determinant() != 0)
      cairo_transform(cairo_, &matrix);
    else
      cairo_clip(cairo_);
  }
  Transformed(cairo_t* cairo, const Pose& pose)
      : Transformed(cairo, Transform::Of(pose.pos, pose.scale, pose.angle)) {}
  // A copy would restore Cairo's state a second time.
  Transformed(const Transformed&) = delete;
  Transformed& operator=(const Transformed&) = delete;
  ~Transformed() { cairo_restore(cairo_); }

 private:
  cairo_t* cairo_;
};

// Draws a baked scene the way the game would show it at one frame of one clip: the objects in tree order,
// children sorted by depth, each posed by its clip; the options can show one object alone, the hidden ones
// too, or the outlines of what takes input.
class Painter {
 public:
  Painter(cairo_t* cairo, std::vector<ObjectData> objects, const PreviewOptions& options,
          const PictureStore& pictures)
      : cairo_(cairo), objects_(std::move(objects)), options_(options), pictures_(pictures) {
    for (int i = 0; i < std::ssize(objects_); ++i) children_[objects_[i].parent].push_back(i);
    // The sort is stable, so siblings of equal depth keep the order of the data.
    for (auto& [parent, siblings] : children_)
      std::ranges::stable_sort(siblings, {}, [&](int i) { return objects_[i].z; });
    for (int i = 0; i < std::ssize(objects_); ++i) {
      // An object without the chosen clip falls back to the first frame of its start clip.
      if (const ClipData* chosen = FindClip(objects_[i].clips, options.clip)) {
        PoseParts(i, *chosen, options.frame);
      } else if (const ClipData* start = FindClip(objects_[i].clips, objects_[i].start_clip)) {
        PoseParts(i, *start, 0);
      }
    }
  }

  void Paint() {
    std::vector<int> roots = children_[-1];
    // An object shown alone is drawn with its own pose but without those of its parents, so it
    // lies where its parent's coordinates put it.
    if (!options_.only.empty()) {
      const auto found = std::ranges::find(objects_, options_.only, &ObjectData::name);
      if (found == objects_.end()) throw std::runtime_error("there is no object " + options_.only);
      roots = {static_cast<int>(found - objects_.begin())};
    }
    for (const int root : roots) {
      // A place waits hidden until the game shows it.
      objects_[root].visible = true;
      objects_[root].pose.alpha = 1;
      Draw(root, 1);
    }
    if (!options_.outlines) return;
    for (const int root : roots) Outline(root);
  }

 private:
  void PoseParts(int parent, const ClipData& clip, float frame) {
    for (const int child : children_[parent]) {
      if (const ClipPart* part = FindClipPart(clip, objects_[child].tag))
        ApplyClipPart(*part, frame, objects_[child].pose);
      // A nested animation is itself posed by this clip, but its parts are left to its own clips,
      // which the constructor applies.
      if (objects_[child].kind != ObjectKind::kAnimation) PoseParts(child, clip, frame);
    }
  }

  void Draw(int index, float alpha) {
    const ObjectData& object = objects_[index];
    // Hiding an object hides all inside it, since the children are reached only from here.
    if (!object.visible && !options_.all) return;
    // Alpha multiplies down the tree: 0.5 inside 0.5 draws at 0.25. When everything is to be
    // shown, an object's own 0 counts as 1, or its children would vanish with it.
    alpha *= options_.all && object.pose.alpha == 0 ? 1 : object.pose.alpha;
    const Transformed placed(cairo_, object.pose);
    // The crop is in the object's coordinates and holds for its children too, until `placed` ends.
    if (object.crop) Clip(*object.crop);
    if (object.video) DrawVideo(*object.video, alpha);
    if (object.text) DrawText(*object.text, object.pose.color, alpha);
    if (object.picture) DrawOwnPicture(object, alpha);
    for (const int child : children_[index]) Draw(child, alpha);
  }

  void DrawOwnPicture(const ObjectData& object, float alpha) {
    const PictureData& picture = *object.picture;
    const Rect area = Rect::Around(picture.offset + object.draw_offset, picture.size);
    if (object.grid) return DrawGrid(*object.grid, picture, alpha);
    if (!object.particles) return DrawPicture(picture, area, alpha, object.additive);
    std::vector<Particle> particles;
    // One moment stands for the whole effect: with a longest life of 2 it is 2 for a positive rate
    // and 0.6 otherwise.
    SampleParticles(*object.particles, {},
                    object.particles->life.high * (object.particles->rate > 0 ? 1 : 0.3), particles);
    for (const Particle& particle : particles) {
      const Transformed placed(cairo_, particle.pose);
      DrawPicture(picture, area, alpha * particle.pose.alpha, object.additive || object.particles->additive);
    }
  }

  void DrawGrid(const GridData& grid, const PictureData& picture, float alpha) {
    // Vertices run row by row, and a cell is named by its first corner. With side 3 the cells are
    // 0, 1, 3 and 4, and cell 0 reaches to vertex 4.
    for (int near = 0; near < grid.side * (grid.side - 1); ++near) {
      if (near % grid.side == grid.side - 1) continue;
      const int far = near + grid.side + 1;
      const Vec2 corner = grid.vertices[near];
      const Vec2 cell = grid.vertices[far] - corner;
      const Vec2 share = grid.uvs[far] - grid.uvs[near];
      if (share.x == 0 || share.y == 0) continue;
      // The size the full picture needs for the cell to show its share. A cell 50 wide with u from
      // 0.25 to 0.75 gives 100, and the picture starts 25 left of the corner; the clip removes the
      // rest.
      const Vec2 whole{cell.x / share.x, cell.y / share.y};
      // The identity transform is there only to undo the clip after each cell.
      const Transformed saved(cairo_, Transform{});
      Clip({corner.x, corner.y, cell.x, cell.y});
      DrawPicture(
          picture,
          {corner.x - whole.x * grid.uvs[near].x, corner.y - whole.y * grid.uvs[near].y, whole.x, whole.y},
          alpha, false);
    }
  }

  void DrawVideo(const VideoData& video, float alpha) {
    std::vector<VideoSprite> sprites;
    CollectVideoFrame(video, options_.frame, sprites);
    for (const VideoSprite& sprite : sprites) {
      const Transformed placed(cairo_, sprite.transform);
      DrawPicture(*sprite.picture, Rect::Around({}, sprite.picture->size), alpha * sprite.alpha,
                  sprite.additive);
    }
  }

  void DrawPicture(const PictureData& picture, const Rect& area, float alpha, bool additive) {
    // Each file is loaded once and kept, as particles and grid cells draw the same one many times.
    auto found = images_.find(picture.file);
    if (found == images_.end())
      found = images_.emplace(picture.file, LoadImage(pictures_.CachedFile(picture.file))).first;
    Image& image = found->second;
    const Canvas source(image);
    // Scales by the loaded image's own pixels, so a coarsened file still fills the same area.
    const Transformed placed(cairo_, Transform::Of({area.x, area.y},
                                                   {area.w / static_cast<float>(image.width),
                                                    area.h / static_cast<float>(image.height)},
                                                   0));
    // Cairo ties a source to the transform in force when it is set, so this must follow `placed`,
    // which also undoes the operator.
    cairo_set_source_surface(cairo_, source.surface(), 0, 0);
    if (additive) cairo_set_operator(cairo_, CAIRO_OPERATOR_ADD);
    cairo_paint_with_alpha(cairo_, alpha);
  }

  void DrawText(const TextData& text, Color color, float alpha) {
    cairo_select_font_face(cairo_, "Vollkorn", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cairo_, text.size);
    cairo_text_extents_t extents;
    cairo_text_extents(cairo_, text.text.c_str(), &extents);
    // An alignment value of 1 moves the text left by half its advance and 2 by all of it. At size
    // 20 the vertical values 0, 1 and 2 put the baseline at 16, 6 and -4.
    cairo_move_to(cairo_, -extents.x_advance * static_cast<int>(text.align) / 2,
                  text.size * (0.8 - static_cast<int>(text.vertical_align) / 2.0));
    cairo_set_source_rgba(cairo_, color.r, color.g, color.b, alpha);
    cairo_show_text(cairo_, text.text.c_str());
    // Showing text leaves a current point behind, and Cairo's save and restore do not cover the
    // path, so it is cleared for later clips and strokes.
    cairo_new_path(cairo_);
  }

  void Outline(int index) {
    constexpr float kCross = 5;
    const ObjectData& object = objects_[index];
    if (!object.visible && !options_.all) return;
    const Transformed placed(cairo_, object.pose);
    if (const auto& rect = object.input_rect) cairo_rectangle(cairo_, rect->x, rect->y, rect->w, rect->h);
    if (!object.name.starts_with('~')) {
      // Rectangles without height or width serve as the two lines of a cross at the object's
      // origin.
      cairo_rectangle(cairo_, -kCross, 0, 2 * kCross, 0);
      cairo_rectangle(cairo_, 0, -kCross, 0, 2 * kCross);
    }
    const Color color = object.input ? kInputOn : kInputOff;
    cairo_set_source_rgb(cairo_, color.r, color.g, color.b);
    // Stroking also empties the path, so it must come before the children add theirs in their own
    // colours.
    cairo_stroke(cairo_);
    for (const int child : children_[index]) Outline(child);
  }

  // Narrows the clip already in force and cannot widen it again, so callers open a Transformed
  // first.
  void Clip(const Rect& rect) {
    cairo_rectangle(cairo_, rect.x, rect.y, rect.w, rect.h);
    cairo_clip(cairo_);
  }

  cairo_t* cairo_;
  std::vector<ObjectData> objects_;
  const PreviewOptions& options_;
  const PictureStore& pictures_;
  // Looking up a childless object adds an empty entry while outer loops still walk other lists; a
  // std::map keeps those in place.
  std::map<int, std::vector<int>> children_;
  std::map<std::string, Image> images_;
};

}  // namespace

void WritePreview(std::vector<ObjectData> objects, const Rect& view, const PreviewOptions& options,
                  const PictureStore& pictures, const fs::path& png) {
  Image image(static_cast<int>(view.w * options.zoom), static_cast<int>(view.h * options.zoom));
  const Canvas canvas(image);
  cairo_t* cairo = canvas.context();
  cairo_set_source_rgb(cairo, kBackdrop.r, kBackdrop.g, kBackdrop.b);
  cairo_paint(cairo);
  // Points are shifted first and scaled after: with view.x 100 and zoom 2, x = 110 lands on pixel
  // 20.
  cairo_scale(cairo, options.zoom, options.zoom);
  cairo_translate(cairo, -view.x, -view.y);
  Painter(cairo, std::move(objects), options, pictures).Paint();
  if (cairo_surface_write_to_png(canvas.surface(), png.c_str()) != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error("cannot write " + png.string());
}

}  // namespace sb::bake
