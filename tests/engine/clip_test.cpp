#include "tests/engine/engine_fixture.h"

namespace sb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The baked fixture: an animation whose lid slides from x 0 to 120 over 60 frames while a part tagged
// "knob", which only a script attaches, drops from y 0 to 60; and a video of 30 frames.
class ClipTest : public EngineFixture {
 protected:
  ClipTest() {
    scene().Load("assets/fixtures/clips");
    box.AttachTo(kLevelRoot);
    flag.AttachTo(kLevelRoot);
  }
  // The first part of an animation: its parts have no names of their own.
  Obj FirstPart(const Obj& holder) { return scene()[holder.Children().at(0)]; }

  Obj box = scene()["anm_box"];
  Obj flag = scene()["vid_flag"];
};

TEST_F(ClipTest, AClipRunsAtSixtyFramesAndFindsItsPartsByTagAsItPlays) {
  const Obj lid = FirstPart(box);
  box.PlayClip("slide", Note("slid"));
  RunFrames(30);
  EXPECT_NEAR(lid.X(), 60, 0.5);
  const Obj knob = Add("obj_knob", ObjectKind::kNode, "anm_box").Set(Prop::kAnimTag, "knob");
  RunFrames(15);
  EXPECT_NEAR(knob.Y(), 45, 0.5);
  RunFrames(14);
  EXPECT_THAT(journal, IsEmpty());
  RunFrames(1);
  EXPECT_THAT(journal, ElementsAre("slid"));
  EXPECT_EQ(lid.X(), 120);
  EXPECT_EQ(knob.Y(), 60);
  EXPECT_FALSE(box.Playing());
}

TEST_F(ClipTest, AFrameIsPosedWithoutPlayingClampsAndCanBeAnimatedBackwards) {
  const Obj lid = FirstPart(box);
  box.PoseClip("slide", 30);
  EXPECT_NEAR(lid.X(), 60, 0.01);
  box.PoseClip("slide", 999);
  EXPECT_EQ(box.Number(Prop::kFrame), 60);
  EXPECT_EQ(lid.X(), 120);
  box.Set(Prop::kFrame, -5);
  EXPECT_EQ(lid.X(), 0);

  box.Animate(Prop::kFrame, {{0, Ease::kLinear, 60}, {0.5, Ease::kLinear, 0}}, Note("rewound"));
  RunFrames(15);
  EXPECT_NEAR(lid.X(), 60, 0.5);
  RunFrames(15);
  EXPECT_EQ(lid.X(), 0);
  RunFrames(60);
  EXPECT_THAT(journal, ElementsAre("rewound")) << "a pose never calls back";
}

TEST_F(ClipTest, APausedOrFrozenVideoStandsStillAndNeverCallsBack) {
  flag.PlayVideo(Note("waved"));
  RunFrames(10);
  flag.SetPlaying(false);
  RunFrames(60);
  EXPECT_NEAR(flag.Number(Prop::kFrame), 10, 0.01);
  EXPECT_THAT(journal, IsEmpty());

  Add("obj_room").SetActive(false);
  flag.AttachTo("obj_room").PlayVideo(Note("waved"));
  RunFrames(60);
  EXPECT_NEAR(flag.Number(Prop::kFrame), 10, 0.01);
  scene()["obj_room"].SetActive(true);
  RunFrames(20);
  EXPECT_THAT(journal, ElementsAre("waved"));
  EXPECT_EQ(flag.Number(Prop::kFrame), 30);

  flag.PlayVideo(Note("stopped"));
  RunFrames(5);
  flag.Stop();
  RunFrames(60);
  EXPECT_EQ(flag.Number(Prop::kFrame), 0) << "a stopped video rewinds";
  EXPECT_THAT(journal, ElementsAre("waved"));
}

}  // namespace
}  // namespace sb
