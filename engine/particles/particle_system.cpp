/*
 * Computes particles afresh from the clock instead of storing and stepping them. An emission holds
 * a seed and a time span, from which SampleParticles works out which particle numbers are alive
 * and rebuilds each from its own dice. ParticleSystem keeps the clock, the emissions that may
 * still have live particles and, for trails, the path of the origin. Update must run before
 * Collect for the clock and path to be current.
 */
#include "engine/particles/particle_system.h"

#include <algorithm>
#include <cmath>

namespace sb {
namespace {

// The random numbers of one particle: the same seed and number always give the same ones.
class Dice {
 public:
  Dice(std::uint32_t seed, std::int64_t number)
      : state_((std::uint64_t{seed} << 32) ^ static_cast<std::uint64_t>(number)) {}

  // SplitMix64, cut to the 24 bits that a float holds.
  float Next() {
    std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    // The top 24 bits over 2^24 give a value from 0 up to but not including 1.
    return static_cast<float>(bits >> 40) / (1 << 24);
  }
  float In(FloatRange range) { return std::lerp(range.low, range.high, Next()); }

 private:
  std::uint64_t state_;
};

float Mix(float a, float b, float t) { return std::lerp(a, b, t); }
Color Mix(Color a, Color b, float t) {
  return {Mix(a.r, b.r, t), Mix(a.g, b.g, t), Mix(a.b, b.b, t), Mix(a.a, b.a, t)};
}

// Spreads the values evenly over the life: with three values, progress 0.75 gives place 1.5,
// midway between the second and third. The list must not be empty.
template <typename T>
T OverLife(const std::vector<T>& values, float progress) {
  const float place = progress * static_cast<float>(values.size() - 1);
  const auto index = static_cast<std::size_t>(place);
  if (index + 1 >= values.size()) return values.back();
  return Mix(values[index], values[index + 1], place - static_cast<float>(index));
}

Vec2 Heading(float angle) { return {std::cos(angle), -std::sin(angle)}; }

// How far a particle has come, with its speed decaying by the recipe's drag.
Vec2 Travel(const ParticleRecipe& recipe, Vec2 velocity, float age) {
  // Kept apart because the formulas below divide by the drag. With drag, the distance from the
  // initial velocity levels off: speed 100 and drag 2 approach 50.
  if (recipe.drag <= 0) return velocity * age + recipe.gravity * (age * age / 2);
  const float coasted = (1 - std::exp(-recipe.drag * age)) / recipe.drag;
  return velocity * coasted + recipe.gravity * ((age - coasted) / recipe.drag);
}

// The order of the draws is part of a particle's look: one inserted or skipped would change those
// after it. The dice come by value, so each call starts from the particle's first draw.
void AddParticle(const ParticleRecipe& recipe, Dice dice, float age, std::vector<Particle>& out) {
  const float life = dice.In(recipe.life);
  if (age >= life) return;
  const float progress = age / life;
  const Vec2 heading = Heading(dice.In(recipe.direction));
  const Vec2 lot{dice.Next() - 0.5f, dice.Next() - 0.5f};
  const Vec2 birthplace{lot.x * recipe.area.x, lot.y * recipe.area.y};

  Pose pose;
  pose.pos = birthplace + heading * recipe.ring + Travel(recipe, heading * dice.In(recipe.speed), age);
  // Drawn even without wobble, so switching wobble on leaves angle, spin and size as they were.
  const float phase = dice.Next() * 2 * kPi;
  if (recipe.wobble != 0) {
    // Subtracting the sine of the phase makes the offset zero at birth, so no particle jumps
    // sideways from its birthplace.
    pose.pos.x += recipe.wobble * (std::sin(phase + age * recipe.wobble_hertz * 2 * kPi) - std::sin(phase));
  }
  pose.angle = dice.In(recipe.angle);
  pose.angle += dice.In(recipe.spin) * age;
  const float size = dice.In(recipe.scale) * OverLife(recipe.sizes, progress);
  pose.scale = {size, size};
  pose.alpha = OverLife(recipe.alphas, progress);
  pose.color = OverLife(recipe.colors, progress);
  out.push_back({.pose = pose, .age = age, .lot = lot});
}

// When the emission ends, by request or because the recipe has run its course.
double EndOf(const ParticleRecipe& recipe, const Emission& emission) {
  // A recipe with only a burst ends as it starts, so Start can fire it again at once.
  if (recipe.rate <= 0) return emission.start;
  return recipe.duration > 0 ? std::min(emission.end, emission.start + recipe.duration) : emission.end;
}

}  // namespace

void SampleParticles(const ParticleRecipe& recipe, const Emission& emission, double time,
                     std::vector<Particle>& out) {
  const double elapsed = time - emission.start;
  if (elapsed < 0) return;
  if (elapsed < recipe.life.high) {
    // The inverted seed gives burst particle 0 other dice than stream particle 0.
    const std::uint32_t burst_seed = ~emission.seed;
    for (int i = 0; i < recipe.burst; ++i)
      AddParticle(recipe, Dice(burst_seed, i), static_cast<float>(elapsed), out);
  }
  if (recipe.rate <= 0) return;

  // Particle n is born n / rate seconds in; a prewarmed emitter has those with negative numbers too.
  const double oldest = elapsed - recipe.life.high;
  const double newest = std::min(time, EndOf(recipe, emission)) - emission.start;
  // With rate 10, a longest life of 2 and 5 seconds elapsed, numbers 30 to 50 are tried. At 1
  // second they are 0 to 10, or -10 to 10 when prewarmed.
  const auto first =
      static_cast<std::int64_t>(std::ceil((recipe.prewarm ? oldest : std::max(oldest, 0.0)) * recipe.rate));
  const auto last = static_cast<std::int64_t>(std::floor(newest * recipe.rate));
  for (std::int64_t n = first; n <= last; ++n) {
    // Rounding could make the newest particle's age slightly negative.
    const double age = std::max(elapsed - static_cast<double>(n) / recipe.rate, 0.0);
    AddParticle(recipe, Dice(emission.seed, n), static_cast<float>(age), out);
  }
}

void ParticleSystem::Start() {
  if (!IsEmitting()) emissions_.push_back({.seed = seed_++, .start = time_});
}

void ParticleSystem::Drain() {
  // Ends the births only; particles already out live on, unlike with Stop.
  if (IsEmitting()) emissions_.back().end = time_;
}

void ParticleSystem::Stop() {
  emissions_.clear();
  path_.clear();
}

void ParticleSystem::Restart() {
  Stop();
  Start();
}

bool ParticleSystem::IsEmitting() const {
  // Checking the last emission is enough, as Start adds one only after the previous has ended.
  return !emissions_.empty() && time_ < EndOf(*recipe_, emissions_.back());
}

void ParticleSystem::Update(float seconds, Vec2 origin) {
  time_ += seconds;
  const double forgotten = time_ - recipe_->life.high;
  // An emission outlasts its end by the longest life, until its last particle must be gone.
  std::erase_if(emissions_, [&](const Emission& emission) { return EndOf(*recipe_, emission) < forgotten; });
  if (!recipe_->trail) return;
  path_.push_back({time_, origin});
  while (path_.front().time < forgotten) path_.pop_front();
}

// Interpolates between the footprints around a time and holds the first or last origin outside
// them. The path must not be empty. Footprints at 1.0 and 1.2 give time 1.05 a quarter of the way.
Vec2 ParticleSystem::OriginAt(double time) const {
  const auto next = std::ranges::upper_bound(path_, time, {}, &Footprint::time);
  if (next == path_.begin()) return next->origin;
  const Footprint& previous = *std::prev(next);
  if (next == path_.end()) return previous.origin;
  const auto t = static_cast<float>((time - previous.time) / (next->time - previous.time));
  return previous.origin + (next->origin - previous.origin) * t;
}

void ParticleSystem::Collect(std::vector<Particle>& out) const {
  const std::size_t first = out.size();
  for (const Emission& emission : emissions_) SampleParticles(*recipe_, emission, time_, out);
  if (path_.empty()) return;
  // Starts at `first` so that particles already in the caller's list keep their lag. The lag is
  // the origin at birth minus the origin now.
  for (std::size_t i = first; i < out.size(); ++i)
    out[i].lag = OriginAt(time_ - out[i].age) - path_.back().origin;
}

}  // namespace sb
