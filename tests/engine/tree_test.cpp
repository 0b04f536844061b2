/*
 * Puts the scene tree through its paces by way of the object handles that Add and scene()[name]
 * return. Each test builds a few named objects with chained setters, then reads back the handle
 * itself, the journal that Note callbacks write to, the problems in the engine's log, or a
 * DrawList that scene().Draw has filled. Timers and clips need RunFrames to move on.
 */
#include "engine/draw/draw_list.h"
#include "tests/engine/engine_fixture.h"

namespace sb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using TreeTest = EngineFixture;

TEST_F(TreeTest, DeletingTakesTheSubtreeWithItsTimersAndFreesTheNames) {
  Add("obj_a");
  Add("tmr_a", ObjectKind::kTimer, "obj_a").StartTimer(0, Note("old timer"));
  Add("obj_b", ObjectKind::kNode, "obj_a")
      .AnimateTo(Prop::kAlpha, 0, 0, Ease::kLinear, Note("old animation"));
  scene()["obj_a"].Delete();
  EXPECT_FALSE(scene()["obj_b"].Exists());
  Add("tmr_a", ObjectKind::kTimer).StartTimer(0, Note("new timer"));
  // The timers and the animation have a length of 0, so any that outlived its object would write
  // its old note here too.
  RunFrames(2);
  EXPECT_THAT(journal, ElementsAre("new timer"));
}

TEST_F(TreeTest, OnlyChangingANameThatNeverExistedIsAProblem) {
  Add("obj_gone").Delete();
  // A set on a deleted name stays silent, as do a read and a delete on a name that was never
  // there.
  scene()["obj_gone"].SetAlpha(0);
  EXPECT_FALSE(scene()["obj_never"].Get(Prop::kAlpha));
  scene()["obj_never"].Delete();
  EXPECT_THAT(engine.log.Problems(), IsEmpty());
  scene()["obj_never"].SetAlpha(0);
  EXPECT_THAT(engine.log.Problems(), ElementsAre("missing object: obj_never"));
}

TEST_F(TreeTest, AnObjectCannotBeHungUnderItself) {
  Add("obj_a");
  Add("obj_b", ObjectKind::kNode, "obj_a");
  // obj_b already hangs under obj_a, so this would close a loop; the call is refused and the
  // parent stays as it was.
  EXPECT_EQ(scene()["obj_a"].AttachTo("obj_b").Parent(), kLevelRoot);
}

TEST_F(TreeTest, PositionsCanBeAskedRelativeToAnyObject) {
  Add("obj_arm").SetPos({100, 100}).SetAngle(kPi / 2).SetScale(2);
  const Obj hand = Add("obj_hand", ObjectKind::kNode, "obj_arm").SetPos({10, 0});
  Add("obj_other").SetPos({50, 50});
  // The hand's (10, 0) doubles to (20, 0), a quarter turn makes it (0, -20) with y pointing down,
  // and the arm's (100, 100) brings it to (100, 80).
  EXPECT_LT((hand.PosIn() - Vec2{100, 80}).Length(), 0.01) << "a positive angle turns counter-clockwise";
  EXPECT_LT((hand.PosIn("obj_other") - Vec2{50, 30}).Length(), 0.01);
  // A scale of 0 cannot be inverted, so a way out to the level and back would lose the position;
  // the hand must still give its own (10, 0).
  scene()["obj_arm"].SetScale(0);
  EXPECT_EQ(hand.PosIn("obj_arm"), Vec2(10, 0));
}

TEST_F(TreeTest, PropertiesCopyOntoAnotherKindAndClonesKeepHandlers) {
  const Obj text =
      Add("txt_1", ObjectKind::kText).SetText("Hello").SetPos({3, 4}).On(Event::kPress, Note("press"));
  EXPECT_EQ(Add("spr_copy", ObjectKind::kSprite).Set(text.GetAll()).Pos(), Vec2(3, 4));
  const Obj clone = scene().Clone("txt_1", [](const std::string&) { return "txt_2"; });
  clone.Call(Event::kPress);
  EXPECT_EQ(clone.ShownText(), "Hello");
  EXPECT_THAT(journal, ElementsAre("press"));
}

