/*
 * Opens, stacks and closes zones over a small hall and checks what the player can reach at each
 * moment. SetUp defines the zones with handlers that append to one list, so a test reads the order
 * of PreOpen, Open, PreClose and Close from it. Some steps go through presses; others call cmn(),
 * ld() or subroom() directly, to catch a zone in the middle of its growing or shrinking.
 */
#include <gmock/gmock.h>

#include "tests/support/game_fixture.h"

namespace sb {
namespace {

using testing::ElementsAre;

constexpr char kCloseButton[] = "obj_int_frame_subroom_button_over";

// A hall with a chest and a drawer inside it, for the stack of open zones.
class Zones : public GameFixture {
 protected:
  void SetUp() override {
    steps = {"win_chest"};
    AddPlace("rm_hall", [this](ScriptedPlace&) {
      Record(subroom().Define("zz_chest"), "chest");
      Record(subroom().Define("zz_drawer", {.owner = "zz_chest"}), "drawer");
    });
    Start();
  }
  // The handlers take a copy of name, because they run long after this call and its temporary
  // string are gone.
  void Record(ZoneRecord& zone, const std::string& name) {
    zone.PreOpen = [=, this] { calls.push_back(name + " PreOpen"); };
    zone.Open = [=, this] { calls.push_back(name + " Open"); };
    zone.PreClose = [=, this] { calls.push_back(name + " PreClose"); };
    zone.Close = [=, this] { calls.push_back(name + " Close"); };
  }

  std::vector<std::string> calls;
};

TEST_F(Zones, AZoneGrowsInItsFrameOverTheStoppedRoomAndTheFrameClosesIt) {
  play().Click("gzz_hall_chest");
  // This wait lands in the middle of the growth: the scale is still below 1, and the zone refuses
  // the object that it takes once it has settled.
  play().Wait(0.2f);
  EXPECT_THAT(obj("zz_chest").Scale().x, testing::AllOf(testing::Gt(0.2f), testing::Lt(1)));
  EXPECT_FALSE(cmn().ApplyObj("gfx_chest_key_zone", "zz_chest", /*in_zone=*/true));
  play().Settle();

  EXPECT_EQ(obj("zz_chest").PosIn(), Vec2(512, 356));
  EXPECT_NEAR(obj("zz_chest").CropRect()->w, 600, 2);
  EXPECT_FLOAT_EQ(obj(SubroomTransitions::BLACK).Alpha(), 0.8f);
  EXPECT_FALSE(CanClick("grm_hall_yard"));
  EXPECT_TRUE(cmn().ApplyObj("gfx_chest_key_zone", "zz_chest", /*in_zone=*/true));
  EXPECT_FALSE(cmn().ApplyObj("gfx_chest_key_zone", "zz_chest", /*in_zone=*/false));

  Click(kCloseButton);
  EXPECT_THAT(calls, ElementsAre("chest PreOpen", "chest Open", "chest PreClose", "chest Close"));
  EXPECT_FALSE(cmn().IsInSubRoom());
  EXPECT_TRUE(CanClick("grm_hall_yard"));
}

TEST_F(Zones, AZoneClosedWhileItGrowsNeverOpens) {
  // At 0 the close follows the opening at once, at 0.2 it cuts into the growth. Both must give the
  // same three calls, without Open, as the growth never reached its end.
  for (const float grown : {0.f, 0.2f}) {
    calls.clear();
    cmn().GotoSubRoom("zz_chest");
    play().Wait(grown);
    subroom().Close();
    // The zone stops being the current one at the call itself, before the shrink has had any time
    // to run.
    EXPECT_EQ(cmn().GetCurrentSubRoom(), "");
    play().Wait(0.4f);
    EXPECT_FALSE(subroom().IsAnim());
    EXPECT_THAT(calls, ElementsAre("chest PreOpen", "chest PreClose", "chest Close"));
  }
}

TEST_F(Zones, AZoneOpenedDuringAShrinkCanBeClosedAgain) {
  // The first pass opens another zone during the shrink, the second the very zone that is
  // shrinking. In both, the end of the old shrink must not free the room or leave the new zone
  // without a working close button.
  for (const std::string second : {"zz_drawer", "zz_chest"}) {
    Click("gzz_hall_chest");
    cmn().CloseSubRoom();
    play().Wait(0.2f);
    cmn().GotoSubRoom(second);
    play().Settle();
    EXPECT_EQ(cmn().GetCurrentSubRoom(), second);
    EXPECT_FALSE(CanClick("grm_hall_yard"));

    Click(kCloseButton);
    EXPECT_FALSE(subroom().IsSubRoomOpened());
    EXPECT_TRUE(CanClick("grm_hall_yard"));
  }
}

TEST_F(Zones, OnlyTheTopOfNestedZonesTakesClicks) {
  Click("gzz_hall_chest");
  // The frame belongs to the chest, so it must stay where it is when the drawer, which has its own
  // exit button, opens above it.
  const Vec2 frame = obj("int_frame_subroom").PosIn();
  Click("gzz_chest_drawer");
  EXPECT_EQ(obj("int_frame_subroom").PosIn(), frame);
  EXPECT_EQ(subroom().GetSubRoomExitButton(), "obj_drawer_exit");
  EXPECT_TRUE(CanClick("obj_drawer_exit"));
  EXPECT_FALSE(CanClick("gfx_chest_key_zone"));

  subroom().Close();
  // Input stays locked while the drawer closes; only after that does the chest take clicks again,
  // with the hall still blocked beneath it.
  EXPECT_TRUE(interface().IsInputLocked());
  play().Settle();
  EXPECT_EQ(cmn().GetCurrentSubRoom(), "zz_chest");
  EXPECT_TRUE(CanClick("gfx_chest_key_zone"));
  EXPECT_TRUE(CanClick(kCloseButton));
  EXPECT_FALSE(CanClick("grm_hall_yard"));

  Click("gzz_chest_drawer");
  // Unlike Close, which took off the drawer alone, this empties the whole stack.
  subroom().CloseAll();
  play().Settle();
  EXPECT_EQ(cmn().GetCurrentSubRoom(), "");
  EXPECT_TRUE(CanClick("grm_hall_yard"));
}

TEST_F(Zones, DropsReachALowerZoneOnlyOnceTheNestedOneHasClosed) {
  Click("gzz_hall_chest");
  // A lambda, so that the same question can be put again at each stage of the stack.
  const auto takes_drop = [this] {
    return ld().ApplyCheck("zz_chest", "gfx_chest_key_zone", /*in_zone=*/true);
  };
  EXPECT_TRUE(takes_drop());
  Click("gzz_chest_drawer");
  EXPECT_FALSE(takes_drop());
  ld().CloseSubRoom();
  play().Settle();
  EXPECT_EQ(cmn().GetCurrentSubRoom(), "zz_chest");
  EXPECT_TRUE(takes_drop());
}

TEST_F(Zones, ClosingAZoneLeavesItsUnfinishedPuzzle) {
  Click("gzz_hall_chest");
  cmn().MiniGameShow("chest");
  Click(kCloseButton);
  EXPECT_EQ(cmn().current_mg, "");
}

}  // namespace
}  // namespace sb
