/*
 * Checks the counts and positions of particles, first on a bare ParticleSystem and then through
 * what a scene draws. The bare tests advance time through After, and their expected numbers follow
 * from a particle life of one second and a first birth at the moment of the start. The mask test
 * instead reads the draw list, because masking shows only there.
 */
#include <gtest/gtest.h>

#include "engine/draw/draw_list.h"
#include "engine/particles/particle_system.h"
#include "tests/engine/engine_fixture.h"

namespace sb {
namespace {

// Passing 0 seconds reads the particles as they are, without ageing them.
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
  // Births come at 0, 0.1, 0.2 and so on. At 5.05 those from 4.1 to 5.0 are alive, which makes 10.
  EXPECT_EQ(After(5.05f, system).size(), 10);
  system.Drain();
  EXPECT_EQ(After(0.5f, system).size(), 5);
  system.Start();
  // Time is now 5.67: of the drained ones those born from 4.7 to 5.0 remain, and the new start has
  // given births at 0 and 0.1.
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
  // The oldest particle comes first and is 0.95 seconds old. Falling from rest it has covered half
  // of 200 times 0.95 squared.
  EXPECT_NEAR(particles.front().pose.pos.y, 100 * 0.95 * 0.95, 0.01);
}

TEST(Particles, ATrailStaysWhereItWasBorn) {
  const ParticleRecipe recipe{.rate = 4, .trail = true};
  ParticleSystem system(recipe, 1);
  system.Start();
  // Fixes where the emitter begins. The next update moves it 100 to the right within half a
  // second.
  system.Update(0, {0, 0});
  const std::vector<Particle> particles = After(0.5f, system, {100, 0});
  ASSERT_EQ(particles.size(), 3);
  EXPECT_EQ(particles[0].lag, Vec2(-100, 0));
  // The lag is the birthplace minus the present origin. This one was born at 0.25 seconds, when
  // the emitter was halfway at 50, so births within one long update must be placed along the way.
  EXPECT_EQ(particles[1].lag, Vec2(-50, 0));
}

// The centres of the quads that the scene draws.
std::vector<Vec2> DrawnQuads(Scene& scene) {
  DrawList list;
  scene.Draw(list);
  std::vector<Vec2> centres;
  for (const DrawCommand& command : list.commands) {
    // Text and commands without a picture are not particles and would spoil the count.
    if (command.text_run >= 0 || command.picture.empty()) continue;
    // A quad is two triangles, hence six indices. Two opposite corners are counted twice, which
    // leaves the mean at the centre.
    for (int quad = command.first_index; quad < command.first_index + command.index_count; quad += 6) {
      Vec2 sum;
      for (int corner = 0; corner < 6; ++corner)
        sum = sum + list.vertices[list.indices[quad + corner]].position;
      centres.push_back(sum / 6);
    }
  }
  return centres;
}

using ParticleMaskTest = EngineFixture;

TEST_F(ParticleMaskTest, AMaskedSystemDrawsOnlyOverItsMaskWhereverTheMaskIs) {
  constexpr float kWindowRadius = 20;
  constexpr float kFlakeRadius = 3;
  scene().Load("assets/fixtures/particles");
  const Obj snow = scene()["pfx_snow"].AttachTo(kLevelRoot);
  // Hidden, so that its own quad is not counted. It must work as a mask all the same.
  const Obj window = scene()["spr_window"].SetVisible(false);
  RunFrames(1);
  const std::size_t unmasked = DrawnQuads(scene()).size();
  ASSERT_GT(unmasked, 100u);

  snow.Set(Prop::kMask, "spr_window");
  // No frame runs in this loop, so the same particles are drawn each time and only the mask has
  // moved.
  for (const Vec2 place : {Vec2(100, 100), Vec2(700, 500)}) {
    window.SetPos(place);
    const std::vector<Vec2> drawn = DrawnQuads(scene());
    EXPECT_FALSE(drawn.empty());
    EXPECT_LT(drawn.size(), unmasked * 0.9) << "only those born inside the circle";
    for (const Vec2 centre : drawn)
      EXPECT_LE((centre - place).Length(), kWindowRadius + kFlakeRadius) << centre.x << "," << centre.y;
  }
}

}  // namespace
}  // namespace sb
