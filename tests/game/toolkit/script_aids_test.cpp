// Toolkit operations that are offered to scripts, though the story's places have little use for them.
#include <gmock/gmock.h>

#include "engine/platform/phone_bridge.h"
#include "game/core/optional_modules.h"
#include "tests/support/game_fixture.h"

namespace sb {
namespace {

constexpr char kVideo[] = "vid_study_flag";
constexpr char kBunny[] = "spr_study_bunny";

// The least of a designers' panel: it is there, so the aids that only it may call run.
class DesignersPanel : public Module, public CheatPanel {
 public:
  using Module::Module;
  // Runs only when a test loads the module and calls it; until then the debug aids draw nothing,
  // although the panel is registered.
  void Init() override { scene.Create(kName, ObjectKind::kNode, kInterfaceRoot).SetX(-500); }
  bool IsLdCheater() const override { return true; }
  void AddInGameDoneOrder(const std::string& /*step*/) override {}
};

// A phone that only remembers the touch mode and the location it was told.
class TouchScreen : public PhoneBridge {
 public:
  void SetMultiTouch(bool on) override { multi_touch = on; }
  void SetCurrentLocation(const std::string& room) override { location = room; }

  // Starts as false, so a later true proves that the game has really called SetMultiTouch.
  bool multi_touch = false;
  std::string location;
};

// A study with a note on its desk; each test adds to the place through `init`.
class ScriptAids : public GameFixture {
 protected:
  // Registers the place but leaves Start to each test, because init, options, the registry and
  // set_up_level have to be filled in before it.
  ScriptAids() {
    steps = {"get_note"};
    AddPlace("rm_study", [this](ScriptedPlace&) {
      subroom().Define("zz_desk");
      cmn().hint["get_note"] = {.room = "rm_study", .zz = "zz_desk", .zz_gate = "gzz_study_desk"};
      // Empty in the tests that do not set it, so an empty callback has to be accepted here.
      Invoke(init);
    });
  }
  // The click is followed by Settle, so a test continues with the zone fully open and not in the
  // middle of its animation.
  void OpenDesk() {
    play().Click("gzz_study_desk");
    play().Settle();
  }
  void CloseDesk() {
    ld().CloseSubRoom();
    play().Settle();
  }

