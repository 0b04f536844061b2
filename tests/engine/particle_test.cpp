#include <gtest/gtest.h>

#include "engine/particles/particle_system.h"

namespace sb {
namespace {

std::vector<Particle> After(float seconds, ParticleSystem& system, Vec2 origin = {}) {
  system.Update(seconds, origin);
  std::vector<Particle> particles;
  system.Collect(particles);
  return particles;
}

TEST(Particles, DrainLetsTheLivingFinishWhileStopClearsThem) {
  const ParticleRecipe recipe{.rate = 10};
  ParticleSystem system(recipe, 1);
  system.Start();
  EXPECT_EQ(After(5.05f, system).size(), 10);
  system.Drain();
  EXPECT_EQ(After(0.5f, system).size(), 5);
  system.Start();
  EXPECT_EQ(After(0.12f, system).size(), 4 + 2);
  system.Stop();
  EXPECT_TRUE(After(0, system).empty());
}

TEST(Particles, ABurstEndsByItselfAndCanBeRestarted) {
  const ParticleRecipe recipe{.burst = 7};
  ParticleSystem system(recipe, 1);
  system.Start();
  EXPECT_EQ(After(0.5f, system).size(), 7);
  EXPECT_TRUE(After(0.6f, system).empty());
  EXPECT_TRUE(system.IsFinished());
  system.Restart();
  EXPECT_EQ(After(0, system).size(), 7);
}

TEST(Particles, APrewarmedEmitterStartsFull) {
  const ParticleRecipe recipe{.rate = 10, .gravity = {0, 200}, .prewarm = true};
  ParticleSystem system(recipe, 1);
  system.Start();
  const std::vector<Particle> particles = After(0.05f, system);
  ASSERT_EQ(particles.size(), 10);
  EXPECT_NEAR(particles.front().pose.pos.y, 100 * 0.95 * 0.95, 0.01);
}

TEST(Particles, ATrailStaysWhereItWasBorn) {
  const ParticleRecipe recipe{.rate = 4, .trail = true};
  ParticleSystem system(recipe, 1);
  system.Start();
  system.Update(0, {0, 0});
  const std::vector<Particle> particles = After(0.5f, system, {100, 0});
  ASSERT_EQ(particles.size(), 3);
  EXPECT_EQ(particles[0].lag, Vec2(-100, 0));
  EXPECT_EQ(particles[1].lag, Vec2(-50, 0));
}

}  // namespace
}  // namespace sb
