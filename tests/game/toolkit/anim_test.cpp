/*
 * Plays the stock animations on objects of an otherwise empty study and checks where they stand at
 * chosen moments. SetUp starts the game, anim() reaches the animation table, and play().Wait moves
 * time on. Callbacks raise the shared counter ends, so a test can tell that an animation has
 * ended, and how often. Waits are set just before or just after an expected end, so a changed
 * duration can break a test.
 */
#include <gmock/gmock.h>

#include "tests/support/game_fixture.h"

namespace sb {
namespace {

constexpr char kBunny[] = "spr_study_bunny";
constexpr char kCarrot[] = "spr_study_carrot";
constexpr float kClose = 0.001;

// An empty study, for the stock animations on objects made by the tests.
class AnimPresets : public GameFixture {
 protected:
  void SetUp() override {
    AddPlace("rm_study");
    Start();
  }
  AnimTable& anim() const { return ld().Anim; }

  int ends = 0;
  const Callback count_end = [this] { ++ends; };
};

TEST_F(AnimPresets, SetTakesTheShortWayAndSwitchesFlagsOffFirstAndOnLast) {
  // Without a duration the values apply at once, which gives the timed call below its starting
  // state.
  anim().Set(kBunny, {{Prop::kAng, 6}, {Prop::kInput, true}, {Prop::kVisible, false}});
  anim().Set(kBunny, {{Prop::kAng, 0.5}, {Prop::kAlpha, 1.5}, {Prop::kInput, false}, {Prop::kVisible, true}},
             0.3);
  // From 6 to 0.5 is 5.5 radians back but only about 0.78 forward across the full turn. The angle
  // is therefore rewritten as 6 - 2 pi, about -0.28, before the motion starts.
  EXPECT_NEAR(obj(kBunny).Angle(), 6 - 2 * kPi, kClose);
  EXPECT_TRUE(obj(kBunny).Input());
  play().Step();
  // Input goes off with the first step, while visibility waits for the end at 0.3 s.
  EXPECT_FALSE(obj(kBunny).Input() || obj(kBunny).Visible());
  play().Wait(0.35);
  EXPECT_TRUE(obj(kBunny).Visible());
  EXPECT_EQ(obj(kBunny).Angle(), 0.5);
  EXPECT_EQ(obj(kBunny).Alpha(), 1);
}

TEST_F(AnimPresets, SetFollowsAStaggeredFractionList) {
  // Four spans of 0.4 s, each starting 0.2 s after the last, fill the second: 3 * 0.2 + 0.4 = 1.
  // Member 1 runs from 0.2 to 0.6 s, so the bunny is at rest, at its peak and back again at the
  // three checks.
  anim().Set(kBunny, {{Prop::kPosX, 800}}, anim().Liquid(1, 4, {.overlap = 0.5})[1]);
  for (const float x : {700, 800, 700}) {
    play().Wait(0.2);
    EXPECT_NEAR(obj(kBunny).X(), x, 3);
  }
}

TEST_F(AnimPresets, DurationsFollowTheWayStillToGo) {
  obj(kBunny).SetAlpha(0.5).SetColor({0, 0, 1});
  EXPECT_NEAR(*anim().Light(kBunny, true), 0.15, kClose);
  EXPECT_NEAR(*anim().ColorRGB(kBunny, {.pause = 1}), 1.33, kClose);
  // The returned 0.5 is shorter than the pause of 1, so it does not include the pause. The wait of
  // 2 s below covers both.
  EXPECT_NEAR(anim().Fly(kBunny, {.x = 200, .y = 300, .pause = 1}), 0.5, kClose);
  EXPECT_NEAR(anim().AngNorm(kBunny, -kPi / 2), 0.295, kClose);
  // An absent object yields no duration, and its callback is not called either, hence ends stays
  // 0.
  EXPECT_EQ(anim().Light("spr_absent", true, count_end), std::nullopt);
  play().Wait(2);
  EXPECT_EQ(obj(kBunny).Pos(), Vec2(200, 300));
  EXPECT_EQ(ends, 0);
}

TEST_F(AnimPresets, ADropLeavesItsBandComesBackReversedAndAlwaysEnds) {
  obj(kBunny).SetPos({0, 0}).SetScale({-1, 1});
  anim().ObjDrop(kBunny, {.v_x = 0, .v_y = -60, .y_max = 100, .func_end = count_end});
  play().Wait(0.55);
  EXPECT_NEAR(obj(kBunny).Y(), 120, kClose);
  // The drop enlarges the object by a tenth and keeps its mirrored sign.
  EXPECT_EQ(obj(kBunny).Scale(), Vec2(-1.1, 1.1));

  const Vec2 home = obj(kCarrot).Pos();
  anim().ObjDrop(kCarrot, {.reverse = true, .func_end = count_end});
  EXPECT_LT(obj(kCarrot).Y(), -1000);
  // With neither speed nor gravity the bunny never leaves its band, yet the callback still comes
  // within the 61 s.
  anim().ObjDrop(kBunny, {.v_y = 0, .g = 0, .func_end = count_end});
  play().Wait(61);
  EXPECT_EQ(obj(kCarrot).Pos(), home);
  EXPECT_EQ(ends, 3);
}

TEST_F(AnimPresets, AGroupEndsOnceAfterItsLastMember) {
  anim().ObjsLight({kBunny, kCarrot}, false, count_end, 0.2);
  play().Wait(0.45);
  EXPECT_EQ(obj(kBunny).Alpha(), 0);
  // The bunny has faded, but the carrot, started 0.2 s later, has not, so the group is not over.
  EXPECT_EQ(ends, 0);
  // An empty group still calls back, which makes the second end.
  anim().ObjsDrop({}, count_end);
  play().Wait(1);
  EXPECT_EQ(ends, 2);
}

TEST_F(AnimPresets, LevitationStaysNearHomeUntilStopped) {
  anim().ObjLevitationStart(kBunny);
  play().Wait(20);
  EXPECT_TRUE(obj(kBunny).IsAnimating(kPos));
  EXPECT_NEAR(obj(kBunny).X(), 700, 4);
  EXPECT_TRUE(anim().ObjLevitationStop(kBunny));
  EXPECT_FALSE(obj(kBunny).IsAnimating(kPos));
  EXPECT_FALSE(anim().ObjLevitationStop(kBunny));
}

TEST_F(AnimPresets, BlinksAndWalksThenCallsBack) {
  std::vector<int> segments;
  obj(kBunny).SetAlpha(0.3);
  anim().Blink(kBunny, {.func_end = count_end});
  // The path is 100 long at a speed of 100, so it ends after 1 s, between the two checks.
  anim().ObjPath(kBunny, {{0, 0}, {50, 0}, {50, 50}}, 100, count_end,
                 {.on_segment = [&](int n) { segments.push_back(n); }});
  play().Wait(0.9);
  EXPECT_EQ(ends, 0);
  play().Wait(0.2);
  EXPECT_EQ(ends, 2);
  EXPECT_EQ(segments, (std::vector{1, 2}));
  EXPECT_EQ(obj(kBunny).Alpha(), 0.3f);
}

TEST_F(AnimPresets, NeedHoldsTheLockThroughItsClipAndReaction) {
  std::string ended_clip;
  cmn().AddSubscriber(
      "ldAnimPlay_end", [&] { ended_clip = ld().LastAnimPlayed.at(0).animfunc; }, "rm_study");
  bool locked_in_reaction = false;
  // Lock(true) returns false when the lock is already held, so the negation records that the
  // reaction ran under it.
  anim().Need("anm_study_box", "open", [&] { locked_in_reaction = !ld().Lock(true); });
  anim().PlayCheck("anm_study_box", "open", "", count_end);
  play().Wait(0.6);
  EXPECT_EQ(ended_clip, "open");
  EXPECT_TRUE(locked_in_reaction);
  EXPECT_TRUE(ld().Lock(true));
  // The reaction given to Need ran, but the callback given to PlayCheck did not.
  EXPECT_EQ(ends, 0);
}

TEST_F(AnimPresets, ARetaggedPartMovesAsBeforeAndKeepsWhatAScriptGivesIt) {
  const Vec2 rest = obj("spr_study_lid").PosIn();
  anim().ReTag("anm_study_box");
  // Set after the retagging and before the clip, to show that playing the clip does not overwrite
  // it.
  obj("spr_study_lid").SetAlpha(0);
  ld().AnimPlay("anm_study_box", "open");
  play().Wait(0.6);
  EXPECT_EQ(obj("spr_study_lid").Parent(), "obj_study_lid");
  EXPECT_EQ(obj("spr_study_lid").PosIn(), rest + Vec2(0, -50));
  EXPECT_EQ(obj("spr_study_lid").Alpha(), 0);
  anim().Reverse("anm_study_box", count_end);
  play().Wait(0.6);
  EXPECT_EQ(obj("spr_study_lid").PosIn(), rest);
  EXPECT_EQ(ends, 1);
}

TEST_F(AnimPresets, APickUpStaysInPlaceThenLeavesNothingBehind) {
  const Vec2 position = obj(kCarrot).PosIn();
  const std::size_t objects = scene().ObjectCount();
  ld().FxAnmObj(kCarrot);
  EXPECT_EQ(obj(kCarrot).Parent(), "int_top");
  EXPECT_LT((obj(kCarrot).PosIn() - position).Length(), kClose);
  EXPECT_TRUE(obj("fx_item_name_collect_spr_study_carrot").Playing());
  play().Wait(5.1);
  EXPECT_FALSE(obj(kCarrot).Exists());
  // One object fewer than before: the carrot is gone, and so are the effects that the pick-up
  // added.
  EXPECT_EQ(scene().ObjectCount(), objects - 1);
}

TEST_F(AnimPresets, SparkleFlightsArriveAndCallBack) {
  anim().FlyStarMode(kCarrot, kBunny, count_end);
  anim().Vortex(Vec2(500, 400), {.galactic_root = "obj_galaxy"}, count_end);
  anim().FxFind(kBunny);
  play().Wait(2.1);
  // One end from each of the two flights; FxFind was given no callback.
  EXPECT_EQ(ends, 2);
  EXPECT_EQ(obj("spr_study_carrot_star").PosIn(), obj(kBunny).PosIn());
  EXPECT_EQ(obj(kBunny).Alpha(), 0);
  EXPECT_FALSE(obj("obj_galaxy").Exists());
}

}  // namespace
}  // namespace sb
