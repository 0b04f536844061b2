/*
 * Exercises the views that open over or beside the workshop: a compound item with steps inside it,
 * the deployed view of an item, and the cube that leads to the casket. A step is placed inside a
 * view by its hint row, where zz names the view and zz_gate the item that opens it. The compound
 * fixture pairs such rows with actions and logs the opening and closing hooks in calls. The tests
 * then compare what can be taken, dropped or hinted with the view open and closed, and how the
 * marks and the cube follow the next step.
 */
#include "game/interface/inventory/int_cube.h"
#include "tests/game/inventory/workshop_fixture.h"

namespace sb {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

constexpr char kParcel[] = "inv_complex_parcel";
constexpr char kClose[] = "btn_int_complex_inv_impl_close";

// The parcel needs the seal, and then gives up two things.
class CompoundItem : public Workshop {
 protected:
  void SetUp() override {
    steps = {"use_smallkey", "use_seal", "get_box", "get_tie", "win_parcel"};
    Start();
    AddRow("use_seal", {.type = HintType::kUse, .inv_obj = "inv_seal", .use_place = "gfx_parcel_seal_zone"});
    Items().AddAction("use_seal", [this] { cmn().SetEventDone("use_seal"); });
    for (const std::string word : {"box", "tie"}) {
      AddRow("get_" + word, {.type = HintType::kGet, .get_obj = "spr_parcel_" + word});
      // Marks the step done, sends the item to the bar from its picture, then reports the step to
      // SubRoom. Once both takes are complete, the parcel itself leaves the bar.
      Items().AddAction("get_" + word, [this, word] {
        cmn().SetEventDone("get_" + word);
        interface().InventoryItemAdd("inv_" + word, "spr_parcel_" + word);
        ld().SubRoom.Complete("get_" + word);
      });
    }
    for (const std::string hook : {"preopen", "open", "preclose", "close"}) {
      // Each entry pairs the hook with the place current at that moment, which shows on which side
      // of the change of place the hook runs.
      Items().AddAction("parcel_" + hook,
                        [this, hook] { calls.push_back(hook + " " + cmn().GetCurrentPlace()); });
    }
    obj("inv_parcel").On(Event::kPress, [this] {
      // The argument is the item's name without its inv_ prefix.
      Items().RunAction("show_complex_item", {.argument = "parcel"});
    });
    cmn().InventoryComplexItemAdd("inv_parcel");
    interface().ArrInvPlus();
  }
  // Completes a row so that its step lies inside the parcel. A row already stored under the same
  // step is replaced whole.
  void AddRow(const std::string& step, HintEntry row) {
    row.room = kCompoundItemRoom;
    row.zz = kParcel;
    row.zz_gate = "inv_parcel";
    cmn().hint[step] = row;
  }
  InventoryModule& Items() { return *ld().GetInventoryModule(); }
  // The 0.6 seconds outlast the opening or closing of the parcel, so the next line meets a settled
  // view.
  void ClickAndWait(const Target& target) {
    play().Click(target);
    play().Wait(0.6);
  }

