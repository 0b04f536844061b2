/*
 * Walks the scene tree depth first and appends its vertices, indices, text runs and commands to a
 * draw list. A Pen passed down the tree gathers transform, colour, blending and clip, so a node
 * affects its descendants but not its siblings. The kind of node and its content decide which
 * drawing method runs, and triangles end in AddQuad, which extends the last command where it can.
 * Subtrees at zero alpha are not drawn, but those in motion name their pictures for standby.
 */
#include "engine/draw/painter.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/clip.h"
#include "engine/draw/draw_list.h"
#include "engine/scene/shape.h"
#include "engine/scene/world.h"
#include "engine/video/video_frame.h"

namespace sb {
namespace {

constexpr double kCaretBlinkSeconds = 1;

// What a node inherits from its ancestors.
struct Pen {
  Transform transform;
  Color color;  // Its `a` carries the alpha.
  bool additive = false;
  std::optional<Rect> clip;
  bool moving = false;  // A clip, an idle loop or a track runs on it or above it.

  Pen With(const Transform& inner, Color tint, float alpha) const {
    // An alpha above 1 counts as 1 and so cannot undo the fading of an ancestor.
    tint.a *= std::min(alpha, 1.f);
    return {transform * inner, color * tint, additive, clip, moving};
  }
  Pen With(const Pose& pose) const {
    return With(Transform::Of(pose.pos, pose.scale, pose.angle), pose.color, pose.alpha);
  }
  Pen Moved(Vec2 offset) const { return With({.e = offset.x, .f = offset.y}, {}, 1); }
};

Rgba ToRgba(Color color) {
  const auto byte = [](float value) {
    // Clamping comes first, as a float out of range must not be cast to a byte; 0.5 gives 127.5 +
    // 0.5 = 128.
    return static_cast<std::uint8_t>(std::clamp(value, 0.f, 1.f) * 255 + 0.5f);
  };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

std::size_t PixelsOf(const PictureData& picture) {
  return static_cast<std::size_t>(picture.pixel_width) * picture.pixel_height;
}

bool IsMoving(const Node& node, bool idles) {
  return idles || !node.tracks.empty() || (node.kind == ObjectKind::kAnimation && node.playhead.playing);
}

// Walks the tree and writes the draw list.
class Painter {
 public:
  Painter(const World& world, DrawList& list) : world_(world), list_(list), now_(world.engine.Now()) {}

  void Visit(const Node& node, const Pen& outer) {
    if (!node.visible) return;
    const bool idles = node.data && node.data->idle;
    Pen pen = outer.With(idles ? ApplyIdle(*node.data->idle, now_, node.pose) : node.pose);
    pen.moving = pen.moving || IsMoving(node, idles);
    if (pen.color.a <= 0) {
      if (pen.moving) StandBy(node);
      return;
    }
    pen.additive = pen.additive || node.blend_mode == kBlendAdditive;
    if (node.crop.on) {
      // Nested crops can only narrow the clip, and an empty one ends the whole subtree, standby
      // included.
      const Rect crop = pen.transform.Bounds(node.crop.rect);
      pen.clip = pen.clip ? pen.clip->Intersection(crop) : crop;
      if (pen.clip->Empty()) return;
    }
    if (node.kind != ObjectKind::kNode) {
      // The draw offset shifts only the node's own drawing; the children below get the unshifted
      // pen.
      DrawOwn(node, node.draw_offset == Vec2{} ? pen : pen.Moved(node.draw_offset), outer);
    }
    for (const Node* child : node.BackToFront()) Visit(*child, pen);
  }

 private:
  void DrawOwn(const Node& node, const Pen& pen, const Pen& outer) {
    if (node.kind == ObjectKind::kSprite) {
      if (node.picture) DrawPicture(*node.picture, node.picture->offset, pen);
    } else if (node.text) {
      DrawText(node, pen, outer);
    } else if (node.grid && node.picture) {
      DrawGrid(*node.grid, *node.picture, pen);
    } else if (node.particles && node.picture) {
      DrawParticles(node, pen);
    } else if (node.Video()) {
      DrawVideo(*node.Video(), node.playhead.frame, pen);
    }
  }

  // Only clips move what they pose, so hidden parts stay hidden; a cut-scene asks for its own frames ahead.
  void StandBy(const Node& node) {
    if (!node.visible || node.Video()) return;
    if (node.picture) list_.standby.push_back({node.picture->file, PixelsOf(*node.picture)});
    for (const Node* child : node.children) StandBy(*child);
  }

  // Adds two triangles, to the last command when it draws alike.
  // Without a picture it is plain colour.
  void AddQuad(const PictureData* picture, const Pen& pen, int top_left, int bottom_left) {
    const std::string_view file = picture ? std::string_view(picture->file) : std::string_view();
    const DrawCommand* last = list_.commands.empty() ? nullptr : &list_.commands.back();
    // Text commands have an empty picture too, so text_run must be checked or the caret's quad
    // would join the command of a text run.
    if (!last || last->text_run >= 0 || last->picture != file || last->additive != pen.additive ||
        last->clip != pen.clip) {
      const std::size_t pixels = picture ? PixelsOf(*picture) : 0;
      list_.commands.push_back({.picture = file,
                                .pixels = pixels,
                                .additive = pen.additive,
                                .clip = pen.clip,
                                .first_index = static_cast<int>(list_.indices.size())});
    }
    // The right vertex of each edge must directly follow the left one. With 0 and 2 as the left
    // corners the triangles are 0, 1, 3 and 0, 3, 2.
    const std::array corners{top_left, top_left + 1, bottom_left + 1, top_left, bottom_left + 1, bottom_left};
    list_.indices.insert(list_.indices.end(), corners.begin(), corners.end());
    list_.commands.back().index_count += static_cast<int>(corners.size());
  }

  void DrawRect(const PictureData* picture, const Rect& rect, const Pen& pen) {
    const int first = static_cast<int>(list_.vertices.size());
    const Rgba color = ToRgba(pen.color);
    for (const Vec2 uv : {Vec2{0, 0}, Vec2{1, 0}, Vec2{0, 1}, Vec2{1, 1}}) {
      list_.vertices.push_back(
          {pen.transform.Apply({rect.x + rect.w * uv.x, rect.y + rect.h * uv.y}), color, uv});
    }
    AddQuad(picture, pen, first, first + 2);
  }

  void DrawPicture(const PictureData& picture, Vec2 centre, const Pen& pen) {
    DrawRect(&picture, Rect::Around(centre, picture.size), pen);
  }

  // Vertices lie row by row, and neighbouring quads share them. A side of 3 gives nine vertices
  // and four quads; the quad at row 1, column 0 has its left corners at first + 3 and first + 6.
  void DrawGrid(const GridData& grid, const PictureData& picture, const Pen& pen) {
    const int first = static_cast<int>(list_.vertices.size());
    for (std::size_t i = 0; i < grid.vertices.size(); ++i) {
      list_.vertices.push_back({pen.transform.Apply(grid.vertices[i]), ToRgba(pen.color), grid.uvs[i]});
    }
    for (int row = 0; row + 1 < grid.side; ++row) {
      for (int column = 0; column + 1 < grid.side; ++column) {
        const int top_left = first + row * grid.side + column;
        AddQuad(&picture, pen, top_left, top_left + grid.side);
      }
    }
  }

  void DrawParticles(const Node& node, Pen pen) {
    std::optional<Shape> mask;
    if (!node.mask.empty()) {
      const Node* stencil = world_.tree.Find(node.mask);
      // A mask that is named but not found hides all the particles.
      if (!stencil) return;
      mask.emplace(world_, *stencil, stencil->ToField());
    }
    const ParticleRecipe& recipe = node.particles->recipe();
    pen.additive = pen.additive || recipe.additive;
    particles_.clear();
    node.particles->Collect(particles_);
    for (const Particle& particle : particles_) {
      Vec2 shift = particle.lag;
      if (mask) {
        // The mask stands in for the recipe's area, wherever the emitter itself is.
        const auto within = [&particle](Vec2 size) {
          return Vec2(particle.lot.x * size.x, particle.lot.y * size.y);
        };
        // The lot places the particle as a fraction of an area, measured from its centre. Bounds
        // of 200 by 100 around (500, 300) and a lot of (0.25, -0.5) give (550, 250).
        const Vec2 birthplace = mask->Bounds().Centre() + within(mask->Bounds().Size());
        if (!mask->Contains(birthplace)) continue;
        // Takes the particle from its spot in the recipe's area to the same spot in the mask's
        // bounds; this replaces the lag.
        shift = birthplace - pen.transform.Apply(within(recipe.area));
      }
      Pen own = pen.With(particle.pose);
      // Added after the transforms are combined, so the shift is in field units and the emitter
      // does not turn or scale it.
      own.transform.e += shift.x;
      own.transform.f += shift.y;
      DrawPicture(*node.picture, node.picture->offset, own);
    }
  }

  void DrawVideo(const VideoData& video, float frame, const Pen& pen) {
    video_sprites_.clear();
    CollectVideoFrame(video, frame, video_sprites_);
    for (const VideoSprite& sprite : video_sprites_) {
      Pen own = pen.With(sprite.transform, sprite.color, sprite.alpha);
      own.additive = own.additive || sprite.additive;
      // Video sprites are centred on their own transform; the picture's offset is not applied.
      DrawPicture(*sprite.picture, {}, own);
    }
  }

  void DrawText(const Node& node, const Pen& pen, const Pen& outer) {
    const TextContent& content = node.text->Content();
    const TextData& style = content.style;
    const TextLayout& layout = world_.LayoutOf(node);
    // The object's own colour is that of its letters only; outline, shadow and markup bring theirs.
    const auto ink = [&](Color color) {
      // The alpha still comes from the node's own pen, so outline and shadow fade along with the
      // letters.
      return ToRgba(color * Color{outer.color.r, outer.color.g, outer.color.b, pen.color.a});
    };
    const float outline = content.outline ? style.outline_width : 0;
    const auto add = [&](const TextLayout::Run& run, Vec2 shift, Rgba color, Rgba outline_color) {
      // The command takes the run's index before the run is appended, so these two steps must keep
      // their order.
      list_.commands.push_back(
          {.additive = pen.additive, .clip = pen.clip, .text_run = static_cast<int>(list_.text_runs.size())});
      list_.text_runs.push_back({run.text, style.font, style.size, pen.Moved(run.position + shift).transform,
                                 color, outline, outline_color});
    };
    // All shadows go in before any letters, so that the shadow of one run cannot cover its
    // neighbour.
    if (content.shadow) {
      for (const auto& run : layout.runs)
        add(run, style.shadow_offset, ink(style.shadow_color), ink(style.shadow_color));
    }
    for (const auto& run : layout.runs)
      add(run, {}, run.color ? ink(*run.color) : ToRgba(pen.color), ink(style.outline_color));
    // Shown in the first half of each second of game time: at 7.3 s the remainder 0.3 is below
    // 0.5, at 7.6 s it is not.
    if (&node == world_.input.Focused() && std::fmod(now_, kCaretBlinkSeconds) < kCaretBlinkSeconds / 2) {
      DrawRect(nullptr, layout.caret, pen);
    }
  }

  const World& world_;
  DrawList& list_;
  double now_;
  std::vector<Particle> particles_;
  std::vector<VideoSprite> video_sprites_;
};

}  // namespace

void Paint(const World& world, DrawList& list) { Painter(world, list).Visit(*world.screen_root, {}); }

}  // namespace sb