TEST_F(TreeTest, TextsAreLookedUpFilledInAndWrapped) {
  engine.strings.Set("str_greeting", "Dear <color r=1 g=0 b=0>{0}</color>, welcome to our little town");
  const Obj text = Add("txt_a", ObjectKind::kText).SetText("str_greeting").SetParam(0, "<br>{0}");
  // What is filled in is plain text: its tag breaks no line and its {0} is not filled a second
  // time.
  EXPECT_EQ(text.ShownText(), "Dear <br>{0}, welcome to our little town");
  EXPECT_EQ(text.LineCount(), 1);
  for (const float width : {150.f, 30.f}) {
    EXPECT_LE(text.Set(Prop::kWrapWidth, width).DrawSize().x, width);
    EXPECT_GT(text.LineCount(), 1);
  }
  EXPECT_GT(text.Set(Prop::kWrapWidth, 1).LineCount(), 20) << "a width that fits no letter still ends";
  EXPECT_EQ(text.SetLiteralText("str_greeting").ShownText(), "str_greeting");
  EXPECT_THAT(engine.log.Problems(), IsEmpty());
  EXPECT_EQ(text.SetText("str_unknown").ShownText(), "str_unknown");
  EXPECT_THAT(engine.log.Problems(), ElementsAre("missing text: str_unknown"));
}

TEST_F(TreeTest, DrawingGoesByDepthAndPassesAlphaAndCropDown) {
  Add("obj_group").SetAlpha(0.5).SetCropRect(Rect{0, 0, 10, 10}).SetPos({5, 5});
  Add("txt_front", ObjectKind::kText, "obj_group").SetText("front").SetZ(0.5);
  Add("txt_back", ObjectKind::kText, "obj_group").SetText("back");
  Add("txt_hidden", ObjectKind::kText, "obj_group").SetText("hidden").SetVisible(false);
  DrawList list;
  scene().Draw(list);
  ASSERT_EQ(list.text_runs.size(), 2u);
  EXPECT_EQ(list.text_runs[1].text, "front");
  // Half of 255 is 127.5, which rounds to 128: the group's alpha has reached its child.
  EXPECT_EQ(list.text_runs[1].color.a, 128);
  // The crop is set in the group's own space, so its corner (0, 0) moves with the group to (5, 5)
  // while the size stays 10 by 10.
  EXPECT_EQ(list.commands[1].clip, (Rect{5, 5, 10, 10}));
}

// A part that a running clip keeps clear is not drawn, but its picture is named, so that it is at hand on the
// frame that shows it; a clear part that nothing moves is named nowhere.
TEST_F(TreeTest, AClearPictureStandsByOnlyWhileSomethingMovesIt) {
  scene().Load("assets/fixtures/particles");
  const Obj window = scene()["spr_window"].AttachTo(kLevelRoot).SetAlpha(0);
  const auto standby = [this] {
    DrawList list;
    scene().Draw(list);
    EXPECT_TRUE(list.commands.empty());
    return list.standby.size();
  };
  EXPECT_EQ(standby(), 0u);
  // The clip runs from 0 to 0, so the window stays clear throughout; that a clip is running is
  // what puts its picture on standby.
  window.AnimateTo(Prop::kAlpha, 0, 1);
  EXPECT_EQ(standby(), 1u);
  window.SetVisible(false);
  EXPECT_EQ(standby(), 0u) << "only clips move what they pose";
  window.SetVisible(true);
  RunFrames(2 * static_cast<int>(1 / kFrame));
  EXPECT_EQ(standby(), 0u) << "its track has ended";
}

}  // namespace
}  // namespace sb
