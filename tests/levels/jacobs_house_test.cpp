#include <array>
#include <cmath>
#include <string>

#include "engine/input/input.h"
#include "game/hubs.h"
#include "game/interface/map/int_map.h"
#include "platform/media/bitmap.h"
#include "platform/media/viewport.h"
#include "tests/support/chapter_fixture.h"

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

// Things on the house's fuses, where the room shows them: the canopy, the fuse box, the swings' seat and the
// garage door.
constexpr std::array kLitByTheHouse = {Rect{325, 300, 190, 55}, Rect{276, 438, 48, 66}, Rect{85, 575, 50, 30},
                                       Rect{690, 360, 240, 200}};
// The night leaves a thing at most this much of its light.
constexpr double kDarkAtMost = 0.7;

// A close-up draws the room's garden and house `scale` times larger round `centre`, so a rectangle of it is a
// rectangle of the room that must look the same.
struct Sight {
  const char* gate;
  const char* zone;
  Rect local;
  Vec2 centre;
  float scale;
  Rect InRoom() const {
    return {centre.x + local.x / scale, centre.y + local.y / scale, local.w / scale, local.h / scale};
  }
};
constexpr std::array kSights = {
    Sight{kCanopy, "zz_roofcanopy3", {-190, -120, 380, 110}, {420, 385}, 2},
    Sight{kPanel, "zz_electricalpanel3", {-255, -230, 100, 200}, {300, 470}, 5},
    Sight{kGarage, "zz_garage3", {-180, -88, 360, 300}, {810, 418.7f}, 1.5f},
    Sight{kSwings, "zz_swings3", {-250, -230, 80, 150}, {110, 562.5f}, 2.857f},
};
// How far a close-up's brightness may stray from the room's.
constexpr double kSameLight = 0.12;

// Jacob's house, with its dark and the reception's place on the map at hand.
class JacobsHouseTest : public StoryTest {
 protected:
  bool ReceptionLocked() const {
    const MapRoom* reception = modules().Find<IntMapImpl>()->chart.FindRoom("reception3");
    return reception != nullptr && reception->locked;
  }
  bool Dark() const { return obj(kShortCircuit).IsShown() && ld().SoundIsPlaying("aud_jacobshouse3_2_env"); }
  // The lamp over the garage door, in the room and in the garage's close-up: it is on the house's fuses.
  bool GarageLampLit() const { return obj(kGarageLamp).IsShown() && obj("spr_garage3_lamplit").Visible(); }
  bool GarageLampOut() const { return !obj(kGarageLamp).IsShown() && !obj("spr_garage3_lamplit").Visible(); }

  // The mean brightness, 0 to 255, of a rectangle of the screen as the player sees it; `space` is the object
  // whose coordinates it is in, "" for the field.
  double Brightness(const Rect& area, const std::string& space = "") const {
    DrawList list;
    play().GetScene().Draw(list);
    const float width = play().GetEngine().ApplicationWidth();
    const Bitmap screen = play().GetPlatform().display.Render(list, width);
    const Viewport view(Vec2(static_cast<float>(screen.width), static_cast<float>(screen.height)), width);
    const auto field = [&](Vec2 point) { return space.empty() ? point : obj(space).ToField(point); };
    const Vec2 from = view.ToScreen(field({area.x, area.y}));
    const Vec2 to = view.ToScreen(field({area.x + area.w, area.y + area.h}));
    double sum = 0;
    int count = 0;
    for (int y = static_cast<int>(from.y); y < static_cast<int>(to.y); ++y)
      for (int x = static_cast<int>(from.x); x < static_cast<int>(to.x); ++x, ++count) {
        const Rgba& pixel = screen.At(x, y);
        sum += (pixel.r + pixel.g + pixel.b) / 3.0;
      }
    return count == 0 ? 0 : sum / count;
  }
  std::array<double, kLitByTheHouse.size()> HouseBrightness() const {
    std::array<double, kLitByTheHouse.size()> brightness{};
    for (size_t i = 0; i < kLitByTheHouse.size(); ++i) brightness[i] = Brightness(kLitByTheHouse[i]);
    return brightness;
  }
  // Opens the close-up and holds it beside the room as it looked before.
  void ExpectCloseUpMatchesRoom(const Sight& sight) {
    // A goal the talk has set stays up for its time, over the top of the room and of a close-up alike.
    play().WaitUntil([&] { return obj("obj_int_dialog_task").Alpha() == 0; }, "the goal's toast to close");
    const double room = Brightness(sight.InRoom());
    Click(sight.gate);
    const double close_up = Brightness(sight.local, sight.zone);
    EXPECT_NEAR(close_up, room, kSameLight * room) << sight.zone;
    CloseZone();
  }
};

