/*
 * Checks how pointer and key input reaches the objects of a scene: which object is hit, hover,
 * dragging, focus and typing. The tests feed input through the engine's Input and read the result
 * from handlers that write to the fixture's journal, or from the object's position. Input acts
 * during the call itself, so frames are run only where hover must notice a changed scene or where
 * timers, flights and animations need time.
 */
#include "engine/input/keys.h"
#include "tests/engine/engine_fixture.h"

namespace sb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using InputTest = EngineFixture;

// The two places are 400 by 200 apart, so squares of 100 around them never overlap.
constexpr Vec2 kHere{200, 200};
constexpr Vec2 kThere{600, 400};

TEST_F(InputTest, TheTopmostTakerAloneIsHit) {
  AddTaker("obj_back", kHere);
  // An object with alpha 0 still takes input. The one without a rectangle is created later at the
  // same place and is passed over.
  const Obj front = AddTaker("obj_front", kHere).SetAlpha(0);
  Add("obj_without_rectangle").SetPos(kHere);
  EXPECT_EQ(input().HitTest(kHere), "obj_front");
  front.SetZ(-0.5);
  EXPECT_EQ(input().HitTest(kHere), "obj_back");
  const Obj child = AddTaker("obj_child", {}, "obj_back");
  EXPECT_EQ(input().HitTest(kHere), "obj_child");
  // Switching off the parent also shuts out the child, though the child's own flag stays true.
  // Overlaps does not ask about input at all.
  scene()["obj_back"].SetInput(false);
  EXPECT_EQ(input().HitTest(kHere), "obj_front");
  EXPECT_TRUE(child.Input());
  EXPECT_FALSE(input().FindHitPoint("obj_child"));
  EXPECT_TRUE(child.Overlaps("obj_front"));
}

TEST_F(InputTest, AnInputRectangleTurnsWithItsObjectAndMayHaveNegativeSizes) {
  // The negative sizes span x 0 to 100 and y -10 to 10. The quarter turn carries the far end from
  // (90, 0) to (0, -90), so the old place must miss.
  Add("obj_a").SetPos(kHere).SetInputRect(Rect{100, 10, -100, -20}).SetAngle(kPi / 2);
  EXPECT_EQ(input().HitTest(kHere + Vec2{0, -90}), "obj_a");
  EXPECT_EQ(input().HitTest(kHere + Vec2{90, 0}), "");
}

TEST_F(InputTest, HoverFollowsObjectsThatComeAndGoUnderThePointer) {
  AddTaker("obj_a", kHere).On(Event::kEnter, Note("enter")).On(Event::kLeave, Note("leave"));
  input().Move(kHere);
  // The lock covers obj_a under a pointer that stands still, so the leave comes with the next
  // frame. The click deletes the lock, and the second enter comes without a further frame.
  AddTaker("obj_lock", kHere).On(Event::kPress, [this] { scene()["obj_lock"].Delete(); });
  RunFrames(1);
  input().Click(kHere);
  EXPECT_THAT(journal, ElementsAre("enter", "leave", "enter"));
}

TEST_F(InputTest, EveryPressOnADraggableEndsInOneDropAndItGoesBack) {
  const Obj piece = AddTaker("obj_piece", kHere).Set(Prop::kDrag, true);
  std::vector<Vec2> drops;
  piece.On(Event::kDrop, [&] { drops.push_back(piece.Pos()); });
  // A click without movement is also a drag, and it drops the piece where it stood.
  input().Click(kHere);
  input().Press(kHere + Vec2{10, 0});
  // Losing its input in mid-drag must not cost the piece its drop, nor must another taker lying at
  // the target.
  piece.SetInput(false);
  AddTaker("obj_lock", kThere);
  // The piece was gripped 10 to the right of its centre, and that offset is kept: a release at
  // kThere + 10 drops it at kThere. The second release has nothing to drop.
  input().Release(kThere + Vec2{10, 0});
  input().Release(kThere);
  EXPECT_THAT(drops, ElementsAre(kHere, kThere));
  EXPECT_EQ(piece.Pos(), kHere);
}

TEST_F(InputTest, APositionThatTheDropHandlerWritesStays) {
  const Obj piece = AddTaker("obj_piece", kHere).Set(Prop::kDrag, true);
  // Writes back the value already there. The write itself keeps the piece in place, not a
  // difference in value.
  piece.On(Event::kDrop, [&] { piece.SetPos(piece.Pos()); });
  input().Press(kHere);
  input().Release(kThere);
  EXPECT_EQ(piece.Pos(), kThere);
}

TEST_F(InputTest, AClickTakesADragdropObjectAndAKeptDragNeedsAnotherPress) {
  AddTaker("obj_item", kHere).Set(Prop::kDragDrop, true).On(Event::kDrop, [this] {
    // Only the first drop finds the journal empty, so the drag is kept once. The test must come
    // before the note is added, or it would never be kept.
    if (journal.empty()) input().KeepDragging();
    journal.push_back("drop");
  });
  // This click only picks the item up. The next one drops it but the handler keeps the drag, and
  // the third ends it.
  input().Click(kHere);
  EXPECT_THAT(journal, IsEmpty());
  input().Click(kThere);
  EXPECT_EQ(input().Dragged(), "obj_item");
  input().Click(kThere);
  EXPECT_THAT(journal, ElementsAre("drop", "drop"));
  EXPECT_EQ(input().Dragged(), "");
}

