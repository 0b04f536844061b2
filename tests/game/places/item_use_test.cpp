/*
 * Drags one item onto gates, zones and empty spots and checks whether the drop opens a place, runs
 * a step or is refused. Each test first takes the crank with StartWithCrank and then calls DropOn,
 * which leaves its verdict in refused; the steps that ran are listed in performed.
 */
#include <gmock/gmock.h>

#include "game/places/inventory_module.h"
#include "tests/support/attic_fixture.h"

namespace sb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The attic with the crank in hand, dropped on places that take it or refuse it.
class ItemUseTest : public AtticFixture {
 protected:
  void StartWithCrank() {
    Start();
    play().Click("spr_attic_crank");
    play().Settle();
  }
  void DropOn(const Target& target) {
    play().Drag("inv_crank", target);
    // Must be read before the waits, because the refusal is known by its sound, which may have
    // ended by then. Each drop overwrites the last result.
    refused = engine().audio.IsPlaying(SoundFile("reserved/aud_wrong_apply"));
    play().Wait(2);
    play().Settle();
  }

  bool refused = false;
};

TEST_F(ItemUseTest, ADropOnAGateOpensThePlaceAndADropThereRunsItsStep) {
  StartWithCrank();
  DropOn("gzz_attic_safe");
  EXPECT_EQ(common().GetCurrentSubRoom(), "zz_safe");
  // Opening the zone uses nothing up: the step waits for a second drop, inside the zone.
  EXPECT_THAT(performed, IsEmpty());

  DropOn("gfx_safe_crank_zone");
  EXPECT_FALSE(common().IsInSubRoom()) << "its only step is done";
  DropOn("gmg_attic_clock");
  ASSERT_EQ(play().Room(), "mg_clock");
  DropOn("gfx_clock_crank_zone");
  EXPECT_THAT(performed, ElementsAre("rm_attic.use_crank_safe", "mg_clock.use_crank_clock"));
  EXPECT_FALSE(refused);
}

TEST_F(ItemUseTest, PlacesThatAreNotInFrontTakeNoDrop) {
  StartWithCrank();
  DropOn(Vec2{310, 500});  // Where the loft has its place.
  EXPECT_TRUE(refused);
  Enter("gzz_attic_safe");
  // The right place for the crank, but it lies in the room behind the open zone.
  DropOn("gfx_attic_crank_zone");
  EXPECT_TRUE(refused);
  EXPECT_THAT(performed, IsEmpty());
}

TEST_F(ItemUseTest, TheLockASwitchedOffPlaceAndADoneStepEachRefuseTheRightDrop) {
  StartWithCrank();
  const Obj place = obj("gfx_attic_crank_zone");
  ld().UseItemLock = true;
  DropOn(place.Name());
  EXPECT_TRUE(refused);
  ld().UseItemLock = false;
  place.SetInput(false);
  DropOn(place.Name());
  EXPECT_TRUE(refused);
  place.SetInput(true);
  DropOn(place.Name());
  EXPECT_FALSE(refused);
  // The step is done now, so the same drop that just worked is refused.
  DropOn(place.Name());
  EXPECT_TRUE(refused);
  EXPECT_THAT(performed, ElementsAre("rm_attic.use_crank_attic"));
}

TEST_F(ItemUseTest, AKnownWrongUseGetsItsOwnAnswer) {
  registry.Add("attic_inventory", {"level_inv", [](const Context& context) {
                                     return std::make_unique<InventoryModule>(context);
                                   }});
  StartWithCrank();
  modules().Load("attic_inventory");
  int answers = 0;
  // Needs the inventory module loaded above. The answer belongs to this pair of item and place,
  // and it replaces the refusal.
  ld().GetInventoryModule()->use_add["inv_crank"] = {{"gfx_attic_stove_zone", Callback([&] { ++answers; })}};
  DropOn("gfx_attic_stove_zone");
  EXPECT_EQ(answers, 1);
  EXPECT_FALSE(refused);
}

TEST_F(ItemUseTest, AnItemLeavesWithItsLastUse) {
  StartWithCrank();
  // Three of the crank's four uses are done without a drop. The bar keeps it until the fourth.
  Finish({"use_crank_safe", "use_crank_clock", "use_crank_loft"});
  play().Settle();
  EXPECT_TRUE(interface().InventoryHolds("inv_crank"));
  DropOn("gfx_attic_crank_zone");
  EXPECT_FALSE(interface().InventoryHolds("inv_crank"));
}

}  // namespace
}  // namespace sb
