#pragma once

#include <optional>
#include <string>

#include "game/context.h"

namespace sb {

struct SetOptions {
  std::optional<float> turns;  // The position takes a spiral path.
  Ease ease = Ease::kInOut;
  Callback on_end = {};  // When the properties have arrived; at once without a time.
};

struct ColorOptions {
  float min = 0.35;
  float max = 1;
  float t = 0.35;  // For the whole way between the two.
};

struct ColorChange {
  float duration = 0;
  float level = 0;
};

struct ColorRGBOptions {
  Color color;
  float t_scale = 0.33;  // From black to white.
  float pause = 0;
  Ease interpolation = Ease::kOut;
  Callback func_end;
};

struct FlyOptions {
  std::optional<float> x;  // An axis without a target keeps its coordinate.
  std::optional<float> y;
  std::optional<float> t;
  float speed = 2000;
  float speed_pow = 0.5;
  float pause = 0;
  Ease interpolation = Ease::kOut;
  // With any of these three, the axes are animated apart.
  std::optional<Ease> interpolation_x;
  std::optional<Ease> interpolation_y;
  bool interpolation_rnd = false;
  Callback func_end;
};

struct TurnOptions {
  float speed = 8;
  float speed_pow = 0.75;
  Ease interpolation = Ease::kInOut;
  std::optional<float> t;
};

// The part of `ld.Anim` that brings one object from where it is to a target. The presets answer their
// duration, which follows from the way still to go unless it is given.
class AnimTweens : public Service {
 public:
  using Service::Service;

  // Without a time, sets the properties at once. With one, angles take the short way, and a flag is
  // switched off at the next frame or on at the end. Does nothing for a missing object, whose `on_end` is
  // never called.
  void Set(const std::string& object, const Properties& targets, std::optional<float> seconds = {},
           const SetOptions& options = {});
  // Follows a list of fractions: 0 is the current value and 1 the target.
  void Set(const std::string& object, const Properties& targets, const Keys& fractions);

  // Fades to `peak` or to 0; `full_time` is for the whole way. A missing object never calls back.
  std::optional<float> Light(const std::string& object, bool on, float peak = 1, float full_time = kLightTime,
                             Callback on_end = {});
  std::optional<float> Light(const std::string& object, bool on, float peak, Callback on_end);
  std::optional<float> Light(const std::string& object, bool on, Callback on_end);
  void LightBlink(const std::string& object, Callback on_end = {});

  float Scale(const std::string& object, float target, Callback on_end = {},
              std::optional<float> seconds = {}, Ease ease = Ease::kOut);
  float ScaleX(const std::string& object, float target, Callback on_end = {},
               std::optional<float> seconds = {}, Ease ease = Ease::kOut);
  float ScaleY(const std::string& object, float target, Callback on_end = {},
               std::optional<float> seconds = {}, Ease ease = Ease::kOut);
  float ScaleXY(const std::string& object, Vec2 target, Callback on_end = {},
                std::optional<float> seconds = {}, Ease ease = Ease::kOut);

  std::optional<ColorChange> Color(const std::string& object, bool bright, const ColorOptions& options = {});
  // The answer includes the pause.
  std::optional<float> ColorRGB(const std::string& object, const ColorRGBOptions& options = {});
  // The answer leaves the pause out.
  float Fly(const std::string& object, FlyOptions options);
  float AngNorm(const std::string& object, float target, Callback on_end = {},
                const TurnOptions& options = {});

  static constexpr float kLightTime = 0.3;
};

}  // namespace sb