// Nick hands over the toy taxi, and the fuses blow as he does; the reception is closed on the map.
TEST_F(JacobsHouseTest, NickGivesTheTaxiAndTheHouseGoesDark) {
  StartAt("opn_jacobshouse3", kHouse);
  EXPECT_TRUE(ReceptionLocked() && GarageLampLit());
  ExpectCloseUpMatchesRoom(kSights[2]);  // The garage, in the lamp's light.
  const auto lit = HouseBrightness();
  Click("gfx_jacobshouse3_dlg_jacobshouse3_nick4_zone");
  TalkThrough();
  WaitForStep("clk_animshortedout");
  EXPECT_TRUE(Holds("toytaxi") && Done("get_toytaxi"));
  EXPECT_EQ(obj("txt_int_blackbartext").Text(), "bbt_after_clk_illumination_1");
  EXPECT_TRUE(Dark() && GarageLampOut());
  EXPECT_FALSE(obj("anm_jacobshouse3_static_nick").IsShown());
  const auto expect_night = [&] {
    const auto dark = HouseBrightness();
    for (size_t i = 0; i < lit.size(); ++i) EXPECT_LT(dark[i], kDarkAtMost * lit[i]) << "thing " << i;
  };
  expect_night();
  for (const Sight& sight : kSights) ExpectCloseUpMatchesRoom(sight);

  Restart();
  EXPECT_TRUE(ReceptionLocked() && Holds("toytaxi") && Dark() && GarageLampOut());
  EXPECT_FALSE(CanClick("gfx_jacobshouse3_dlg_jacobshouse3_nick4_zone"));
  expect_night();
  ExpectCloseUpMatchesRoom(kSights[0]);
}

// The house's front door takes a press before it leads into the kitchen: it says why it stays shut, first
// that Nick is waiting, then that the house is dark.
TEST_F(JacobsHouseTest, TheShutFrontDoorSaysWhyItStaysShut) {
  const Vec2 kFrontDoor{420, 480};
  StartAt("dlg_jacobshouse3_nick4", kHouse);
  Click(kFrontDoor);
  EXPECT_EQ(obj("txt_int_blackbartext").Text(), "bbt_jacobshouse3_frontdoor_nick");
  StartAt("get_amuletlightning", kHouse);
  Click(kFrontDoor);
  EXPECT_EQ(obj("txt_int_blackbartext").Text(), "bbt_jacobshouse3_frontdoor_dark");
  // The canopy's close-up shows the same door under the garland, and it says the same.
  Click(kCanopy);
  const Vec2 door = obj("zz_roofcanopy3").ToField({0, 150});
  EXPECT_EQ(engine().GetInput().HitTest(door), "obj_roofcanopy3_door_bbt");
  Click(door);
  EXPECT_EQ(obj("txt_int_blackbartext").Text(), "bbt_jacobshouse3_frontdoor_dark");
}

// The first sight of home speaks of the light that the house shows lit: the lamp over the garage door.
TEST_F(JacobsHouseTest, TheFirstRemarkNamesTheLampThatIsDrawnLit) {
  StartAt("opn_jacobshouse3", kHouse);
  EXPECT_TRUE(GarageLampLit());
  const std::string remark = engine().strings.Get("bbt_opn_jacobshouse3");
  EXPECT_NE(remark.find("garage"), std::string::npos) << remark;
  EXPECT_EQ(remark.find("porch light"), std::string::npos) << remark << ": no porch light is drawn";
}

// A quit between Nick's last words and the short circuit: back in the house, the fuses blow at once.
TEST_F(JacobsHouseTest, TheShortCircuitFollowsTheTalkAfterAQuit) {
  StartAt("opn_jacobshouse3", kHouse);
  Click("gfx_jacobshouse3_dlg_jacobshouse3_nick4_zone");
  constexpr char kTalkOn[] = "obj_int_dialog_character_input";
  WaitFor(kTalkOn);
  while (!Done("dlg_jacobshouse3_nick4")) {
    if (CanClick(kTalkOn)) play().Click(kTalkOn);
    play().Wait(0.1f);
  }
  ASSERT_FALSE(Done("clk_animshortedout"));
  Restart();
  EXPECT_TRUE(Done("clk_animshortedout"));
  EXPECT_TRUE(Dark() && GarageLampOut());
  EXPECT_FALSE(obj("anm_jacobshouse3_static_nick").IsShown());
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
// Pressed before its fuses are at hand, the box shows its three empty sockets as its remark says: the burnt
// fuse stays out of it, after a reload too.
TEST_F(JacobsHouseTest, TheFuseBoxLooksAsItsRemarkSaysWithItsBurntFuseOut) {
  StartAt("get_fuse1", kHouse);
  for (const bool reloaded : {false, true}) {
    if (reloaded) Restart();
    Click(kPanel);
    Click("gfx_electricalpanel3_fuse_zone");
    EXPECT_EQ(obj("txt_int_blackbartext").Text(), "bbt_need_fuse");
    EXPECT_EQ(PartAlpha("anm_electricalpanel3_use_fuse", "old"), 0)
        << "the burnt fuse is drawn back in the box";
    CloseZone();
  }
}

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
  const auto dark = HouseBrightness();
  Click(kPanel);
  EXPECT_FALSE(CanClick(kKitchenDoor));
  EXPECT_TRUE(GarageLampOut());
  Use("fuse", "gfx_electricalpanel3_fuse_zone");
  EXPECT_TRUE(CanClick(kKitchenDoor) && GarageLampLit());
  EXPECT_FALSE(Dark());
  const auto expect_light = [&] {
    const auto lit = HouseBrightness();
    for (size_t i = 0; i < lit.size(); ++i) EXPECT_LT(dark[i], kDarkAtMost * lit[i]) << "thing " << i;
  };
  expect_light();
  Restart();
  EXPECT_FALSE(Dark() || CanClick(kGarage) || CanClick(kPanel));
  EXPECT_TRUE(CanClick(kKitchenDoor) && GarageLampLit());
  expect_light();
  Click(kKitchenDoor);
  play().WaitUntil([&] { return play().Room() == "rm_kitchen3"; }, "the kitchen");
}

}  // namespace
}  // namespace sb
