/*
 * Checks the walkthrough as plain data first, then plays the story against it. The data test goes
 * through the step list once, keeping the steps passed and the items given so far, with two
 * helpers translating between step names and item names. The other tests start a saved game at a
 * chosen step, act through the play() driver, and often restart to see that the state comes back
 * from the save. Whatever should differ from the usual save, such as not_done or also_done, is
 * filled in before StartAt.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <set>

#include "game/places/inventory_module.h"
#include "levels/level/walkthrough.h"
#include "tests/support/chapter_fixture.h"
#include "tests/support/goal_endings.h"

namespace sb {
namespace {

using testing::UnorderedElementsAre;
using StoryLevelTest = StoryTest;

// Without "inv_"; "" for a step that gives none.
std::string ItemGivenBy(const std::string& step) {
  // These steps do not name what they give, so the table is asked before the prefix test below,
  // which would answer "" for each win_ step.
  const std::map<std::string, std::string> rewards = {{"win_nicksstuff1", "snowball"},
                                                      {"win_decoratedchristmastree1", "boltpart"},
                                                      {"win_toycar1", "tweezers"},
                                                      {"win_toys1", "lostbox1"}};
  if (rewards.contains(step)) return rewards.at(step);
  if (!step.starts_with("get_")) return "";
  std::string item = GetObjectName(step);
  // Pieces of a set share one item: get_valve2 yields valve2 and then valve, the name that
  // use_valve spends. Only one character is cut, so the piece number must stay a single digit.
  if (step.starts_with("get_valve") || step.starts_with("get_button")) item.pop_back();
  return item;
}

std::string StepThatSpends(const std::string& item) {
  // Items that are used up by taking something else. An item not listed falls back to its own use_
  // step, so snowball gives use_snowball.
  const std::map<std::string, std::string> last_takes = {{"taxishape1", "get_taxi"},
                                                         {"musicbox1", "get_tie"},
                                                         {"brokensnowman1", "get_littlesnowman"},
                                                         {"lostbox1", "get_box"},
                                                         {"burntgarland2", "get_garland"},
                                                         {"brokenremotecontrol1", "get_remotecontrol"}};
  return last_takes.contains(item) ? last_takes.at(item) : "use_" + item;
}

TEST(Walkthrough, ListsEachStepOnceAndEveryTakeBeforeItsUse) {
  std::set<std::string> steps;
  std::set<std::string> items;
  for (const std::string& step : StoryWalkthrough()) {
    // The second half of insert's result is false for a step already in the set, which is how a
    // duplicate shows.
    EXPECT_TRUE(steps.insert(step).second) << step;
    if (const std::string item = ItemGivenBy(step); !item.empty()) {
      items.insert(item);
      // Asked again at each piece of a set, so even the last valve has to come before use_valve.
      EXPECT_FALSE(steps.contains(StepThatSpends(item))) << step;
    }
    // From clk_outro1 on, a use_ step need not have its item given earlier in the list; the other
    // two checks go on to the end.
    if (step.starts_with("use_") && !steps.contains("clk_outro1")) {
      EXPECT_TRUE(items.contains(GetObjectName(step))) << step;
    }
  }
}

TEST_F(StoryLevelTest, ResumesWithWhatWasTakenAndNotYetUsed) {
  // The steps before use_valve are done and use_valve itself is not, so the valve is still in the
  // bar.
  StartAt("use_valve", "rm_warehousedeadend1");
  Restart();
  EXPECT_EQ(play().Room(), "rm_warehousedeadend1");
  EXPECT_THAT(play().Items(), UnorderedElementsAre("inv_valve", "inv_pipecut", "inv_roundsnowflake",
                                                   "inv_invoicecopy", "inv_musicbox1"));
}

TEST_F(StoryLevelTest, TasksFollowTheWalkthroughAndEachHasItsText) {
  StartAt("use_valve", "rm_warehousedeadend1");
  const std::vector<std::string> steps = StoryWalkthrough();
  auto position = steps.begin();
  int number = 0;
  for (const LevelTask& task : StoryTasks()) {
    // The search goes on from the last match, so a task that starts earlier in the walkthrough
    // than the one before it is not found. The match itself is not skipped, so two tasks in a row
    // may share a start.
    position = std::find(position, steps.end(), task.start);
    ASSERT_NE(position, steps.end()) << task.start;
    EXPECT_TRUE(engine().strings.Has("str_dialog_task_leveltask_" + std::to_string(++number))) << task.start;
  }
  const auto words = [&](int goal) {
    return engine().strings.Get("str_dialog_task_leveltask_" + std::to_string(goal));
  };
  EXPECT_THAT(GoalsEndingOnATakeTooSoon(StoryTasks(), steps, words), testing::IsEmpty());
}

TEST_F(StoryLevelTest, ASetCanBeDraggedOnlyWhenItsLastPieceHasLanded) {
  not_done = {"get_valve2", "get_valve3"};
  StartAt("use_valve", "rm_warehousedeadend1");
  const auto can_drag = [&] { return obj("inv_valve").Number(Prop::kDrag) != 0; };
  const auto take = [&](const std::string& step) {
    scene().Create("spr_" + step, ObjectKind::kSprite, "rm_warehousedeadend1").SetPos(kFieldCentre);
    // The step is done before its piece has flown to the bar, so for a while the save is ahead of
    // what the bar shows. Dragging must follow the landings, not the steps.
    cmn().SetEventDone(step);
    interface().InventoryItemAdd("inv_valve", "spr_" + step,
                                 [=, this] { ld().GetInventoryModule()->ProcessGetSetPiece("valve", step); });
  };
  EXPECT_FALSE(can_drag());

  take("get_valve3");
  // The pause sets the two flights apart, so that there is a moment with one piece landed and the
  // other still in the air.
  play().Wait(0.3f);
  take("get_valve2");
  play().WaitUntil([&] { return obj("inv_valve3").Visible(); }, "the first landing");
  EXPECT_FALSE(obj("inv_valve2").Visible());
  EXPECT_FALSE(can_drag());
  play().Settle();
  EXPECT_TRUE(can_drag());

  Restart();
  EXPECT_TRUE(can_drag());
  EXPECT_EQ(obj("anm_valve").Number(Prop::kFrame), 3);
}

// The second chapter's end arrives in the third chapter's first street, dark until its film has been seen.
TEST_F(StoryLevelTest, TheSecondChapterLeadsIntoTheThirdChaptersFirstStreet) {
  // StartAt leaves its own step undone, so the outro has to be added by hand.
  also_done = {"clk_outro2"};
  StartAt("clk_outro2", "rm_townsquare2");
  GoTo("rm_outsideentrance3");
  EXPECT_EQ(obj("rm_outsideentrance3").GetColor().r, 0);
  SkipVideo();
  EXPECT_TRUE(ld().CheckRequirements("clk_vidintro3lvl"));
  EXPECT_EQ(obj("rm_outsideentrance3").GetColor().r, 1);

  Restart();
  EXPECT_EQ(play().Room(), "rm_outsideentrance3");
  EXPECT_EQ(profile_state().Of(ProgressType::kStd).common.currentroom, "rm_outsideentrance3");
}

// Between the second chapter's last film and the third chapter's first, the screen goes dark: the bar and
// the buttons keep away from it, and are there again once the next film is over.
TEST_F(StoryLevelTest, TheHudKeepsAwayFromTheDarkBetweenTwoChaptersFilms) {
  StartAt("clk_outro2", "rm_townsquare2");
  const auto film_on = [this] { return interface().GetDialogVideoActive().has_value(); };
  play().WaitUntil(film_on, "the chapter's last film");
  // Without waiting for the end, the next wait would take this same film for the next chapter's.
  play().WaitUntil([&] { return !film_on(); }, "its end");
  bool over_the_dark = false;
  play().WaitUntil(
      [&] {
        const Obj bar = obj(interface().WidgetName(InterfaceWidget_Inventory));
        // Looked at each time the wait asks its condition, and kept once true, so a bar that shows
        // for a moment and hides again still fails the test.
        over_the_dark = over_the_dark || (!film_on() && bar.IsShown() && bar.Alpha() > 0);
        return film_on();
      },
      "the next chapter's first film");
  EXPECT_FALSE(over_the_dark);
  SkipVideo();
  play().Wait(1);
  EXPECT_TRUE(obj(interface().WidgetName(InterfaceWidget_Inventory)).IsShown());
}

}  // namespace
}  // namespace sb
