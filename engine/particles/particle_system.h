#pragma once

#include <cstdint>
#include <deque>
#include <limits>
#include <vector>

#include "engine/assets/scene_data.h"

namespace sb {

// One copy of the emitter's picture, in the emitter's coordinates.
struct Particle {
  Pose pose;
  Vec2 lag;  // Trails only: a further shift in field coordinates, back to where it was born.
  float age = 0;
  Vec2 lot;  // Where in the area it was born, from -0.5 to 0.5 on each axis.
};

// A stretch of time during which an emitter emits.
struct Emission {
  std::uint32_t seed = 0;
  double start = 0;
  double end = std::numeric_limits<double>::infinity();
};

// Appends the particles of `emission` that live at `time`, oldest first. Every path is a closed
// formula of the seed and the time, so a video can show its snow at any frame.
void SampleParticles(const ParticleRecipe& recipe, const Emission& emission, double time,
                     std::vector<Particle>& out);

// A running emitter. It keeps only when it emitted, not its particles: updating is next to free,
// and the particles are worked out when they are drawn. It starts stopped.
class ParticleSystem {
 public:
  // `recipe` must outlive the system.
  ParticleSystem(const ParticleRecipe& recipe, std::uint32_t seed) : recipe_(&recipe), seed_(seed) {}

  // Emits, unless it already does. Living particles live on.
  void Start();
  // Stops emitting; living particles live on.
  void Drain();
  // Stops emitting and removes every particle.
  void Stop();
  void Restart();

  bool IsEmitting() const;
  // Neither emits nor can have a living particle.
  bool IsFinished() const { return emissions_.empty(); }
  const ParticleRecipe& recipe() const { return *recipe_; }

  // `origin` is the emitter's place on the field; it matters only when the recipe has `trail`.
  void Update(float seconds, Vec2 origin = {});

  void Collect(std::vector<Particle>& out) const;

 private:
  struct Footprint {
    double time = 0;
    Vec2 origin;
  };

  Vec2 OriginAt(double time) const;

  const ParticleRecipe* recipe_;
  std::uint32_t seed_;
  double time_ = 0;
  std::vector<Emission> emissions_;
  std::deque<Footprint> path_;
};

}  // namespace sb
