#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/track.h"
#include "engine/assets/scene_data.h"
#include "engine/input/pointer_event.h"
#include "engine/particles/particle_system.h"
#include "engine/text/text_block.h"

namespace sb {

// A rectangle that keeps its values while it is switched off.
struct SwitchedRect {
  bool on = false;
  Rect rect;
};

// Where a timer, clip or video has got to.
struct Playhead {
  bool playing = false;
  bool loop = false;
  bool ended = false;  // It ran out in this update and has not called back yet.
  float frame = 0;
  double time = 0;  // A timer's remainder; a float would drift over a countdown of minutes.
  const ClipData* clip = nullptr;
  std::string subtitle;  // The one last announced.
  Callback on_end;
};

// A scene object as the engine keeps it; the game sees it only through `Obj`. What drawing reads on
// every frame comes first, and what few objects need lies behind pointers.
struct Node : std::enable_shared_from_this<Node> {
  ObjectKind kind = ObjectKind::kNode;
  bool visible = true;
  bool active = true;
  bool input = true;
  bool drag = false;
  bool dragdrop = false;
  bool bake = false;
  bool deleted = false;
  bool ticking = false;
  int blend_mode = kBlendNormal;
  Pose pose;
  float z = 0;
  Vec2 draw_offset;
  SwitchedRect crop;
  const PictureData* picture = nullptr;
  const ObjectData* data = nullptr;  // Its clips, idle loop, cut-scene and extras.

  Node* parent = nullptr;
  std::vector<Node*> children;          // In the order they were attached.
  mutable std::vector<Node*> by_depth;  // Empty until `BackToFront` sorts it again.

  std::uint64_t serial = 0;  // Creation order.
  std::uint32_t position_writes = 0;
  std::string name;
  std::string tag;
  std::string res;
  std::string mask;
  SwitchedRect input_rect;
  std::unique_ptr<std::array<Handler, kEventCount>> handlers;

  std::vector<Track> tracks;
  Playhead playhead;
  std::unique_ptr<TextBlock> text;
  std::unique_ptr<GridData> grid;
  std::unique_ptr<ParticleSystem> particles;

  const std::vector<Node*>& BackToFront() const;
  bool IsInside(const Node& ancestor) const;
  const VideoData* Video() const {
    return kind == ObjectKind::kVideo && data && data->video ? &*data->video : nullptr;
  }
  Handler GetHandler(Event event) const {
    return handlers ? (*handlers)[static_cast<std::size_t>(event)] : Handler();
  }

  Transform Local() const { return Transform::Of(pose.pos, pose.scale, pose.angle); }
  Transform ToField() const { return ParentToField() * Local(); }
  Transform ParentToField() const { return parent ? parent->ToField() : Transform{}; }
  Vec2 FieldPos() const { return ParentToField().Apply(pose.pos); }
  Vec2 FieldScale() const;
  void MoveToFieldPos(Vec2 point) { pose.pos = ParentToField().Inverse().Apply(point); }
};

}  // namespace sb
