#pragma once

#include <optional>
#include <string>

#include "game/context.h"
#include "game/toolkit/anim/motions.h"

namespace sb {

struct VortexOptions {
  float animTime = 0.4;
  float Rot = 0.5;  // Turns of each spiral.
  float R = 200;    // The ring's radius.
  int P = 5;        // Particles.
  float start_scale = 0;
  float end_scale = 1;
  std::string res = "assets/interface/resources/item_back";
  bool expand = false;
  bool straight = false;
  std::string parent;
  float animEnd = 2;  // When everything is deleted.
  float ang0 = 0;
  std::string galactic_root;  // A node that carries the particles and spins.
  float galactic_Rot = 4;
  bool galactic_createroot = true;
  float galactic_dir = 1;
  float galactic_scaleend = 0.5;
  std::optional<float> galactic_animtime;
};

struct FlyStarOptions {
  bool isClearTarget = false;  // The target shrinks away when the star arrives.
  Callback func_end;
  std::string root;
};

// The sparkling flights of `ld.Anim`.
class AnimSparkleFlights : public Service {
 public:
  using Service::Service;

  // Sparkles spiral from a ring into the centre, or out.
  void Vortex(const Spot& centre, const VortexOptions& options = {}, Callback on_end = {});
  // The object shrinks into a star that flies to the target. The form without options clears the target.
  void FlyStarMode(const std::string& object, const Spot& target, const FlyStarOptions& options);
  void FlyStarMode(const std::string& object, const Spot& target, Callback on_end = {});
  // A burst of particles over the object's picture.
  void FxFind(const std::string& object,
              const std::string& resource = "assets/interface/resources/fx/effects_ho");
};

}  // namespace sb
