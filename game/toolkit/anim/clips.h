#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "game/context.h"

namespace sb {

// The id of a black-bar remark, or something to do instead; nothing by default.
using Reaction = std::variant<std::monostate, std::string, Callback>;

struct PlayVidOptions {
  std::string picture;  // Cross-fades into the video.
  std::string sound;
  float fade_time = 0.3;
  Callback on_load;
};

// A swing from `value0` to `value0 - dvalue` and back, unless `keys` are given.
struct NeedMovement {
  Channel anim_type = Prop::kPosY;
  float T = 0.4;
  float value0 = 0;
  float dvalue = 10;
  Keys keys;
};

// The part of `ld.Anim` that plays clips and videos. An empty sound name is silence.
class AnimClips : public Service {
 public:
  using Service::Service;

  // The reaction to a press on a place whose item is missing: a hint clip under the general lock, then
  // the remark. With no animation and no clip, the remark comes at the next frame.
  void Need(const std::string& animation, const std::string& clip, Reaction reaction = {},
            const std::string& sound = "");
  void Need_Simple(const std::string& object, const std::string& text_id = "", const std::string& sound = "",
                   const NeedMovement& movement = {}, Callback on_end = {});
  // Does nothing, and never calls back, while the animation is playing.
  void PlayCheck(const std::string& animation, const std::string& clip, const std::string& sound = "",
                 Callback on_end = {});
  void PlayFromStatic(const std::string& animation, const std::string& clip, const std::string& idle_clip,
                      Callback on_end = {}, bool no_lock = false);
  void PlayVid(const std::string& video, const std::string& parent, Callback on_end = {},
               PlayVidOptions options = {});

  // Runs the current clip back to frame 0 at its normal speed.
  void Reverse(const std::string& animation, Callback on_end = {}, const std::string& sound = "",
               Ease ease = Ease::kLinear);
  // Runs the current clip to its nearer end, and answers how long that takes.
  std::optional<float> ToBegin(const std::string& animation, float clip_seconds, Callback on_end = {},
                               float speed = 2);

  // Wraps each child "spr_x" in a node "obj_x" that the clips drive in its place, so that a script can
  // change the picture without the clips undoing it.
  void ReTag(const std::string& animation, const std::string& prefix = "obj_", bool mark_tags = false);
  void ReTag(const std::vector<std::string>& animations, const std::string& prefix = "obj_",
             bool mark_tags = false);
};

}  // namespace sb
