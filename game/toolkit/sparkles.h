#pragma once

#include <map>
#include <optional>
#include <string>

#include "game/context.h"
#include "game/toolkit/anim/motions.h"

namespace sb {

struct SparkleOptions {
  bool sound = false;
  std::string resource = "assets/interface/resources/effects_ho_fly";
  bool keep = false;  // The caller deletes the particles.
};

struct FreeSparkleOptions {
  std::string resource = "assets/interface/resources/effects_ho_fly2";
  std::string root;  // By default above the interface.
};

struct MicroClickOptions {
  float z = 39;
  float delay = 0.2;         // The least time between two puffs.
  std::optional<float> cap;  // Of live puffs; by default as many as the delay allows.
  float life_time = 2;
};

// The particle feedback of finds and clicks.
class Sparkles : public Service {
 public:
  using Service::Service;

  // The pick-up: lifts the object above the interface, where it sparkles and fades. Then it is deleted,
  // or with `keep` switched off. Does nothing for a missing, invisible or inactive object.
  void FxAnmObj(const std::string& object, bool keep = false, Keys alpha_keys = {});
  // Sparkles over an object that stays where it is. Answers the particles' name when they are kept.
  std::string FxBlickAnmObj(const std::string& object, const SparkleOptions& options = {});
  void FxBlick(const Spot& target = Vec2{}, const FreeSparkleOptions& options = {});
  // A puff at the pointer: "click_fx" or "dust_small_wall".
  void MicroClick(const std::string& kind, const MicroClickOptions& options = {});
  // Keeps the sparkles of every hidden-object gate inside the gate's lower part.
  void SetGHOMask();

 private:
  struct PuffCount {
    int live = 0;
    int next_number = 0;
  };
  std::map<std::string, PuffCount> puffs_;  // By the stem of their names, which holds place and kind.
};

}  // namespace sb
