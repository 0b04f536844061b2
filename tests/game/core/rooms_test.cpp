/*
 * Tests the way from one room to another: the fade through black, the cross-fade into a zoomable
 * room, turning back halfway, and entries that are redirected, refused or fail. StartHouse sets up
 * a hall and a yard whose hooks write to calls, so the order of a switch can be compared. Wait
 * stops partway through a switch and Settle runs it to its end. In between, cmn().GetCurrentRoom()
 * already names the goal of a saved switch, while room().GetCurrent() names the room on screen.
 */
#include <gmock/gmock.h>

#include <stdexcept>

#include "engine/platform/phone_bridge.h"
#include "tests/support/game_fixture.h"
#include "tests/support/purse.h"

namespace sb {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// A hall and a yard whose calls are recorded in order, for the room switches between them.
class Rooms : public GameFixture {
 protected:
  // The flag chooses the kind of switch into the yard: through black without it, by cross-fade
  // with it.
  void StartHouse(bool yard_zoomable = false) {
    AddPlace("rm_hall", [this](ScriptedPlace& place) { Record(place, "hall"); });
    AddPlace("rm_yard", [this, yard_zoomable](ScriptedPlace& place) {
      Record(place, "yard");
      place.zoomable = yard_zoomable;
    });
    Start();
  }
  void Record(ScriptedPlace& place, const std::string& name) {
    place.on_preopen = Note(name + " PreOpen");
    place.on_open = Note(name + " Open");
    place.on_preclose = Note(name + " PreClose");
    place.on_close = Note(name + " Close");
  }
  Callback Note(const std::string& call) {
    return [this, call] { calls.push_back(call); };
  }
  // The result of Find is used unchecked, so call this only once the level with that room is
  // loaded.
  ScriptedPlace& Place(const std::string& name) { return *modules().Find<ScriptedPlace>(name); }