  // Runs while the place is being set up, and so has an effect only if it is assigned before
  // Start.
  Callback init;
  TouchScreen screen;
};

TEST_F(ScriptAids, DrawingsAreForDesignersOnlyFollowTheirTargetAndFadeAway) {
  registry.Add<DesignersPanel>("designers_panel");
  Start();
  // Both names are built from the room and the drawing's own name. The handles are taken before
  // the objects exist, and Exists answers for the moment it is asked.
  const Obj line = obj("spr_common_impl_debag_line_rm_study_a");
  const Obj label = obj("txt_common_impl_debag_texttarget_rm_study_spr_study_bunny");
  ld().Debug.Line("a", {100, 400}, {300, 400});
  // The panel is registered but not loaded, so this first line must not be drawn.
  EXPECT_FALSE(line.Exists());

  dynamic_cast<CheatPanel&>(*modules().Load("designers_panel")).Init();
  ld().Debug.Line("a", {100, 400}, {300, 400});
  // The line runs from 100 to 300, hence a left edge at 100 and a width of 200, give or take a
  // unit for its drawing.
  EXPECT_NEAR(line.BoundsIn().x, 100, 1);
  EXPECT_NEAR(line.BoundsIn().w, 200, 1);
  ld().Debug.TextTarget("bunny", kBunny);
  ld().Debug.ControlParam(kBunny, Prop::kPosX, 25);
  play().Step();
  // Read before the press on the control, which moves the bunny by the 25 given to ControlParam.
  // The label must then stand at x + 25.
  const float x = obj(kBunny).X();
  play().Click("spr_common_impl_debug_control_param_1_up_root");
  play().Wait(2);
  EXPECT_EQ(label.PosIn().x, x + 25);
  // The two seconds waited above are also enough for the line, which was drawn once, to have
  // faded.
  EXPECT_FALSE(line.Exists());
  // Without its target the label has nothing to follow and must go as well.
  obj(kBunny).Delete();
  play().Wait(2);
  EXPECT_FALSE(label.Exists());
}

TEST_F(ScriptAids, ADeclaredAmbienceYieldsToItsRoomsZone) {
  constexpr char kLoop[] = "aud_kitchen3_env";
  // The loop is only declared here and never started by the test; opening and closing the desk
  // alone must stop and resume it.
  init = [&] { ld().SoundEnvInit({.name = kLoop, .owners = "rm_study"}); };
  Start();
  EXPECT_TRUE(ld().SoundIsPlaying(kLoop));
  OpenDesk();
  EXPECT_FALSE(ld().SoundIsPlaying(kLoop));
  CloseDesk();
  EXPECT_TRUE(ld().SoundIsPlaying(kLoop));
}

TEST_F(ScriptAids, AVideoTakesOverFromItsPictureAndCallsBackAtItsEnd) {
  Start();
  bool ended = false;
  ld().Anim.PlayVid(kVideo, "obj_study_shelf", [&] { ended = true; }, {.picture = kBunny});
  // The film stays hidden at first and the picture remains in view, so the change does not leave a
  // gap.
  EXPECT_FALSE(obj(kVideo).IsShown());
  play().Wait(0.5);
  EXPECT_TRUE(obj(kVideo).IsShown());
  // With alphas from 0 to 1, a difference of 1 means that the film is fully visible and the
  // picture fully gone.
  EXPECT_EQ(obj(kVideo).Alpha() - obj(kBunny).Alpha(), 1);
  EXPECT_FALSE(ended);
  play().Wait(0.7);
  EXPECT_TRUE(ended);
}

TEST_F(ScriptAids, BothZoomsGoTowardsTheirTargetAndComeBack) {
  Start();
  const Obj study = obj("rm_study");
  ld().Room.Zoom({.target = "gzz_study_desk", .zoom_in = true});
  play().Wait(1);
  // Zooming in brings the gate to the middle of the field, within one unit. The call without
  // zoom_in then has to put the room back at exactly (0, 0).
  EXPECT_LT((play().PointOf("gzz_study_desk") - kFieldCentre).Length(), 1);
  ld().Room.Zoom({.target = "gzz_study_desk"});
  play().Wait(1);
  EXPECT_EQ(study.Pos(), Vec2());

  // The second zoom does not centre its target but shifts the room by a known offset; going back
  // must restore both position and scale.
  room().impl.Zoom(study.Name(), "gzz_study_desk", /*zoom_in=*/true, {}, 2);
  play().Wait(1);
  EXPECT_EQ(study.Pos(), Vec2(-80, -75));
  room().impl.Zoom(study.Name(), "gzz_study_desk", /*zoom_in=*/false, {}, 2);
  play().Wait(1);
  EXPECT_EQ(study.Pos(), Vec2());
  EXPECT_EQ(study.Scale(), Vec2(1, 1));
}

TEST_F(ScriptAids, ATintReachesTheOverlayButSparesItsExceptions) {
  Start();
  // The overlay is a child of the zone, and its name carries the same "desk" that the tint calls
  // are given.
  scene().Create("obj_desk_overlay", ObjectKind::kNode, "zz_desk");
  for (const char* name : {"spr_desk_lamp", "spr_desk_pen"})
    scene().Create(name, ObjectKind::kSprite, "obj_desk_overlay");
  OpenDesk();
  // Zone and overlay go down to 0.3 in green, while the pen, named as an exception, keeps its 1.
  ld().SubRoom.Tint("desk", true, {"spr_desk_pen"});
  play().Wait(0.5);
  EXPECT_FLOAT_EQ(obj("zz_desk").GetColor().g, 0.3);
  EXPECT_FLOAT_EQ(obj("spr_desk_lamp").GetColor().g, 0.3);
  EXPECT_EQ(obj("spr_desk_pen").GetColor().g, 1);
  // Called without exceptions, so it reaches the pen too, with the milder value 0.55.
  ld().SubRoom.OverlayTint("desk", true);
  play().Wait(0.5);
  EXPECT_FLOAT_EQ(obj("spr_desk_pen").GetColor().g, 0.55);
}

TEST_F(ScriptAids, TheCornerPortraitGoesEvenWhileItsDialogIsHidden) {
  // The portrait belongs to this widget, which has to be added while the level is set up, before
  // Start.
  set_up_level = [this] { interface().WidgetAdd(InterfaceWidget_DialogCharacter); };
  Start();
  // The order matters: the portrait must have appeared before its removal can be checked. No
  // dialog is shown in either round.
  for (const bool on : {true, false}) {
    ld().Dialog.CharacterPortrait(on, /*delayed=*/true);
    play().Wait(1);
    EXPECT_EQ(obj("spr_study_dialog_portrait").Exists(), on);
  }
}

TEST_F(ScriptAids, APictureVariantIsSavedForItsOwnWalkthroughUntilThatIsReset) {
  Start();
  // Asks ld() anew at each call instead of keeping a reference across the Restart below.
  const auto variant = [this](ProgressType type) { return ld().GetMinibackPostfixForRoom("rm_study", type); };
  ld().SetMinibackPostfixForRoom("rm_study", "2", ProgressType::kStd);
  // The variant must come back after a restart, so it has to be saved and not merely remembered.
  // The other walkthrough keeps its empty answer.
  Restart();
  EXPECT_EQ(variant(ProgressType::kStd), "2");
  EXPECT_EQ(variant(ProgressType::kExt), "");
  common().ProgressReset(ProgressType::kStd);
  EXPECT_EQ(variant(ProgressType::kStd), "");
}

TEST_F(ScriptAids, APhoneHearsOfTheRoomAndLosesMultiTouchInAZone) {
  // The bridge and the two config values that make this an iPhone are read by a starting game, so
  // they come before Start.
  options.bridge = &screen;
  options.config.Set("platform", "ios");
  options.config.Set("device", "iphone");
  Start();
  EXPECT_EQ(screen.location, "rm_study");
  EXPECT_TRUE(screen.multi_touch);
  OpenDesk();
  EXPECT_FALSE(screen.multi_touch);
  CloseDesk();
  EXPECT_TRUE(screen.multi_touch);
}

}  // namespace
}  // namespace sb
