#include <string>

#include "game/hubs.h"
#include "game/interface/map/int_map.h"
#include "tests/support/story_fixture.h"

namespace sb {
namespace {

constexpr char kHouse[] = "rm_jacobshouse3";
constexpr char kCanopy[] = "gzz_jacobshouse3_roofcanopy3";
constexpr char kPanel[] = "gzz_jacobshouse3_electricalpanel3";
constexpr char kGarage[] = "gzz_jacobshouse3_garage3";
constexpr char kSwings[] = "gzz_jacobshouse3_swings3";
constexpr char kLock[] = "gho_jacobshouse3_unusuallock3";
constexpr char kKitchenDoor[] = "grm_jacobshouse3_kitchen3";
constexpr char kShortCircuit[] = "anm_jacobshouse3_shortcircuit";
constexpr char kGarageLamp[] = "spr_jacobshouse3_garagelamp";

// Jacob's house, with its dark and the reception's place on the map at hand.
class JacobsHouseTest : public StoryFixture {
 protected:
  bool ReceptionLocked() const {
    const MapRoom* reception = modules().Find<IntMapImpl>()->chart.FindRoom("reception3");
    return reception != nullptr && reception->locked;
  }
  bool Dark() const { return obj(kShortCircuit).IsShown() && ld().SoundIsPlaying("aud_jacobshouse3_2_env"); }
  // The lamp over the garage door, in the room and in the garage's close-up: it is on the house's fuses.
  bool GarageLampLit() const { return obj(kGarageLamp).IsShown() && obj("spr_garage3_lamplit").Visible(); }
  bool GarageLampOut() const { return !obj(kGarageLamp).IsShown() && !obj("spr_garage3_lamplit").Visible(); }
};

// Nick hands over the toy taxi, and the fuses blow as he does; the reception is closed on the map.
TEST_F(JacobsHouseTest, NickGivesTheTaxiAndTheHouseGoesDark) {
  StartAt("opn_jacobshouse3", kHouse);
  EXPECT_TRUE(ReceptionLocked() && GarageLampLit());
  Click("gfx_jacobshouse3_dlg_jacobshouse3_nick4_zone");
  TalkThrough();
  WaitForStep("clk_animshortedout");
  EXPECT_TRUE(Holds("toytaxi") && Done("get_toytaxi"));
  EXPECT_EQ(obj("txt_int_blackbartext").Text(), "bbt_after_clk_illumination_1");
  EXPECT_TRUE(Dark() && GarageLampOut());
  EXPECT_FALSE(obj("anm_jacobshouse3_static_nick").IsShown());

  Restart();
  EXPECT_TRUE(ReceptionLocked() && Holds("toytaxi") && Dark() && GarageLampOut());
  EXPECT_FALSE(CanClick("gfx_jacobshouse3_dlg_jacobshouse3_nick4_zone"));
}

// The panel, the garage and the swings, up to the big ring in the chest's lock; the fuse is one piece short.
TEST_F(JacobsHouseTest, TheToolsOfTheHouseLeadToTheRingLock) {
  constexpr char kRoomCircle[] = "spr_jacobshouse3_zz_roofcanopy3_bigcircle";
  StartAt("get_amuletlightning", kHouse);
  EXPECT_FALSE(obj(kRoomCircle).IsShown()) << "the old garland's patch still hides it";
  Give("screws");
  Click(kCanopy);
  Click("spr_roofcanopy3_amuletlightning");
  CloseZone();
  Click(kPanel);
  Use("amuletlightning", "gfx_electricalpanel3_amuletlightning_zone");
  Click("spr_electricalpanel3_screwdriver3");
  EXPECT_TRUE(Holds("screwdriver3") && CanClick("gfx_electricalpanel3_fuse_zone"));
  CloseZone();

  Click(kGarage);
  Use("screws", "gfx_garage3_screws_zone");  // The fuse by the door comes along.
  EXPECT_TRUE(Done("get_fuse1") && Holds("fuse"));
  Use("screwdriver3", "gfx_garage3_screwdriver3_zone");
  Click("spr_garage3_babyhairpin");
  CloseZone();
  EXPECT_TRUE(obj("spr_jacobshouse3_zz_garage3_door_open").IsShown());
  Click(kSwings);
  Use("babyhairpin", "gfx_swings3_babyhairpin_zone");
  Click("spr_swings3_fuse2");
  Click("spr_swings3_chisel");
  EXPECT_FALSE(common().IsInSubRoom() || CanClick(kSwings));
  EXPECT_EQ(obj("inv_fuse").Number(Prop::kDrag), 0) << "two fuses of three";
  Click(kCanopy);
  Use("chisel", "gfx_roofcanopy3_chisel_zone");
  EXPECT_TRUE(obj(kRoomCircle).IsShown());
  Click("spr_roofcanopy3_bigcircle");
  EXPECT_FALSE(obj(kRoomCircle).IsShown());
  CloseZone();

  Click(kGarage);
  Use("bigcircle", "gfx_garage3_bigcircle_zone");
  EXPECT_FALSE(common().IsInSubRoom()) << "the garage closes, though it is not done";
  EXPECT_TRUE(CanClick(kLock));
  Restart();
  EXPECT_TRUE(CanClick(kLock) && Holds("fuse") && !Holds("bigcircle"));
  Click(kLock);
  play().WaitUntil([&] { return play().Room() == "ho_unusuallock3"; }, "the lock");
}

// Back from the lock the garage opens by itself and the chest follows; the garland frees the last fuse,
// and the fuse box lights the house and opens the kitchen.
TEST_F(JacobsHouseTest, TheOpenedChestLeadsToTheLightAndTheKitchen) {
  StartAt("clk_afterhounusuallock3", kHouse);
  WaitForStep("clk_afterhounusuallock3");
  EXPECT_TRUE(common().IsInSubRoom());
  EXPECT_TRUE(obj("spr_jacobshouse3_zz_garage3_chest_open").IsShown());
  Click("spr_garage3_newgarland");
  EXPECT_FALSE(common().IsInSubRoom() || CanClick(kGarage) || CanClick(kLock));
  Click(kCanopy);
  Use("newgarland", "gfx_roofcanopy3_newgarland_zone");
  Click("spr_roofcanopy3_fuse3");
  play().Wait(1);
  EXPECT_NE(obj("inv_fuse").Number(Prop::kDrag), 0);
  Click(kPanel);
  EXPECT_FALSE(CanClick(kKitchenDoor));
  EXPECT_TRUE(GarageLampOut());
  Use("fuse", "gfx_electricalpanel3_fuse_zone");
  EXPECT_TRUE(CanClick(kKitchenDoor) && GarageLampLit());
  EXPECT_FALSE(Dark());
  Restart();
  EXPECT_FALSE(Dark() || CanClick(kGarage) || CanClick(kPanel));
  EXPECT_TRUE(CanClick(kKitchenDoor) && GarageLampLit());
  Click(kKitchenDoor);
  play().WaitUntil([&] { return play().Room() == "rm_kitchen3"; }, "the kitchen");
}

}  // namespace
}  // namespace sb
