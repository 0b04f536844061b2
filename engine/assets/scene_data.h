#pragma once

// What the bake makes of a scene file (see docs/SCENES.md). Lengths are in field units, y points
// down, and angles are radians, counter-clockwise on screen.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/keys.h"
#include "engine/math/geometry.h"
#include "engine/scene/property.h"

namespace sb {

// A baked image. `res` finds it again through the asset library, so it can be copied from one
// sprite to another; pictures that look alike share their `file`.
struct PictureData {
  std::string res;
  std::string file;  // "assets/pictures/<hash>.qoi" or ".jpg"; straight alpha.
  Vec2 size;
  Vec2 offset;  // From the object's origin to the picture's centre.
  int pixel_width = 0;
  int pixel_height = 0;
  bool opaque = false;
};

// Where an object stands and how it is tinted: everything a clip can drive.
struct Pose {
  Vec2 pos;
  Vec2 scale{1, 1};
  float angle = 0;
  float alpha = 1;
  Color color{1, 1, 1, 1};

  bool operator==(const Pose&) const = default;
};

enum class ClipChannel : std::uint8_t { kX, kY, kAngle, kScaleX, kScaleY, kAlpha, kRed, kGreen, kBlue };
enum class ClipEase : std::uint8_t { kLinear, kIn, kOut, kBoth, kStep };

struct ClipKey {
  float frame = 0;
  float value = 0;
  ClipEase ease = ClipEase::kBoth;  // Shapes the segment arriving at this key.
};

struct ClipTrack {
  ClipChannel channel = ClipChannel::kX;
  std::vector<ClipKey> keys;  // Sorted, never empty, absolute values.
};

// The tracks of every descendant that carries `tag`.
struct ClipPart {
  std::string tag;
  std::vector<ClipTrack> tracks;
};

// A clip drives every channel that any clip of its object drives, so a clip and a frame always
// give the same look. Frames run from 0 to `frames`, both included.
struct ClipData {
  std::string name;
  int frames = 0;
  bool loop = false;
  int phase = 0;  // Idle loops only: how many frames ahead of the clock it runs.
  std::vector<ClipPart> parts;
};

// The colour of the letters is the object's colour.
struct TextData {
  std::string text;  // A text id, or the text itself.
  std::string font;  // "assets/fonts/<name>"; empty for the default font.
  float size = 20;
  TextAlign align = TextAlign::kCenter;
  TextAlign vertical_align = TextAlign::kCenter;
  float wrap_width = 0;  // 0 does not wrap.
  float leading = 1;
  float outline_width = 0;
  Color outline_color{0, 0, 0, 1};
  Vec2 shadow_offset;  // 0,0 casts none.
  Color shadow_color{0, 0, 0, 1};
};

// A square mesh over the object's picture, row by row.
struct GridData {
  int side = 4;  // Vertices in a row or column: 4 for a nine-slice, else 2.
  std::vector<Vec2> vertices;
  std::vector<Vec2> uvs;  // 0 to 1 across the picture.
};

struct FloatRange {
  float low = 0;
  float high = 0;
};

// How a particle object emits copies of its picture. Times are seconds. The lists hold values
// spread evenly over a particle's life and are never empty.
struct ParticleRecipe {
  float rate = 0;
  int burst = 0;
  float duration = 0;  // 0 emits for ever.
  FloatRange life{1, 1};
  Vec2 area;
  float ring = 0;
  FloatRange speed;
  FloatRange direction{0, 2 * kPi};
  Vec2 gravity;
  float drag = 0;
  float wobble = 0;
  float wobble_hertz = 0.5f;
  FloatRange angle;
  FloatRange spin;
  FloatRange scale{1, 1};
  std::vector<float> sizes{1};
  std::vector<float> alphas{1};
  std::vector<Color> colors{Color{1, 1, 1, 1}};
  bool additive = false;
  bool prewarm = false;
  bool trail = false;
};

struct SubtitleCue {
  std::string text_id;
  int first_frame = 0;
  int last_frame = 0;
};

struct ObjectData;

// A cut-scene. Its parts are private to it: they never become scene objects.
struct VideoData {
  std::vector<ObjectData> parts;  // Parents first, in painting order.
  ClipData clip;
  std::vector<SubtitleCue> subtitles;
};

// What a binding answers to. kEnd is the end of a timer.
enum class BindingEvent : std::uint8_t { kPress, kRelease, kEnter, kLeave, kStartDrag, kDrag, kDrop, kEnd };

struct BindingData {
  BindingEvent event = BindingEvent::kPress;
  std::string action;
  std::string argument;
};

// One object as it starts. Only sprites, grids and particles have a picture.
struct ObjectData {
  std::string name;  // Generated names start with '~'.
  ObjectKind kind = ObjectKind::kNode;
  int parent = -1;          // Index of an earlier object in the same list, or -1.
  std::string parent_name;  // A top-level object attaches here once its whole module exists.
  std::string tag;

  Pose pose;
  float z = 0;
  Vec2 draw_offset;  // Added to the picture's own offset.
  bool visible = true;
  bool input = false;
  bool active = true;
  bool draggable = false;
  bool additive = false;
  bool playing = false;  // Timers, particles, videos, and an animation's start clip.
  std::optional<Rect> input_rect;
  std::optional<Rect> crop;

  std::vector<BindingData> bindings;
  std::string cursor;
  std::string popup;
  std::vector<std::pair<std::string, std::string>> extras;  // data-x-<key>

  std::optional<PictureData> picture;
  std::optional<ClipData> idle;  // One part; laid over the pose when drawing (see ApplyIdle).
  std::vector<ClipData> clips;
  std::string start_clip;
  float time = 0;
  std::optional<TextData> text;
  std::optional<GridData> grid;
  std::optional<ParticleRecipe> particles;
  std::optional<VideoData> video;
};

// All the objects of a module: parents first, siblings in painting order.
struct SceneData {
  std::vector<ObjectData> objects;
};

}  // namespace sb