  std::vector<std::string> calls;
};

TEST_F(CompoundItem, IsThePlayersPlaceOnlyWhileFullyOpen) {
  play().Click("inv_parcel");
  play().Wait(0.25);
  // Half the scale after a quarter of a second means that opening takes about half a second, and
  // until it ends a click on the backdrop does not close the view.
  EXPECT_NEAR(obj(kParcel).Scale().x, 0.5, 0.1);
  ClickAndWait(Vec2{30, 300});                // On the backdrop, but too soon.
  ClickAndWait(kFieldCentre + Vec2{0, 160});  // On the cloth.
  EXPECT_EQ(interface().GetCurrentComplexInv(), kParcel);
  ClickAndWait(Vec2{30, 300});
  // The parcel becomes the current place after preopen and stops being it after preclose. So
  // preopen and close run with the workshop as the place, open and preclose with the parcel.
  EXPECT_THAT(calls, ElementsAre("preopen rm_workshop", "open inv_complex_parcel",
                                 "preclose inv_complex_parcel", "close rm_workshop"));
  EXPECT_FALSE(obj(kParcel).IsShown());
  EXPECT_TRUE(interface().InventoryHolds("inv_parcel"));
}

TEST_F(CompoundItem, ClosingTakesWhatIsLeftToTake) {
  Hold({"inv_seal"});
  ClickAndWait("inv_parcel");
  play().Drag("inv_seal", "gfx_parcel_seal_zone");
  play().Settle();
  ASSERT_TRUE(cmn().IsEventDone("use_seal"));
  // With the seal used, closing carries out both remaining takes without a click on either
  // picture. The emptied parcel then leaves the bar, and the log still holds four hook calls, as
  // after a plain close.
  ClickAndWait(kClose);
  play().Wait(1);
  EXPECT_TRUE(interface().InventoryHolds("inv_box") && interface().InventoryHolds("inv_tie"));
  EXPECT_FALSE(interface().InventoryHolds("inv_parcel"));
  EXPECT_FALSE(obj(kParcel).IsShown());
  EXPECT_EQ(calls.size(), 4);
}

TEST_F(CompoundItem, TakesDropsAndHintsOnlyWhileItIsOpen) {
  Hold({"inv_seal"});
  ld().SmartHint_Init();
  ClickAndWait("inv_parcel");
  // The point has to be read while the view is open, because PointOf throws for a place out of
  // reach. The drag below then aims at the same spot with the view closed.
  const Vec2 place = play().PointOf("gfx_parcel_seal_zone");
  EXPECT_EQ(ld().SmartHint_GetNearestPrg(), "use_seal");
  ClickAndWait(kClose);
  EXPECT_EQ(ld().SmartHint_GetNearestPrg(), "");
  play().Drag("inv_seal", place);
  EXPECT_FALSE(cmn().IsEventDone("use_seal"));
}

TEST_F(CompoundItem, ClosesEvenWhenItsTakesDoNothing) {
  cmn().SetEventDone("use_seal");
  // With an empty action the step is never marked done, so a close that waited for its event would
  // never end.
  Items().AddAction("get_tie", [] {});
  ClickAndWait("inv_parcel");
  ClickAndWait(kClose);
  EXPECT_FALSE(obj(kParcel).IsShown());
}

TEST_F(CompoundItem, ItsMarkLightsWhileAStepInsideCanBeDone) {
  EXPECT_THAT(obj("spr_parcel_plus").Res(), EndsWith("plus_na"));
  Hold({"inv_seal"});
  interface().CheckInvPlus();
  // The suffix tells the two looks apart, since "plus_na" does not end in "plus".
  EXPECT_THAT(obj("spr_parcel_plus").Res(), EndsWith("plus"));
  EXPECT_TRUE(obj("fx_parcel_plus").Playing());
  // The seal is still held, but its place no longer takes input, so the step cannot be done and
  // the mark goes out at the next CheckInvPlus.
  obj("gfx_parcel_seal_zone").SetInput(false);
  interface().CheckInvPlus();
  EXPECT_THAT(obj("spr_parcel_plus").Res(), EndsWith("plus_na"));
}

TEST_F(Workshop, TheDeployedViewCountsAsShownBetweenTheEndsOfItsFades) {
  Start();
  interface().DeployInvAdd(8);
  interface().DeployInvShow("inv_awl");
  // Each fade takes about a second. At 0.9 seconds the view does not yet count as shown, and at
  // 1.1 it does; closing mirrors this, with deploy_show still true at 0.9.
  play().Wait(0.9);
  EXPECT_FALSE(interface().IsDeployInvOnScreen());
  play().Wait(0.2);
  EXPECT_TRUE(obj("deploy_inv_awl").IsShown());
  play().Click("spr_int_deploy_inv_close");
  play().Wait(0.9);
  EXPECT_TRUE(profile_state().deploy_show);
  play().Wait(0.2);
  EXPECT_FALSE(interface().IsDeployInvOnScreen());
  EXPECT_FALSE(obj("deploy_inv_awl").IsShown());
  // The object's name outlives the closing, so a filled deploy_show_obj does not mean that the
  // view is open.
  EXPECT_EQ(profile_state().deploy_show_obj, "deploy_inv_awl");
}

TEST_F(Workshop, TheCubeLeadsIntoTheCasketAndBack) {
  AddPlace(kCasketRoom);
  Start();
  interface().CubeAdd();
  cmn().InventoryComplexItemAdd("inv_casket");
  cmn().CallEventHandler("LevelLoaded");
  EXPECT_EQ(modules().Find<IntCube>()->GetState(), IntCube::State::kPasive);
  play().Click("obj_int_cube_button");
  play().Settle();
  EXPECT_EQ(play().Room(), kCasketRoom);
  // While the player is in the casket, the progress still names the workshop as the current room.
  EXPECT_EQ(cmn().ActiveProgress().common.currentroom, "rm_workshop");
  play().Click("obj_int_cube_button");
  play().Settle();
  EXPECT_EQ(play().Room(), "rm_workshop");
}

TEST_F(Workshop, TheCubesLookFollowsTheNextStepInside) {
  AddPlace(kCasketRoom);
  steps = {"use_smallkey", "get_valve", "win_casket"};
  Start();
  cmn().hint["get_valve"] = {.type = HintType::kGet, .get_obj = "spr_workshop_valve1", .room = "rm_workshop"};
  cmn().hint["win_casket"] = {.type = HintType::kWin, .room = "rm_workshop"};
  for (const std::string& step : steps) {
    // Only zz and zz_gate change here, which moves all three steps into the casket and leaves the
    // rest of each row as it was.
    cmn().hint[step].zz = kCasketRoom;
    cmn().hint[step].zz_gate = "inv_casket";
  }
  interface().CubeAdd();
  cmn().InventoryComplexItemAdd("inv_casket");
  Hold({"inv_smallkey"});
  ld().SmartHint_Init();
  const IntCube& cube = *modules().Find<IntCube>();
  // Marks the event first and then calls the handler of the same name, so whatever the handler
  // runs already finds the step done.
  const auto finish = [this](const std::string& step) {
    cmn().SetEventDone(step);
    cmn().CallEventHandler(step);
  };

  cmn().CallEventHandler("LevelLoaded");
  // The held key makes the first step possible, hence kActive. After it a take comes next, which
  // gives kOpened; once the valve is taken only the win remains, and the cube falls back to
  // kPasive.
  EXPECT_EQ(cube.GetState(), IntCube::State::kActive);
  EXPECT_THAT(obj("spr_casket_plus").Res(), EndsWith("plus"));
  play().Move("obj_int_cube_button");
  play().Wait(0.5);
  EXPECT_EQ(obj("anm_int_cube_button_light").Alpha(), 1);
  finish("use_smallkey");
  EXPECT_EQ(cube.GetState(), IntCube::State::kOpened);
  finish("get_valve");
  EXPECT_EQ(cube.GetState(), IntCube::State::kPasive);
  EXPECT_THAT(obj("spr_casket_plus").Res(), EndsWith("plus_na"));
}

TEST_F(CompoundItem, MayHoldAMiniSceneThatItsOwnModuleWins) {
  interface().WidgetAdd(InterfaceWidget_ItemPanel, 9);
  interface().WidgetAdd(InterfaceWidget_DialogHo, 30);
  ClickAndWait("inv_parcel");
  Items().mini_ho = "parcel";
  Items().AddAction("win_parcel", [this] { calls.emplace_back("win"); });
  obj("spr_parcel_box").SetInput(true).On(Event::kPress, [this] {
    cmn().HoItemFind("spr_parcel_box", "itm_parcel_box");
  });
  std::vector<ItemPanelEntry> list;
  // The list has a single entry, so finding the box completes the scene and brings on the win.
  interface().ItemPanelItemAdd(list, "box");
  interface().ItemPanelShow(list);
  play().Wait(0.6);
  EXPECT_TRUE(obj("itm_parcel_box").IsShown());

  const std::string saved_room = cmn().ActiveProgress().common.currentroom;
  play().Click("spr_parcel_box");
  play().Wait(1);
  EXPECT_TRUE(obj("spr_parcel_win").IsShown());
  EXPECT_TRUE(cmn().IsEventDone("win_parcel"));
  ClickAndWait("obj_int_dialog_ho_button");
  // A preclose or close logged after the win would stand last in calls, so "win" at the back shows
  // that neither has run since.
  EXPECT_EQ(calls.back(), "win");
  EXPECT_EQ(cmn().ActiveProgress().common.currentroom, saved_room);
  EXPECT_NO_THROW(play().PointOf("inv_parcel"));
}

}  // namespace
}  // namespace sb
