/*
 * Drives the port layer and its energy gate on a running attic level. The port() and gate()
 * accessors reach the two objects under test, and the fixture's bridge stands at the other end: it
 * decides whether energy is granted and records the checks, tutorials and events sent to it. Start
 * comes first in the attic tests, since they work on the started level. The last test needs no
 * level and checks only the text form of a saved table.
 */
#include <gmock/gmock.h>

#include "tests/support/attic_fixture.h"

namespace sb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The attic behind the phone layer's gates.
class PortTest : public AtticFixture {
 protected:
  Port& port() const { return level().port; }
  PortCommon& gate() const { return level().port_common; }
};

TEST_F(PortTest, TheEnergyGateDescribesTheActionAndLeadsToTheShop) {
  Start();
  Finish({"get_crank"});
  EXPECT_TRUE(gate().CheckEnergy("clk_note"));
  // The bridge refuses from here to the end of the test, so the later calls for "get" and "hint"
  // are refused too.
  bridge.grants = false;
  EXPECT_FALSE(gate().CheckEnergy("openho", /*check_only=*/true));
  // "clk_note" gives its prefix as the kind and itself as the subject. "openho" has no suffix, so
  // the current room stands as the subject. A check_only call is marked at the end.
  EXPECT_THAT(bridge.checks, ElementsAre("clk|clk_note|location:rm_attic, step:use_crank_safe",
                                         "openho|rm_attic|location:rm_attic, step:use_crank_safe|check"));
  EXPECT_THAT(bridge.tutorials, IsEmpty());

  gate().CheckEnergy("get");
  gate().CheckEnergy("hint");
  EXPECT_EQ(gate().GetShopPage(), ShopPage::kCoins);
  bridge.finished_tutorials = 2;
  gate().CheckEnergy("get");
  EXPECT_THAT(bridge.tutorials, ElementsAre(2, 3, 3));
}

TEST_F(PortTest, TheFirstTapBlockToEndReleasesTheBlockerEvenDuringAPause) {
  Start();
  engine().SetLevelPaused(true);
  port().TapDown(1);
  play().Wait(0.5);
  port().TapDown(1);
  EXPECT_EQ(engine().GetInput().HitTest({-160, 760}), "obj_port_tap_down");
  // This is 1.05 s after the first tap block and 0.55 s after the second. The second would last
  // until 1.5 s, so the blocker's absence shows that the first one's end released it.
  play().Wait(0.55);
  EXPECT_NE(engine().GetInput().HitTest({-160, 760}), "obj_port_tap_down");
}

TEST_F(PortTest, ATapOnAnItemDoesWhatHoveringDid) {
  Start();
  std::string calls;
  obj("gfx_attic_stove_zone").On(Event::kEnter, [&] { calls += "hover "; }).On(Event::kPress, [&] {
    calls += "press";
  });
  // Once the zone is registered here, moving onto it no longer fires kEnter. The click then
  // delivers kEnter before kPress.
  port().InventoryPopupItem("gfx_attic_stove_zone");
  play().Move("gfx_attic_stove_zone");
  EXPECT_EQ(calls, "");
  play().Click("gfx_attic_stove_zone");
  EXPECT_EQ(calls, "hover press");
  EXPECT_TRUE(port().inventory_info.back().event_mdown);
}

TEST_F(PortTest, SmallVideosAreEnlargedOnceAndCutScenesNever) {
  // A cave whose bonfire burns in a half-size film beside its full-screen one.
  registry.AddFacts("rm_caveext",
                    {.videos = {{"vid_bonfireext_bonfire_fire_cycle", 0.5f}, {"vid_caveext_vid_trap"}}});
  Start();
  const Obj fire = scene().Create("vid_bonfireext_bonfire_fire_cycle", ObjectKind::kVideo).SetScale(0.5f);
  const Obj trap =
      scene().Create("vid_caveext_vid_trap", ObjectKind::kVideo).SetCropRect(Rect{0, 0, 1366, 768});
  fire.SetDrawOffset({10, 0});
  port().VideoResizeInRoom("rm_caveext");
  // The second call must change nothing: enlarging again would take the scale from 1 to 2 and
  // halve the offset once more. The offset goes from 10 to 5 as the scale doubles, so their
  // product stays 5.
  port().VideoResizeInRoom("rm_caveext");
  EXPECT_EQ(fire.Scale(), Vec2(1, 1));
  EXPECT_EQ(fire.DrawOffset(), Vec2(5, 0));
  EXPECT_EQ(trap.Scale(), Vec2(1, 1));
}

TEST_F(PortTest, OnlyOpenExitsPulse) {
  Start();
  // Created hidden, so that being visible later can only come from the lighting calls.
  const auto make = [this](const std::string& name) { return scene().Create(name).SetVisible(false); };
  const Obj yard = make("grm_mainstreet1_toystoreyard1_focus");
  const Obj bus_stop = make("grm_mainstreet1_busstop1_focus");
  port().GrmLightOn("rm_mainstreet1");
  EXPECT_TRUE(yard.Visible() && yard.IsAnimating(Prop::kAlpha));
  EXPECT_FALSE(bus_stop.Visible() || bus_stop.IsAnimating(Prop::kAlpha));

  // Opening the exit by name is followed by a second GrmLightOn, which now takes in the bus stop
  // it passed over before.
  port().GrmEventLightOn(bus_stop.Name());
  port().GrmLightOn("rm_mainstreet1");
  EXPECT_TRUE(bus_stop.Visible() && bus_stop.IsAnimating(Prop::kAlpha));
}

TEST_F(PortTest, AllContentIsReportedOnceBothStoriesAndTheAchievementsAreDone) {
  Start();
  EXPECT_FALSE(cmn().LogEvents_IsAllProgressDone("main_game"));
  EXPECT_FALSE(cmn().LogEvents_IsAllProgressDone("bonus_game"));
  // Both stories have been reported by now, and the unearned achievements are what is left.
  for (auto& [name, earned] : profile_state().achievements.flag) earned = true;
  EXPECT_TRUE(port().IsAllProgressDone());
  Restart();
  EXPECT_TRUE(port().IsAllProgressDone());
  // The question is put before and after a restart, yet the event may reach the bridge just once.
  EXPECT_EQ(std::ranges::count(bridge.events, "EndContent"), 1);
}

TEST(PortReports, DumpsNestedTablesIndented) {
  SavedValue table;
  table.Set("a", "x");
  table.Set("b", SavedValue::List({true}));
  // The dump starts with a line break, quotes strings, leaves booleans bare, numbers list entries
  // from 1 and indents a nested table by one tab.
  EXPECT_EQ(PortReports::TableToString(table), "\na = 'x'\nb = table\n\t1 = true\n");
}

}  // namespace
}  // namespace sb
