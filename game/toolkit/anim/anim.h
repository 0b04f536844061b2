#pragma once

#include <string>
#include <vector>

#include "game/context.h"
#include "game/toolkit/anim/clips.h"
#include "game/toolkit/anim/curves.h"
#include "game/toolkit/anim/groups.h"
#include "game/toolkit/anim/motions.h"
#include "game/toolkit/anim/sparkle_flights.h"
#include "game/toolkit/anim/tweens.h"

namespace sb {

using AnimTable = Hub<AnimClips, AnimCurves, AnimGroups, AnimMotions, AnimSparkleFlights, AnimTweens>;

struct PlayedClip {
  std::string anim;
  std::string animfunc;
};

// Clip playback for scripts, and `ld.Anim` with its presets.
class Animations : public Service {
 public:
  using Service::Service;

  // At the clip's end raises "ldAnimPlay_end", then calls back. With no animation and no clip it only
  // calls back, at the next frame.
  void AnimPlay(const std::string& animation, const std::string& clip, Callback on_end = {},
                const std::string& sound = "");
  void AnimReverse(const std::string& animation, Callback on_end = {}, const std::string& sound = "",
                   Ease ease = Ease::kLinear);

  AnimTable Anim{*this};
  // While "ldAnimPlay_end" is handled, its first entry is the clip that ended; otherwise empty.
  std::vector<PlayedClip> LastAnimPlayed;
};

}  // namespace sb