  std::vector<std::string> calls;
};

TEST_F(Rooms, AGateWithACursorOfItsOwnNamesNoPlace) {
  StartHouse();
  // The popup has a text to show, so its absence below is due to the gate's own cursor.
  engine().strings.Set("pop_yard", "Yard");
  play().Move("grm_hall_yard");
  play().Wait(0.8f);
  EXPECT_EQ(engine().Cursor(), CURSOR_RIGHT);
  EXPECT_FALSE(obj("int_popup").IsShown());

  ld().Gate_MEnter("grm_hall_yard");
  play().Wait(0.8f);
  EXPECT_EQ(engine().Cursor(), CURSOR_UP);
  EXPECT_TRUE(obj("int_popup").IsShown());
}

TEST_F(Rooms, AGateLeadsThroughBlackAndHoldsThePlayerMeanwhile) {
  StartHouse();
  EXPECT_THAT(calls, ElementsAre("hall PreOpen", "hall Open"));
  calls.clear();
  ld().ZRMeventAdd(PlaceEvent::kOpenAfter, "rm_yard", Note("hook"));

  play().Move("grm_hall_yard");
  EXPECT_EQ(engine().Cursor(), CURSOR_RIGHT);
  play().Click("grm_hall_yard");
  play().Wait(0.22f);
  // The black is about half drawn at this point; the margin leaves room for the length of a frame.
  EXPECT_NEAR(obj(RoomTransitions::BLACK_NAME).Alpha(), 0.5, 0.06);
  EXPECT_EQ(room().GetCurrent(), "rm_hall");
  EXPECT_EQ(cmn().GetCurrentRoom(), "rm_yard");
  play().Wait(0.5f);
  EXPECT_EQ(room().GetCurrent(), "rm_yard");
  // The yard is already on screen, but the black has not cleared, and until then clicks must be
  // turned away.
  EXPECT_THROW(play().Click("grm_yard_hall"), PlayError);

  play().Settle();
  EXPECT_THAT(calls, ElementsAre("hall PreClose", "hall Close", "yard PreOpen", "yard Open", "hook"));
  EXPECT_FALSE(obj("rm_hall").IsShown());
  EXPECT_EQ(cmn().GetPrevRoom(), "rm_hall");
  play().Click("grm_yard_hall");
  play().Settle();
  EXPECT_EQ(play().Room(), "rm_hall");
}

TEST_F(Rooms, AZoomableRoomCrossFadesAndLeavesBothRoomsAsTheyWere) {
  StartHouse(/*yard_zoomable=*/true);
  calls.clear();
  play().Click("grm_hall_yard");
  play().Wait(0.25f);
  EXPECT_GT(obj("rm_hall").Scale().x, 1.02f);
  EXPECT_TRUE(ld().UseItemLock);
  play().Settle();
  // Both rooms are on screen during a cross-fade, so the yard prepares to open before the hall
  // closes; through black the hall closes first.
  EXPECT_THAT(calls, ElementsAre("hall PreClose", "yard PreOpen", "hall Close", "yard Open"));
  EXPECT_FALSE(ld().UseItemLock);

  play().Click("grm_yard_hall");
  play().Settle();
  // The zoom has moved and scaled the hall, and anything left of that would shift its objects away
  // from where clicks look for them.
  EXPECT_EQ(obj("rm_hall").PosIn(), Vec2(0, 0));
  EXPECT_EQ(obj("rm_hall").ScaleIn(), Vec2(1, 1));
  play().Click("gzz_hall_chest");
}

TEST_F(Rooms, TurningBackHalfwayIntoAZoomableRoomLeavesBothRoomsPlayable) {
  StartHouse(/*yard_zoomable=*/true);
  play().Click("grm_hall_yard");
  play().Wait(0.25f);
  // Sends the player back while the hall is still growing, so the switch has to undo itself from
  // the middle.
  cmn().GotoRoom("rm_hall");
  play().Settle();
  EXPECT_FALSE(ld().UseItemLock);
  EXPECT_FALSE(obj("rm_yard").IsShown());
  EXPECT_EQ(obj("rm_yard").Pos(), Vec2());
  play().Click("grm_hall_yard");
  play().Settle();
  EXPECT_EQ(play().Room(), "rm_yard");
}

TEST_F(Rooms, AnUnsavedVisitChangesOnlyTheRoomOnScreenAndTheMap) {
  StartHouse();
  cmn().GotoRoom("rm_yard", {.dontsave = true});
  play().Settle();
  EXPECT_EQ(play().Room(), "rm_yard");
  // The saved room is still the hall, which is why the restart below begins there.
  EXPECT_EQ(cmn().GetCurrentRoom(), "rm_hall");
  EXPECT_EQ(profile_state().Current().common.currentmaproom, "rm_yard");
  Restart();
  EXPECT_EQ(play().Room(), "rm_hall");
}

TEST_F(Rooms, ARoomMaySendThePlayerOnOrFailWithoutLockingTheGame) {
  StartHouse();
  // The yard sends the player back once before it opens and once as it opens; the switch has to
  // end in the hall either way.
  for (Callback ScriptedPlace::*call : {&ScriptedPlace::on_preopen, &ScriptedPlace::on_open}) {
    Place("rm_yard").*call = [this] { cmn().GotoRoom("rm_hall"); };
    play().Click("grm_hall_yard");
    play().Settle();
    EXPECT_EQ(play().Room(), "rm_hall");
    EXPECT_FALSE(obj("rm_yard").IsShown());
    // Cleared so that the next round tries one hook alone.
    Place("rm_yard").*call = {};
  }

  Place("rm_yard").on_preopen = [] { throw std::runtime_error("broken script"); };
  play().Click("grm_hall_yard");
  play().Settle();
  // This click goes through only if the failed opening has released the input.
  play().Click("grm_yard_hall");
  EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("broken script")));
}

TEST_F(Rooms, WithoutEnergyOnlyAnOpenedSceneCanBeEntered) {
  // Static because options keeps its address, which has to stay good for as long as the game may
  // use it.
  static Purse bridge;
  bridge.full = false;
  options.bridge = &bridge;
  steps = {"opn_toys"};
  AddPlace("rm_hall");
  AddPlace("ho_toys");
  Start();

  cmn().GotoRoom("ho_toys");
  play().Settle();
  EXPECT_EQ(cmn().GetCurrentRoom(), "rm_hall");
  // There is still no energy; the finished opening step alone now lets the player in.
  cmn().SetEventDone("opn_toys");
  cmn().GotoRoom("ho_toys");
  play().Settle();
  EXPECT_EQ(play().Room(), "ho_toys");
}

TEST_F(Rooms, ABindingRunsTheActionThatItsModuleHasWhenItFires) {
  StartHouse();
  play().Click("spr_hall_key");
  EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("rm_hall.get_key")));
  EXPECT_EQ(engine().Cursor(), CURSOR_GET);

  std::string sender;
  // The binding was made before this action existed and is not made again, so it must look up the
  // name at each click.
  Place("rm_hall").AddAction("get_key", [&](const ActionCall& call) { sender = call.sender; });
  play().Click("spr_hall_key");
  EXPECT_EQ(sender, "spr_hall_key");
  play().Move(Vec2{20, 100});
  EXPECT_EQ(engine().Cursor(), CURSOR_DEFAULT);
}

}  // namespace
}  // namespace sb
