#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "game/context.h"

namespace sb {

// An object's name, or a point.
using Spot = std::variant<std::string, Vec2>;

// Speeds and gravity are in tenths of a field unit per 0.05 s step; absent ones are drawn at random.
struct DropOptions {
  std::optional<float> v_x;
  std::optional<float> v_y;
  std::optional<float> v_a;
  float g = 40;
  float y_max = 1000;
  float y_min = -1000;
  float scale = 1.1;
  bool reverse = false;  // Flies in and lands on its place instead.
  float pause = 0;
  Callback func_end;
};

struct LevitationRange {
  float t_min = 0;
  float t_max = 0;
  float delta_min = 0;
  float delta_max = 0;
};

struct Levitation {
  Channel channel;  // The properties of a pair, such as kScale, float independently.
  LevitationRange range;
};

struct BlinkOptions {
  float blinkTime = 0.5;
  int blinkCount = 2;
  std::optional<float> startAlp;
  float midAlp = 1;
  Callback func_end;
};

struct SinusoidOptions {
  float time = 1;
  int iter_count = 1;
  Ease interpolation = Ease::kLinear;
  Callback func_end;
};

struct PathOptions {
  std::optional<float> turn_time;               // With one, the object turns to face along each segment.
  std::function<void(int segment)> on_segment;  // Counts from 1.
};

// The ready-made movements of `ld.Anim`.
class AnimMotions : public Service {
 public:
  using Service::Service;

  // A throw under gravity, until the object leaves the band from `y_min` to `y_max`.
  void ObjDrop(const std::string& object, const DropOptions& options = {});

  // An empty configuration is a gentle default on position and angle.
  void ObjLevitationStart(const std::string& object, std::vector<Levitation> configuration = {},
                          bool no_random_start = false);
  bool ObjLevitationStop(const std::string& object);  // False when it was not floating.
  void ObjLevitation(const std::string& object, const Levitation& levitation, bool random_start = false);

  // A missing object never calls back.
  void Blink(const std::string& object, BlinkOptions options = {});
  void SwitchByAlpha(const std::string& fade_out, const std::string& fade_in, float seconds = 0.5,
                     bool linear = false);
  // Fades a composite object as one picture.
  void BakedSwitch(const std::string& object, float alpha, float seconds);
  void BakedSwitch(const std::string& baked, const std::string& faded, float alpha, float seconds);
  // From the smaller value to the larger, swinging about it. The channel is the angle or kScale.
  void FallingSinusoid(const std::string& object, float value, float other_value, Channel channel,
                       const SinusoidOptions& options = {});
  void ObjPath(const std::string& object, std::vector<Vec2> path, float speed, Callback on_end = {},
               PathOptions options = {});

 private:
  std::map<std::string, std::vector<Levitation>> levitations_;
};

}  // namespace sb
