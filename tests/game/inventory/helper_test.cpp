/*
 * Tells what the companion is doing by which of its clips is visible after each command. At rest a
 * base clip takes turns with variants, and speech, jumps, drags and flights break into that round
 * and must hand back to it. OnShow gathers the visible clips, so a list of exactly one also rules
 * out two clips overlapping. StartWithCompanion has to come before Helper, which dereferences the
 * module it looks up.
 */
#include <set>

#include "game/interface/inventory/helper_videos.h"
#include "game/interface/inventory/int_helper.h"
#include "tests/game/inventory/workshop_fixture.h"

namespace sb {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The workshop with the companion in the bar, and what it shows.
class Companion : public Workshop {
 protected:
  void StartWithCompanion() {
    steps.emplace_back("use_helper_shelf");
    Start();
    interface().HelperAdd(14);
    interface().HelperGet();
  }
  IntHelper& Helper() { return *modules().Find<IntHelper>(); }
  std::vector<std::string> OnShow() const {
    std::vector<std::string> videos;
    for (const char* video : helper_video::kAll) {
      if (obj(video).IsShown()) videos.emplace_back(video);
    }
    return videos;
  }
};

TEST_F(Companion, IdlesOnAfterAnyRestart) {
  StartWithCompanion();
  EXPECT_EQ(obj(IntHelper::kName).X(), 80 - 171);
  interface().HelperVidStart();
  play().Wait(3);
  EXPECT_THAT(OnShow(), ElementsAre(helper_video::kAttention));
  interface().HelperVidEnd();
  play().Wait(2);
  Helper().HelperStaticStart();
  std::set<std::string> seen;
  // Takes sixty samples a second apart. Each must find exactly one clip, which also makes front()
  // valid, and four or more different clips must turn up, so idling neither stalls nor leaves a
  // gap.
  for (int second = 0; second < 60; ++second) {
    play().Wait(1);
    ASSERT_EQ(OnShow().size(), 1);
    seen.insert(OnShow().front());
  }
  EXPECT_GE(seen.size(), 4);
}

TEST_F(Companion, PointsAtItsUseAndJumpsIn) {
  StartWithCompanion();
  cmn().hint["use_helper_shelf"] = {.type = HintType::kUse,
                                    .inv_obj = kHelperDragObject,
                                    .use_place = "gfx_workshop_helper_zone",
                                    .room = "rm_workshop"};
  modules().Find("rm_workshop")->AddAction("use_helper_shelf", [this] {
    // The return is started from the jump's callback, so it waits for the jump to finish. The jump
    // clip shows right after the drop, and 1.5 seconds later idling is back.
    interface().HelperJump([this] { interface().HelperReturn(); });
  });
  const Vec2 target = obj("gfx_workshop_helper_zone").PosIn();
  play().Press(kHelperDragObject);
  // From 300 above the target the way to it is (0, 300), and atan2(300, 0) is pi / 2, the angle
  // expected of the arrow.
  play().Move(target - Vec2{0, 300});
  EXPECT_EQ(obj("spr_helper_arrow").Alpha(), 1);
  EXPECT_NEAR(obj("spr_helper_arrow").Angle(), kPi / 2, 0.001);
  play().Release(kNowhere);
  EXPECT_THAT(OnShow(), ElementsAre(helper_video::kBackToRest));
  play().Wait(1);

  play().Drag(kHelperDragObject, target);
  EXPECT_THAT(OnShow(), ElementsAre(helper_video::kJump));
  play().Wait(1.5);
  EXPECT_THAT(OnShow(), ElementsAre(helper_video::kIdle));
  // The drag object has to be back on the companion, or it could not be picked up there again.
  EXPECT_EQ(obj(kHelperDragObject).PosIn(), obj(IntHelper::kName).PosIn());
}

TEST_F(Companion, IsTheCatInTheBonusChapter) {
  progress_type = ProgressType::kExt;
  StartWithCompanion();
  Helper().LoadAnotherPrg(1);
  EXPECT_THAT(obj(helper_video::kJump).Res(), HasSubstr("/helper/helper2/vid"));
  EXPECT_EQ(obj(kHelperDragObject).InputRect(), (Rect{-78, -72, 104, 151}));
  // The base clip giving way to another shows that the round of idling also runs with the second
  // set of clips.
  play().WaitUntil([&] { return !obj(helper_video::kIdle).IsShown(); }, "the idling to go on", 5);
  play().Press(kHelperDragObject);
  EXPECT_EQ(engine().Cursor(), CURSOR_HELPER2_DRAG);
}

// The restart comes from a timer, on every frame round the end of the base clip.
TEST_F(Companion, AClipEndFromBeforeARestartDoesNotStallIt) {
  StartWithCompanion();
  constexpr int kBaseClipFrames = 150;
  // Runs from frame 148 to 152, so the restart falls before, on and after the end of the 150-frame
  // clip.
  for (int frame = kBaseClipFrames - 2; frame <= kBaseClipFrames + 2; ++frame) {
    // The timer is set just before the clip starts, so both count from the same moment.
    ld().StartTimer(frame * Driver::kFrameSeconds, [this] { Helper().HelperStaticStart(); });
    Helper().HelperStaticStart();
    play().Wait(3);
    ASSERT_THAT(OnShow(), ElementsAre(helper_video::kIdle));
    // The base clip, a variant and the base clip again make one whole round, which a stalled
    // companion would not finish.
    play().WaitUntil([&] { return !obj(helper_video::kIdle).IsShown(); }, "a variant", 3);
    ASSERT_EQ(OnShow().size(), 1);
    play().WaitUntil([&] { return obj(helper_video::kIdle).IsShown(); }, "the base clip", 3);
  }
}

TEST_F(Companion, DoesNotIdleWhileItSpeaksOrIsAway) {
  StartWithCompanion();
  const Obj voice = obj("vid_workshop_helper_voc");
  // Letting go over nothing starts the back-to-rest clip, so the voice begins in the middle of it.
  // The end of that clip must not bring idling back under the speech.
  play().Drag(kHelperDragObject, kNowhere);
  Helper().HelperVoc(voice.Name());
  play().Wait(1);
  EXPECT_TRUE(voice.IsShown());
  EXPECT_THAT(OnShow(), IsEmpty());
  EXPECT_THROW(play().PointOf(kHelperDragObject), PlayError);
  play().Wait(1.5);
  EXPECT_FALSE(voice.IsShown());
  EXPECT_THAT(OnShow(), ElementsAre(helper_video::kIdle));

  play().Drag(kHelperDragObject, kNowhere);
  // Hides the companion during the same clip, whose end must not make it visible again.
  interface().HelperSetVisible(false);
  play().Wait(1);
  EXPECT_THAT(OnShow(), IsEmpty());
}

TEST_F(Companion, ComesBackAfterAFlightToTheMapButton) {
  StartWithCompanion();
  interface().WidgetAdd(InterfaceWidget_BtnMap, 14);
  interface().HelperVidStart();
  interface().HelperJump();
  // Ending the attention clip after the jump has begun must not cancel the jump.
  interface().HelperVidEnd();
  play().Wait(1);
  EXPECT_THAT(OnShow(), ElementsAre(helper_video::kJump));

  const Obj flyer = obj("spr_workshop_valve1");
  Vec2 landing;
  // The landing point is read in the callback, while the flyer still exists; the wait below ends
  // only once it is gone.
  Helper().HelperFlyReturn(flyer.Name(), [&] { landing = flyer.PosIn(); });
  play().WaitUntil([&] { return !flyer.Exists(); }, "the flight", 2);
  EXPECT_LT((landing - obj("obj_int_button_map_point_for_cube").PosIn()).Length(), 1);
  EXPECT_THAT(OnShow(), ElementsAre(helper_video::kReturn));
  play().Wait(1);
  EXPECT_THAT(OnShow(), ElementsAre(helper_video::kIdle));
}

}  // namespace
}  // namespace sb
