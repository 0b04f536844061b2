#include <gtest/gtest.h>

#include <string>

#include "game/script/location.h"
#include "tests/support/game_fixture.h"

namespace sb {
namespace {

// A porch with two things on a bench, each casting its shadow; the bench casts one too. The rows say
// nothing about shadows.
class Porch : public Location {
 public:
  static constexpr char kName[] = "rm_porch";
  using Location::Location;

  void Init() override {
    using namespace steps;
    const Section porch = Room();
    porch.Take({.item = "mitten", .energy = Energy::kNone});
    porch.Take({.item = "scarf", .energy = Energy::kNone});
  }

  void PreOpen() override {}  // The porch has no ambience.
};

TEST_F(GameFixture, ATakenThingTakesItsOwnShadowAlongAndItStaysGoneAfterARestart) {
  steps = {"opn_porch", "get_mitten", "get_scarf"};
  AddPlace<Porch>();
  Start();
  const auto shown = [this](const std::string& name) { return obj(name).Exists() && obj(name).Visible(); };
  Click("spr_porch_mitten");
  ASSERT_TRUE(profile_state().Current().IsDone("get_mitten"));

  for (const bool restarted : {false, true}) {
    if (restarted) Restart();
    EXPECT_FALSE(shown("spr_porch_mitten_sh")) << "restarted: " << restarted;
    EXPECT_TRUE(shown("spr_porch_scarf_sh")) << "another thing's shadow stays, restarted: " << restarted;
    EXPECT_TRUE(shown("spr_porch_bench_sh")) << "restarted: " << restarted;
  }
}

}  // namespace
}  // namespace sb
