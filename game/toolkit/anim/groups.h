#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/context.h"
#include "game/toolkit/anim/motions.h"
#include "game/toolkit/anim/tweens.h"

namespace sb {

struct ScaleWaveOptions {
  float t_anim = 0.4;
  float t_step = 0.075;
  std::optional<float> t_half;
  Ease interpolation_beg = Ease::kInOut;
  Ease interpolation_end = Ease::kInOut;
  std::optional<float> scale_x_end;
  std::optional<float> scale_y_end;
  std::string sound;
};

// The part of `ld.Anim` that runs a preset over many objects with staggered starts, and calls back once
// when all have ended. A wave spreads from a point, in field units a second.
class AnimGroups : public Service {
 public:
  using Service::Service;

  void ObjsDrop(const std::vector<std::string>& objects, Callback on_end = {}, float step = 0,
                const DropOptions& options = {});
  void ObjsDropWave(const std::vector<std::string>& objects, Vec2 origin = kFieldCentre, Callback on_end = {},
                    float wave_speed = kWaveSpeed, const DropOptions& options = {});
  void ObjsLight(const std::vector<std::string>& objects, bool on, Callback on_end = {}, float step = 0,
                 float peak = 1, float full_time = AnimTweens::kLightTime);
  void ObjsLightWave(const std::vector<std::string>& objects, bool on, Vec2 origin, Callback on_end = {},
                     float peak = 1, float full_time = AnimTweens::kLightTime, float wave_speed = kWaveSpeed);
  void AngNormWave(const std::vector<std::string>& objects, float target, Vec2 origin, Callback on_end,
                   float wave_speed, const TurnOptions& options = {});
  // Answers the time until `on_end`.
  float ScaleWave(const std::vector<std::string>& objects, float peak, Callback on_end = {},
                  const ScaleWaveOptions& options = {});

 private:
  static constexpr float kWaveSpeed = 1000;
};

}  // namespace sb
