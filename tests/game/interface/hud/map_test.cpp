/*
 * Opens the map through the interface, clicks its places, arrows and close button, and reads back
 * the markers, opacities and current room. The fixture builds three places joined by exits and
 * marks the first two steps done, so the yard holds the next task. Open and Close let simulated
 * time run until the window has settled; a test that needs a half-open map clicks the button
 * itself.
 */
#include "game/interface/map/int_map.h"
#include "tests/game/interface/hud/hud_fixture.h"

namespace sb {
namespace {

// The player has come from the taxi to the yard, where there is something to take and a way to the street.
// The places are bare stand-ins under the real names.
class MapTest : public GameFixture {
 protected:
  MapTest() {
    steps = {"opn_entrypoint", "opn_toystoreyard1", "get_toy", "opn_mainstreet1"};
    set_up_level = [this] { AddHud(interface()); };
    AddPlace("rm_entrypoint");
    AddPlace("rm_toystoreyard1", [this](ScriptedPlace& yard) {
      scene().Create("spr_toy", ObjectKind::kSprite, yard.Name());
      scene().Create("grm_toystoreyard1_mainstreet1", ObjectKind::kNode, yard.Name());
      // With its input off this exit cannot be used, so the map hides the dead end at alpha 0,
      // while the usable exit shows the street at 1.
      scene().Create("grm_toystoreyard1_warehousedeadend1", ObjectKind::kNode, yard.Name()).SetInput(false);
      cmn().hint["get_toy"] = {.type = HintType::kGet, .get_obj = "spr_toy", .room = yard.Name()};
    });
    AddPlace("rm_mainstreet1");
  }

  void SetUp() override {
    Start();
    profile_state().achievements.miniature.fill(true);
    cmn().SetEventDone("opn_entrypoint");
    cmn().SetEventDone("opn_toystoreyard1");
  }

  void Open() {
    play().Click("obj_int_button_map");
    play().Wait(1.3f);
  }
  void Close() {
    play().Click("obj_map_btn_close");
    play().Wait(0.6f);
  }
  // Joins the kinds whose marker has any opacity, in the order of the list, so an action and a
  // puzzle marker read "action puzzle" and no marker gives an empty string.
  std::string Markers(const std::string& key) const {
    std::string shown;
    for (const std::string kind : {"action", "place", "lock", "puzzle"}) {
      if (obj(MapRoom{.key = key}.Marker(kind)).Alpha() > 0) shown += (shown.empty() ? "" : " ") + kind;
    }
    return shown;
  }
  IntMapImpl& map() const { return *modules().Find<IntMapImpl>(); }
};

TEST_F(MapTest, TravelsToAPlaceThatHasJustBecomeReachable) {
  Open();
  EXPECT_FALSE(CanClick("int_button_hint"));
  EXPECT_EQ(obj("spr_map_impl_pointer_screen_player").Parent(), "obj_map_impl_entrypoint_pointers");
  EXPECT_EQ(obj("spr_map_impl_mainstreet1").Alpha(), 1);
  EXPECT_EQ(obj("spr_map_impl_warehousedeadend1").Alpha(), 0);
  EXPECT_FALSE(CanClick("spr_map_impl_warehousedeadend1"));

  // The name is the place key mainstreet1 followed by a 2, not a street number twelve.
  play().Click("spr_map_impl_mainstreet12");
  play().Wait(1.1f);
  play().Settle();
  EXPECT_EQ(play().Room(), "rm_mainstreet1");
  EXPECT_FALSE(common_impl().is_in_map);
  Open();
  EXPECT_TRUE(CanClick("spr_map_impl_entrypoint2"));
}

TEST_F(MapTest, MarkersFollowTasksCollectiblesLocksAndTheGameMode) {
  cmn().hint["puzzle1"] = {.room = "rm_toystoreyard1"};
  Open();
  EXPECT_EQ(Markers("entrypoint"), "place");
  EXPECT_EQ(Markers("toystoreyard1"), "action puzzle");
  Close();

  // In this mode the yard keeps its place marker but shows neither the action nor the puzzle one,
  // and the fifth legend entry sits level with the third.
  profile_state().gamemode = GameMode::kHardcore;
  interface().MapRoomLock("rm_entrypoint", true);
  Open();
  EXPECT_EQ(Markers("entrypoint"), "lock");
  EXPECT_FALSE(CanClick("spr_map_impl_entrypoint"));
  EXPECT_EQ(Markers("toystoreyard1"), "place");
  EXPECT_EQ(obj("obj_map_legend_5").Y(), obj("obj_map_legend_3").Y());
}

TEST_F(MapTest, AHeldPressPutsItsMagnifierAwayAndStillTravels) {
  Open();
  play().Press("spr_map_impl_toystoreyard12");
  play().Wait(0.5f);
  EXPECT_TRUE(obj("spr_map_impl_toystoreyard1_magnifer").IsShown());
  // The button is still down after 2.5 seconds in all: the magnifier goes by itself, and the late
  // release must still travel.
  play().Wait(2);
  EXPECT_FALSE(obj("spr_map_impl_toystoreyard1_magnifer").IsShown());
  play().Release("spr_map_impl_toystoreyard12");
  play().Settle();
  EXPECT_EQ(play().Room(), "rm_toystoreyard1");
}

TEST_F(MapTest, NeverLeavesTheGameLocked) {
  play().Click("obj_int_button_map");
  interface().MapClose();  // The back key, during the fade.
  play().Wait(0.6f);
  EXPECT_TRUE(CanClick("int_button_hint"));

  play().Click("obj_int_button_map");
  // The map button loses its input while the map is opening, yet closing must still give the hint
  // button back.
  obj("obj_int_button_map").SetInput(false);
  play().Wait(0.6f);
  Close();
  EXPECT_TRUE(CanClick("int_button_hint"));
}

TEST_F(MapTest, AnArrowTurnsThePage) {
  // Index 0 serves the page that opens first, and 2 is the page its right arrow leads to.
  map().paging.map_arrows[0].right = {2, "toystoreyard1"};
  Open();
  EXPECT_FALSE(CanClick("obj_map_arrow_left"));
  play().Click("obj_map_arrow_right");
  play().Settle();
  EXPECT_EQ(map().chart.ShownPage(), 2);
  EXPECT_FALSE(obj("spr_map_impl_entrypoint").IsShown());
}

}  // namespace
}  // namespace sb
