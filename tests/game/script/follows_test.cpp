#include <gtest/gtest.h>

#include <string>

#include "game/script/location.h"
#include "tests/support/game_fixture.h"

namespace sb {
namespace {

// The hall with two steps that follow its key, each writing its name when it ends. The later one is
// registered first, so only the option can put the other ahead of it: a step runs in the order in which
// its catch-up asked for it.
class CatchingUpHall : public Location {
 public:
  static constexpr char kName[] = "rm_hall";
  using Location::Location;

  static inline std::string order;

  void Init() override {
    using namespace steps;
    const Section hall = Room();
    hall.Take({.item = "key", .energy = Energy::kNone});
    hall.Click({.name = "later",
                .click_place = "grm_hall_yard",
                .pressable = false,
                .energy = Energy::kNone,
                .follows = {"get_key"},
                .then = {[] { order += "later "; }}});
    hall.Click({.name = "first",
                .click_place = "gzz_hall_chest",
                .pressable = false,
                .energy = Energy::kNone,
                .follows = {"get_key"},
                .catches_up_first = true,
                .then = {[] { order += "first "; }}});
  }

  void PreOpen() override {}  // The hall has no ambience.
};

TEST_F(GameFixture, ACatchUpAskedForFirstIsAskedBeforeThePlacesOwnOpen) {
  steps = {"opn_hall", "get_key", "clk_first", "clk_later"};
  AddPlace<CatchingUpHall>();
  Start();
  Click("spr_hall_key");
  EXPECT_EQ(CatchingUpHall::order, "") << "following steps come of themselves only on an opening";

  Restart();
  EXPECT_EQ(CatchingUpHall::order, "first later ");
  CatchingUpHall::order.clear();
  Restart();
  EXPECT_EQ(CatchingUpHall::order, "") << "a done step is not caught up again";
}

}  // namespace
}  // namespace sb
