/*
 * Checks timers, place hooks, cursors and object pools in an otherwise empty level, where nothing
 * else competes for names or locks. Time moves only when a test waits or steps, so what happens
 * inside a call can be told from what happens a frame later.
 */
#include <gmock/gmock.h>

#include "game/toolkit/object_pool.h"
#include "tests/support/game_fixture.h"

namespace sb {
namespace {

using ::testing::ElementsAre;
using ::testing::EndsWith;

// An empty level, for the timers, locks and cursors that every place uses.
class ToolkitBasics : public GameFixture {
 protected:
  void SetUp() override { Start(); }
};

TEST_F(ToolkitBasics, ATimerFreesItsNameAndTheLockBeforeItCallsBack) {
  bool all_free = false;
  // The callback looks at the state it finds: its own name must be gone and the lock obtainable,
  // or a callback could not start the next timer under the same name.
  ld().StartTimer(
      "tmr_test", 1, [&] { all_free = !obj("tmr_test").Exists() && ld().Lock(true); }, true);
  play().Wait(0.9);
  // The timer still holds the lock at 0.9 of its 1 second, so nobody else can take it.
  EXPECT_FALSE(ld().Lock(true));
  EXPECT_FALSE(all_free);
  play().Wait(0.2);
  EXPECT_TRUE(all_free);
}

TEST_F(ToolkitBasics, NoDurationCallsAtOnceZeroWaitsAFrameAndACancelNeverCalls) {
  std::vector<std::string> calls;
  ld().StartTimer(0, [&] { calls.emplace_back("zero"); });
  ld().StartTimer("tmr_test", 0, [&] { calls.emplace_back("cancelled"); });
  // Started last but called first: without a duration the callback runs inside StartTimer, while a
  // duration of 0 waits for the next frame.
  ld().StartTimer(std::nullopt, [&] { calls.emplace_back("none"); });
  ld().CancelTimer("tmr_test");
  play().Step();
  EXPECT_THAT(calls, ElementsAre("none", "zero"));
}

TEST_F(ToolkitBasics, AHookAddedDuringARunRunsInIt) {
  std::string order;
  ld().ZRMeventAdd(PlaceEvent::kOpenAfter, "zz_drawer", [&] { order += "x"; });
  // This hook adds another to the list that is being run. The run has to notice the growth, and
  // the drawer's hook must stay out of it, so the order is "ab" without an x.
  ld().ZRMeventAdd(PlaceEvent::kOpenAfter, "zz_chest", [&] {
    order += "a";
    ld().ZRMeventAdd(PlaceEvent::kOpenAfter, "zz_chest", [&] { order += "b"; });
  });
  ld().ZRMeventRun(PlaceEvent::kOpenAfter, "zz_chest");
  EXPECT_EQ(order, "ab");
}

TEST_F(ToolkitBasics, TheCursorFollowsCompanionChapterAndMode) {
  // Sets the cursor and reads back what the engine was really given, which can differ from the
  // kind asked for.
  const auto chosen = [&](CursorKind kind) {
    ld().ShCur(kind);
    return engine().Cursor();
  };
  EXPECT_EQ(chosen(CURSOR_HELPER1), CURSOR_USE);
  // The presence of this object is what turns the plain use cursor into the helper's; the bonus
  // chapter then selects the second helper.
  scene().Create("int_helper");
  EXPECT_EQ(chosen(CURSOR_HELPER1), CURSOR_HELPER1);
  level().prg.current = ProgressType::kExt;
  EXPECT_EQ(chosen(CURSOR_HELPER1), CURSOR_HELPER2);
  profile_state().gamemode = GameMode::kHardcore;
  EXPECT_EQ(chosen(CURSOR_HAND), CURSOR_HAND);
  profile_state().gamemode = GameMode::kCustom;
  // Only the custom mode has this switch, so the same hand becomes the default cursor here but
  // stayed a hand in hardcore.
  profile_state().gamemode_custom.cursor = false;
  EXPECT_EQ(chosen(CURSOR_HAND), CURSOR_DEFAULT);
}

TEST_F(ToolkitBasics, APoolReusesWhatComesBack) {
  const auto pool = ld().Pool.New("test");
  // A pool's name can be taken once. The second request gets nothing and leaves a report, which
  // TakeProblems collects.
  EXPECT_EQ(ld().Pool.New("test"), nullptr);
  EXPECT_THAT(TakeProblems(), ElementsAre("ERROR: Pool.New >> test EXIST!!!"));

  pool->obj_new("dot", ObjectKind::kNode, "rm_hall", {});
  const std::string first = pool->obj_get("dot", 1);
  EXPECT_EQ(obj(first).Parent(), "rm_hall");
  // The object was taken for one second, so by now it has returned to the pool and is hidden.
  play().Wait(1.1);
  EXPECT_FALSE(obj(first).IsShown());
  // Three are asked for while one is back: it is used again, and two new ones are made.
  EXPECT_THAT(pool->objs_get("dot", 3), ElementsAre(EndsWith("_3"), EndsWith("_2"), first));

  const auto group = pool->unique_get("dot", "pair", true, 2);
  // Asking again for the same kind and key gives the group that is already out; the call with
  // false gets another.
  EXPECT_EQ(pool->unique_get("dot", "pair"), group);
  EXPECT_NE(pool->unique_get("dot", "pair", false, 2), group);

  pool->destroy();
  EXPECT_FALSE(obj(first).Exists());
  // Destroying the pool deletes its objects and also gives its name back.
  EXPECT_NE(ld().Pool.New("test"), nullptr);
}

}  // namespace
}  // namespace sb