TEST_F(InputTest, AnItemWhoseHolderFliesToThePointerIsDroppedWhereThePointerIs) {
  Add("obj_slot").SetPos(kHere);
  const Obj holder = Add("obj_holder", ObjectKind::kNode, "obj_slot");
  const Obj item = AddTaker("obj_item", {}, "obj_holder").Set(Prop::kDrag, true);
  Vec2 dropped_at;
  item.On(Event::kStartDrag,
          [this] { scene().StartFlight({.kind = FlightKind::kInventoryToCursor, .object = "obj_holder"}); });
  item.On(Event::kDrop, [&] {
    dropped_at = item.PosIn();
    scene().StartFlight(
        {.kind = FlightKind::kCursorToInventory, .object = "obj_holder", .target = "obj_slot"});
  });
  // No frame runs between press and release, so the flight out gets no time of its own, yet the
  // item must be dropped at the pointer. The 60 frames afterwards are for the flight back.
  input().Press(kHere);
  input().Release(kThere);
  RunFrames(60);
  EXPECT_EQ(dropped_at, kThere);
  EXPECT_EQ(holder.Parent(), "obj_slot");
  EXPECT_EQ(item.PosIn(), kHere);
}

TEST_F(InputTest, AScriptCarriesAnyObjectWithoutAButtonAndANewParentKeepsTheDrag) {
  const Obj item = AddTaker("obj_item", kHere).On(Event::kDrop, Note("drop"));
  input().Move(kThere);
  // The object has neither drag property. StopDrag ends this first drag without a drop, which is
  // why the journal holds a single one at the end.
  input().StartDrag("obj_item");
  input().StopDrag();
  EXPECT_EQ(input().Dragged(), "");
  input().StartDrag("obj_item");
  item.AnimateTo(Prop::kAlpha, 0.5, 1);
  Add("obj_shelf").SetPos({50, 50});
  item.AttachTo("obj_shelf");
  input().Move(kThere + Vec2{20, 0});
  EXPECT_EQ(item.PosIn(), kThere + Vec2(20, 0));
  // Half of the one-second fade from 1 to 0.5 gives 0.75: neither the drag nor the new parent
  // stops an animation.
  RunFrames(30);
  EXPECT_NEAR(item.Alpha(), 0.75, 0.01);
  input().Click(kThere);
  EXPECT_THAT(journal, ElementsAre("drop"));
  EXPECT_EQ(item.Pos(), kHere);
}

TEST_F(InputTest, InputFromACallbackIsHandledBeforeTheCallReturns) {
  AddTaker("obj_a", kHere).On(Event::kPress, [this] {
    journal.push_back("press");
    // The handler deletes the very object whose press is being handled.
    scene()["obj_a"].Delete();
  });
  Add("tmr_a", ObjectKind::kTimer).StartTimer(0, [this] {
    input().Click(kHere);
    journal.push_back("clicked");
  });
  RunFrames(1);
  EXPECT_THAT(journal, ElementsAre("press", "clicked"));
}

TEST_F(InputTest, ADebugBuildHearsKeysAsCheatsTooWithInsertAsZero) {
  engine.config.Set("debug", "1");
  const auto keys = engine.bus.Subscribe<Event_Key_Pressed>(
      [this](const auto& event) { journal.push_back("key " + std::to_string(event.key)); });
  const auto cheats = engine.bus.Subscribe<Event_Cheater_Key>(
      [this](const auto& event) { journal.push_back("cheat " + std::to_string(event.key)); });
  input().Key(keys::kInsert);
  input().Key('B');
  Add("edt_name", ObjectKind::kTextEdit);
  input().SetFocus("edt_name");
  // With a text field in focus the same key is still announced as a key but no longer as a cheat.
  input().Key('B');
  EXPECT_THAT(journal, ElementsAre("key 45", "cheat 0", "key 66", "cheat 66", "key 66"));
}

TEST_F(InputTest, NumberedPointerEventsAreThePlayersOwn) {
  AddTaker("obj_a", kHere)
      .On(Event::kPress, Note("press"))
      .On(Event::kRelease, Note("release"))
      .On(Event::kEnter, Note("enter"))
      .On(Event::kLeave, Note("leave"));
  // Five numbers give four notes, so one of them is accepted without any of these handlers hearing
  // it. An unsupported number makes Fire return false.
  for (int kind : {5, 3, 4, 7, 6}) input().Fire(kind, kHere);
  EXPECT_FALSE(input().Fire(2, kHere));
  EXPECT_THAT(journal, ElementsAre("enter", "press", "release", "leave"));
}

TEST_F(InputTest, TypingCountsCodePoints) {
  const Obj edit =
      Add("edt_name", ObjectKind::kTextEdit).Set(Prop::kMaxLength, 3).On(Event::kSubmit, Note("enter"));
  input().SetFocus("edt_name");
  // Four letters of two bytes each. The limit of 3 keeps "Ёлк" and backspace leaves "Ёл"; counting
  // bytes would cut a letter in half.
  input().Type("Ёлка");
  input().Key(keys::kBackspace);
  input().Key(keys::kEnter);
  EXPECT_EQ(edit.Text(), "Ёл");
  EXPECT_THAT(journal, ElementsAre("enter"));
}

}  // namespace
}  // namespace sb
