#include <gmock/gmock.h>

#include <algorithm>
#include <string>

#include "game/toolkit/sound_effects.h"
#include "levels/levelexp/expedition_places.h"
#include "tests/levels/bonus/outside_house_ext_fixture.h"

namespace sb {
namespace {

using OutsideHouseExtTest = OutsideHouseFixture;
using OutsideHouseExtOnPhone = OnPhone<OutsideHouseFixture>;

// The expedition starts from the extras, with no saved game in the street.
using OutsideHouseExtInExpedition = OutsideHouseFixture;

TEST_F(OutsideHouseExtTest, TheBasementOpensOnThePlateAndTheSnowflakeAndTheKnockerOpensHerDoor) {
  ResumeAt("opn_outsidehouseext");
  EXPECT_TRUE(Done("opn_outsidehouseext"));
  EXPECT_TRUE(engine().audio.IsPlaying(SoundFile("aud_outsidehouseext_env")));
  EXPECT_FALSE(CanClick(kBasementGate) || CanClick(kJuscelinasHouse) || CanClick(kTailorsHouse));
  EXPECT_TRUE(IsLit(kWayBack));
  EXPECT_FALSE(IsLit(kJuscelinasHouse));
  ExpectRestartKeepsAll();
  // The tenth miniature hides on her windowsill.
  Click("anm_morphcollect_10");
  play().Wait(2);
  EXPECT_TRUE(profile_state().achievements.miniature[9]);

  Click(kDoorGate);
  Click("spr_juscelinasdoorext_latchext");
  EXPECT_TRUE(Holds("latchext"));
  EXPECT_FALSE(obj("spr_juscelinasdoorext_latchext_sh").Exists());
  EXPECT_FALSE(obj("spr_outsidehouseext_zz_jucelinadoor_latchext").Exists());
  // The snowflake will not come off by hand.
  EXPECT_FALSE(CanClick("spr_juscelinasdoorext_snowflakeext"));
  CloseZone();
  ExpectRestartKeepsAll();

  Click(kGnomesGate);
  Click("spr_gardengnomesext_lockplateext");
  EXPECT_TRUE(Holds("lockplateext"));
  CloseZone();
  ExpectRestartKeepsAll();

  Click(kCellarGate);
  EXPECT_FALSE(CanClick("spr_basemententranceext_angelext"));
  Use("latchext", "gfx_basemententranceext_latchext_zone");
  EXPECT_TRUE(Done("use_latchext") && !Holds("latchext"));
  EXPECT_TRUE(obj("spr_outsidehouseext_zz_basemententrance_angelext").IsShown());
  Click("spr_basemententranceext_gnomeshandext");
  ExpectRestartKeepsAll();
  Click(kCellarGate);
  EXPECT_TRUE(obj("spr_basemententranceext_angelext_sh").IsShown());
  Click("spr_basemententranceext_angelext");
  EXPECT_TRUE(Holds("gnomeshandext") && Holds("angelext"));
  EXPECT_FALSE(obj("spr_outsidehouseext_zz_basemententrance_angelext").Exists());
  // The snowflake's keyhole is only there once the plate is in.
  EXPECT_FALSE(CanClick("gfx_basemententranceext_snowflakeext_zone"));
  Use("lockplateext", "gfx_basemententranceext_lockplateext_zone");
  EXPECT_TRUE(obj("spr_basemententranceext_cap").IsShown());
  EXPECT_FALSE(obj("anm_basemententranceext_use_capdoor").Exists());
  EXPECT_TRUE(CanClick("gfx_basemententranceext_snowflakeext_zone"));
  EXPECT_FALSE(CanClick(kBasementGate));
  CloseZone();
  ExpectRestartKeepsAll();

  Click(kGnomesGate);
  EXPECT_FALSE(CanClick("spr_gardengnomesext_tweezersext"));
  Use("gnomeshandext", "gfx_gardengnomesext_gnomeshandext_zone");
  EXPECT_TRUE(obj("spr_outsidehouseext_zz_gardengnomes_gnome2_hand1_1").IsShown());
  Click("spr_gardengnomesext_tweezersext");
  EXPECT_TRUE(Holds("tweezersext"));
  CloseZone();

  // The tweezers lift the snowflake straight into the bag.
  Click(kDoorGate);
  Use("tweezersext", "gfx_juscelinasdoorext_tweezersext_zone");
  EXPECT_TRUE(Done("use_tweezersext") && Done("get_snowflakeext"));
  EXPECT_TRUE(Holds("snowflakeext") && !Holds("tweezersext"));
  EXPECT_FALSE(obj("spr_outsidehouseext_zz_jucelinadoor_snowflakeext").Exists());
  CloseZone();
  ExpectRestartKeepsAll();

  Click(kCellarGate);
  Use("snowflakeext", "gfx_basemententranceext_snowflakeext_zone");
  // The cellar is done with: it closes, and the doors stand open on the basement.
  EXPECT_EQ(common().current_zz, "");
  EXPECT_FALSE(CanClick(kCellarGate));
  EXPECT_TRUE(CanClick(kBasementGate));
  EXPECT_TRUE(obj("spr_outsidehouseext_zz_basemententrance_door1_open").IsShown());
  EXPECT_FALSE(obj("spr_outsidehouseext_zz_basemententrance_door1").Exists());
  ExpectRestartKeepsAll();
  // The way down leads into the basement, and back up into the street.
  Click(kBasementGate);
  WaitForRoom("ho_basementext");
  Click("grm_basementext_outsidehouseext");
  WaitForRoom(kRoom);

  // Back from the basement with the knocker: its gate stays shut.
  profile_state().Of(ProgressType::kExt).steps["opn_basementext"].done = true;
  profile_state().Of(ProgressType::kExt).steps["win_basementext"].done = true;
  common().SaveProfiles();
  RestartInStreet();
  EXPECT_FALSE(CanClick(kBasementGate));
  Give("doorknockerext");
  Click(kDoorGate);
  Use("doorknockerext", "gfx_juscelinasdoorext_doorknockerext_zone");
  EXPECT_EQ(common().current_zz, "");
  EXPECT_TRUE(CanClick(kJuscelinasHouse));
  EXPECT_TRUE(IsLit(kJuscelinasHouse));
  EXPECT_FALSE(CanClick(kDoorGate));
  EXPECT_TRUE(obj("spr_outsidehouseext_zz_jucelinadoor_door_open").IsShown());
  EXPECT_FALSE(obj("spr_outsidehouseext_zz_jucelinadoor").Exists());
  ExpectRestartKeepsAll();
  EXPECT_FALSE(CanClick(kBasementGate));
}

// His front door is drawn with his house, 92 by 190 about this point of the street, and is never opened.
TEST_F(OutsideHouseExtTest, APressOnTheTailorsDoorSaysItIsLockedAndLeavesTheStreetAsItWas) {
  constexpr Vec2 kTailorsDoor{1040, 505};
  ResumeAt("opn_outsidehouseext");
  Click(obj(kRoom).ToField(kTailorsDoor));
  EXPECT_EQ(obj("txt_int_blackbartext").Text(), "bbt_outsidehouseext_tailorsdoor");
  EXPECT_EQ(play().Room(), kRoom);
  EXPECT_TRUE(common().current_zz.empty());
}

TEST_F(OutsideHouseExtOnPhone, WithoutEnergyForTheTakeTheLiftedSnowflakeWaitsToBeTakenByHand) {
  ResumeAt("use_tweezersext");
  Click(kDoorGate);
  purse.refuses = "get";
  Use("tweezersext", "gfx_juscelinasdoorext_tweezersext_zone");
  EXPECT_TRUE(Done("use_tweezersext"));
  EXPECT_FALSE(Done("get_snowflakeext") || Holds("snowflakeext"));
  purse.refuses.clear();
  Click("spr_juscelinasdoorext_snowflakeext");
  EXPECT_TRUE(Holds("snowflakeext"));
  ExpectRestartKeepsAll();
  // A use refused for want of energy leaves the plate in the bag and its place open.
  purse.refuses = "use";
  Click(kCellarGate);
  Use("lockplateext", "gfx_basemententranceext_lockplateext_zone");
  EXPECT_FALSE(Done("use_lockplateext"));
  EXPECT_TRUE(Holds("lockplateext") && CanClick("gfx_basemententranceext_lockplateext_zone"));
  EXPECT_FALSE(obj("spr_basemententranceext_cap").IsShown());
  purse.refuses.clear();
}

TEST_F(OutsideHouseExtTest, WithThePlateFirstOrTheSnowflakeFirstTheBasementOpensOnTheSecond) {
  // The snowflake can only go in once the plate is there, so the plate always opens the keyhole; the gate
  // waits for both whichever way a save was left.
  ResumeAt("use_lockplateext");
  Click(kCellarGate);
  EXPECT_FALSE(CanClick("gfx_basemententranceext_snowflakeext_zone"));
  Click("gfx_basemententranceext_lockplateext_zone");
  EXPECT_FALSE(Done("use_lockplateext"));
  Use("lockplateext", "gfx_basemententranceext_lockplateext_zone");
  EXPECT_FALSE(CanClick(kBasementGate));
  RestartInStreet();
  EXPECT_FALSE(CanClick(kBasementGate));
  Click(kCellarGate);
  EXPECT_TRUE(obj("spr_basemententranceext_cap").IsShown());
  Use("snowflakeext", "gfx_basemententranceext_snowflakeext_zone");
  EXPECT_TRUE(CanClick(kBasementGate));
}

TEST_F(OutsideHouseExtTest, TheGrumblerOpensTheAppleOnTheHaloAndTheSecondSkein) {
  ResumeAt("use_grumblergnomeext");
  Give("grumblergnomeext");
  Click(kGnomesGate);
  EXPECT_FALSE(CanClick("spr_gardengnomesext_nimbusext"));
  Use("grumblergnomeext", "gfx_gardengnomesext_grumblergnomeext_zone");
  EXPECT_TRUE(obj("spr_outsidehouseext_zz_gardengnomes_inv_gnome").IsShown());
  EXPECT_FALSE(obj("spr_outsidehouseext_zz_gardengnomes_apple1").Exists());
  Click("spr_gardengnomesext_nimbusext");
  EXPECT_TRUE(Holds("nimbusext"));
  ExpectRestartKeepsAll();
  Click(kGnomesGate);
  Click("spr_gardengnomesext_moulinetext2");
  EXPECT_TRUE(Done("get_moulinetext2") && Holds("moulinetext"));
  EXPECT_EQ(common().current_zz, "");
  EXPECT_FALSE(CanClick(kGnomesGate));
  ExpectRestartKeepsAll();
}

// The expedition comes back to the street: everything stands finished, the window open and nothing to cut.
TEST_F(OutsideHouseExtInExpedition, FindsTheStreetFinishedWithTheWindowOpenAndNoCutter) {
  StartInExtras();
  Click("spr_extra_button_exp");
  WaitForRoom("rm_expeditionexp");
  const auto& places = ExpeditionPlaces();
  const auto row = static_cast<int>(std::ranges::find(places, std::string(kRoom), &ExpeditionPlace::room) -
                                    places.begin());
  for (int page = 1; page < row / 4 + 1; ++page) {
    Click("spr_expeditionexp_button_rooms_arrow_right");
    play().Wait(1);
  }
  Click("spr_expeditionexp_room_back_" + std::to_string(row + 1));
  WaitForRoom(kRoom);
  EXPECT_TRUE(obj("spr_outsidehouseext_zz_tailorswindow_op").IsShown());
  EXPECT_TRUE(obj("spr_outsidehouseext_zz_jucelinadoor_door_open").IsShown());
  EXPECT_FALSE(obj(kCutterRoot).IsInputEnabled());
  // Only the expedition's own way back leads out.
  for (const char* gate : kGates) EXPECT_FALSE(CanClick(gate)) << gate;
  EXPECT_TRUE(CanClick("grm_expeditionexp_expeditionexp"));
  EXPECT_TRUE(CanClick("anm_morphcollect_10"));
}

}  // namespace
}  // namespace sb
