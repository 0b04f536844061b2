/*
 * Checks a panel of words to find, from the first click to the reward, along with its hints,
 * flights, marks, layout and shared space with the inventory bar. Open is separate from SetUp, so
 * a test can first change the list, the header or the progress type. A click goes through
 * HoTaskFind, and the tests then read the words' text and colour back from the panel's objects.
 * The last test needs no level and calls the layout function directly.
 */
#include <algorithm>

#include "game/interface/inventory/int_inventory.h"
#include "game/interface/panels/int_taskpanel.h"
#include "tests/game/panels/search_fixture.h"

namespace sb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Two awls, a bone, and a rabbit that needs an action first.
class WordList : public SearchFixture {
 protected:
  void Open() {
    StartScene("shelf", [this](ScriptedPlace& shelf) {
      shelf.AddAction("find", [this](const ActionCall& call) { cmn().HoTaskFind(call.sender); });
      shelf.on_preopen = [this] {
        // InitHo returns true when the scene has no saved record yet. Marking the word on that
        // visit alone keeps an unmarked word unmarked after a restart.
        if (cmn().InitHo("shelf")) cmn().SetMarkedTask("shelf", "ccc");
        cmn().ProcessHoStart("shelf");
        obj("obj_shelf_items").Delete();
        // A marked word's object takes no click until it is unmarked, and on a resumed scene this
        // follows the saved mark.
        obj("spr_shelf_ccc").SetInput(cmn().IsUnmarkedTask("shelf", "ccc"));
        interface().TaskPanelShow(list);
      };
      shelf.on_preclose = [this] { interface().TaskPanelHide(); };
    });
  }
  void Find(const std::vector<std::string>& keys) {
    for (const std::string& key : keys) play().Click("spr_shelf_" + key);
  }
  // Changes both the record and the object's input; with the record alone, the object would stay
  // dead until the scene opens again.
  void Unmark() {
    cmn().UnmarkTask("shelf", "ccc");
    obj("spr_shelf_ccc").SetInput(true);
  }
  IntTaskpanelImpl& Look() const { return *modules().Find<IntTaskpanelImpl>(); }
  std::string Line(int position) const { return obj(TaskText(position)).ShownText(); }
  // Compares just the green channel, read from the start of the text in kParam1, so two colours
  // with the same green count as equal.
  bool Has(int position, Color color) const {
    return std::abs(std::stof(obj(TaskText(position)).Get(Prop::kParam1)->Text()) - color.g) < 0.001;
  }

  // The number is how many finds a word needs: 2 for aaa shows as "Awl (2)" and, after one find,
  // as "Awl".
  std::vector<TaskPanelEntry> list = {{"aaa", 2, false, {{"spr_shelf_aaa"}, {"spr_shelf_aaa_2"}}},
                                      {"bbb", 1, false, {{"spr_shelf_bbb"}}},
                                      {"ccc", 1, true, {{"spr_shelf_ccc"}, {"obj_shelf_ccc_zone"}}}};
};

TEST_F(WordList, IsPlayedToItsRewardAndExit) {
  Open();
  EXPECT_FALSE(obj("int_inventory").Visible());
  EXPECT_EQ(Line(1), "Awl (2)");
  EXPECT_TRUE(Has(3, Look().GetTaskMarkedColors()));
  Unmark();
  EXPECT_TRUE(Has(3, Look().GetTaskColors()));
  // Four finds win: two for aaa and one each for the other words.
  Find({"aaa", "bbb", "ccc", "aaa_2"});
  EXPECT_TRUE(Win().done);
  EXPECT_EQ(cmn().ActiveProgress().common.currentroom, "rm_hall");
  // Once the scene is won, its remaining objects take no clicks, even before the dialog appears.
  EXPECT_THROW(play().PointOf("spr_shelf_ddd"), PlayError);
  EXPECT_FALSE(obj("int_dialog_ho").Visible());

  play().Wait(0.8);
  EXPECT_TRUE(obj("spr_shelf_win").IsShown());
  play().Click(obj("spr_shelf_ddd").PosIn());  // The growing dialog neither closes nor lets it through.
  EXPECT_EQ(Win().found.size(), 4);
  play().Wait(0.6);
  EXPECT_EQ(rewards, 0);
  // The point is taken beforehand, since PointOf throws for a button that can no longer be
  // clicked. The second click must not bring a second reward.
  const Vec2 button = play().PointOf("obj_int_dialog_ho_button");
  play().Click(button);
  play().Click(button);
  play().Settle();
  play().Wait(1);
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(play().Room(), "rm_hall");
  EXPECT_FALSE(obj("int_dialog_ho").Visible());
  EXPECT_FALSE(obj("int_taskpanel").Visible());
  EXPECT_TRUE(obj("int_inventory").IsInputEnabled());
}

TEST_F(WordList, ResumesFromItsSavedFindsAndMarks) {
  Open();
  Unmark();
  Find({"aaa", "bbb"});
  Restart();
  play().Wait(1);
  EXPECT_EQ(Line(1), "Awl");
  EXPECT_TRUE(Has(2, Look().GetTaskCompletedColors()));
  EXPECT_TRUE(Has(3, Look().GetTaskColors()));
  Find({"aaa_2"});
  // Three finds are in, two of them from before the restart, and the fourth is still to come.
  EXPECT_FALSE(Win().done);
  Find({"ccc"});
  play().Wait(1.5);
  EXPECT_NO_THROW(play().PointOf("spr_int_dialog_ho"));
}

TEST_F(WordList, RunsAScenesOwnEndingOnceEvenIfTheSceneDeletesItsFinds) {
  // Must come before Open, which shows the list. With aaa alone, two finds win the scene.
  list.resize(1);
  Open();
  int endings = 0;
  place->DialogHo_Show_Custom = [&] { ++endings; };
  // Deletes the object on the first find, and the handler runs again on the second when the object
  // is already gone.
  place->ItemFound = [this](const std::string&) { obj("spr_shelf_aaa").Delete(); };
  Find({"aaa", "aaa_2"});
  play().Wait(1);
  EXPECT_EQ(endings, 1);
  // With an ending of its own the scene gets no dialog, and its objects can be clicked again.
  EXPECT_NO_THROW(play().PointOf("spr_shelf_ddd"));
}

TEST_F(WordList, HintsAtWhatCanBeDoneNow) {
  Open();
  Find({"aaa", "aaa_2"});
  // aaa is complete and ccc is marked, so with this zone switched off bbb is the one word left to
  // hint at.
  obj("obj_shelf_ccc_zone").SetInput(false);
  interface().TaskPanelHoHintShow();
  ASSERT_THAT(Sparkles(), ElementsAre("pfx_int_effects_ho_hint_obj_shelf_bbb_hint"));
  EXPECT_EQ(obj(Sparkles()[0]).PosIn(), Vec2(380, 180));
  play().Wait(2);
  // A repeated hint renews the sparkle instead of adding one: it is still there 4.9 seconds after
  // the first call and gone 3.1 seconds after the second.
  interface().TaskPanelHoHintShow();
  play().Wait(2.9);
  EXPECT_EQ(Sparkles().size(), 1);
  play().Wait(0.2);
  EXPECT_THAT(Sparkles(), IsEmpty());

  Find({"bbb"});
  interface().TaskPanelHoHintShow();
  // No word can be hinted at now, so the call is passed on to the scene's own hint.
  EXPECT_THAT(custom_hints, ElementsAre("taskpanel"));
  obj("obj_shelf_ccc_zone").SetInput(true);
  interface().TaskPanelHoHintShow();
  // A marked word is hinted at by its zone, as its object takes no input yet.
  EXPECT_THAT(Sparkles(), ElementsAre("pfx_int_effects_ho_hint_obj_shelf_ccc_zone"));
}

TEST_F(WordList, FindsFlyToTheirLineUnderALock) {
  Open();
  // The second option locks the scene during the flight, which is why spr_shelf_aaa cannot be
  // clicked below.
  Look().SetHoOptions({FlyMode::kObject, true});
  Find({"bbb"});
  EXPECT_EQ(obj(TaskText(2) + "_anmobj").ShownText(), "Bone");
  play().Wait(1.3);
  EXPECT_LT((obj("spr_shelf_bbb").PosIn() - obj(TaskSlot(2)).PosIn()).Length(), 60);
  EXPECT_THROW(play().PointOf("spr_shelf_aaa"), PlayError);
  play().Wait(0.3);
  EXPECT_TRUE(Has(2, Look().GetTaskCompletedColors()));
  EXPECT_FALSE(obj(TaskText(2) + "_anmobj").Exists());

  Look().SetHoOptions({FlyMode::kStar});
  Find({"aaa"});
  play().Wait(0.5);
  EXPECT_GT(obj("spr_shelf_aaa_star").PosIn().y, 250);
  // The count drops when the star lands, not when the object is clicked.
  EXPECT_EQ(Line(1), "Awl (2)");
  play().Settle();
  EXPECT_EQ(Line(1), "Awl");
}

TEST_F(WordList, LongWordsKeepToTheirColumn) {
  for (const char* key : {"ddd", "eee", "fff", "ggg", "hhh"}) list.push_back({key});
  Open();
  // Eight words are on the list, the three standard ones and five more. A long word is held to 150
  // units, and the lower bound on the fourth keeps it from being made much smaller than that.
  for (int position = 1; position <= 8; ++position) EXPECT_LE(obj(TaskText(position)).BoundsIn().w, 150);
  EXPECT_GE(obj(TaskText(4)).BoundsIn().w, 125);
  EXPECT_EQ(obj(TaskSlot(5)).Pos(), Vec2(-231, 13.5));
  EXPECT_FALSE(obj(TaskSlot(9)).Visible());
}

TEST_F(WordList, AHideUndoesTheLastWordAndTheScenesOwnPanel) {
  Open();
  // The last word takes the place of the ordinary list, whose first slot is hidden below.
  interface().TaskPanelShowTaskLast({"tsk_shelf_bbb"});
  Find({"bbb"});
  play().Wait(0.7);
  EXPECT_TRUE(Has(kLastTaskPosition, Look().GetTaskCompletedColors()));
  EXPECT_FALSE(obj(TaskSlot(1)).Visible());

  interface().TaskPanelHideTextPanel("shelf");
  interface().TaskPanelHideTextPanel("shelf");
  EXPECT_EQ(obj("spr_shelf_taskpanel_clue").PosIn(), Vec2(512, 718));
  EXPECT_FALSE(obj(kTaskList).Visible());
  // Leaving runs on_preclose, whose TaskPanelHide has to undo both the last word and the scene's
  // own panel, or they would still be there on the next visit.
  common().GotoRoom("rm_hall");
  play().Settle();
  play().Wait(0.6);
  EXPECT_EQ(obj("obj_shelf_taskpanel").Parent(), "");
  EXPECT_EQ(obj("obj_shelf_taskpanel").Pos(), Vec2(512, 718));
  common().GotoRoom("ho_shelf");
  play().Settle();
  EXPECT_TRUE(obj(TaskText(1)).IsShown());
  EXPECT_FALSE(obj(TaskText(kLastTaskPosition)).IsShown());
}

TEST_F(WordList, SharesTheScreenWithTheBarUnderTheTaskHeader) {
  with_header = true;
  Open();
  scene().Load("assets/levels/level/mod_level_inv");
  interface().InventoryItemAdd("inv_smallkey", "spr_shelf_hhh");
  play().Wait(1.5);
  EXPECT_THROW(play().PointOf("inv_smallkey"), PlayError);
  play().Click("obj_int_taskheader_inventory");
  // A second click on the same button must not switch back.
  play().Click("obj_int_taskheader_inventory");
  EXPECT_EQ(obj("int_inventory").Z() - obj("int_taskpanel").Z(), 2);
  EXPECT_NO_THROW(play().PointOf("inv_smallkey"));
  play().Click("obj_int_taskheader_taskpanel");
  EXPECT_THROW(play().PointOf("inv_smallkey"), PlayError);
  modules().Find<IntInventory>()->Switch();
  EXPECT_NO_THROW(play().PointOf("inv_smallkey"));

  Find({"bbb"});
  // A find brings the two back to the same depth, so the bar no longer covers the words while the
  // object flies.
  EXPECT_EQ(obj("int_inventory").Z(), obj("int_taskpanel").Z());
  play().Wait(0.5);
  EXPECT_GT(obj("spr_shelf_bbb").PosIn().y, 400);
  play().Wait(1);
  EXPECT_TRUE(Has(2, Look().GetTaskCompletedColors()));

  interface().TaskPanelHide();
  play().Wait(0.3);
  // The panel can be hidden and shown again in mid-scene, and the header's button must still work.
  interface().TaskPanelShow(list);
  play().Wait(1.5);
  EXPECT_NO_THROW(play().PointOf("obj_int_taskheader_taskpanel"));
  Unmark();
  // bbb was found earlier, so these three complete the scene.
  Find({"aaa", "aaa_2", "ccc"});
  play().Wait(3);
  play().Click("obj_int_dialog_ho_exit");
  play().Settle();
  play().Wait(1);
  EXPECT_FALSE(obj("int_taskheader").Visible());
  // With the header gone, the bar must answer the pointer again as it does in an ordinary room.
  play().Move("spr_int_inventory_header");
  play().Wait(0.3);
  EXPECT_LT(obj("int_inventory_impl").Y(), 780);
}

// The header's looks take every call that the game makes of the standard ones, on objects of their own.
TEST_F(WordList, UnderTheTaskHeaderTheLooksAnswerTheStandardCalls) {
  with_header = true;
  Open();
  interface().InventoryAutoHideSet(false, true);
  EXPECT_EQ(obj("int_inventory_impl").Y(), 714);
  interface().InventoryTempLock(true);
  interface().InventoryTempLock(false);
  Look().HideTextPanel("shelf");
  EXPECT_FALSE(obj(kTaskList).Visible());
  Look().ShowTextPanel("shelf");
  Look().ShowTaskLast({"tsk_shelf_bbb"});
  EXPECT_EQ(Line(kLastTaskPosition), "Bone");
  EXPECT_TRUE(Has(kLastTaskPosition, {1, 0.89411, 0.78}));
}

TEST_F(WordList, AReplaysCopyOfASceneSharesItsWords) {
  progress_type = ProgressType::kScr;
  Open();
  // The name carries "shelfscr" instead of "shelf", yet has to find the same text.
  Look().SetTask(1, {"tsk_shelfscr_bbb"});
  EXPECT_EQ(Line(1), "Bone");
}

TEST(TaskLayout, PlacesEveryWordOfEveryRule) {
  // The number of places matches the number of words over the whole range; a count outside it
  // gives an empty layout.
  for (int count = 1; count <= kMaxTasks; ++count) EXPECT_EQ(std::ssize(LayOutTasks(count)), count);
  EXPECT_THAT(LayOutTasks(0), IsEmpty());
  EXPECT_THAT(LayOutTasks(kMaxTasks + 1), IsEmpty());
  std::vector<Vec2> five;
  for (const TaskPlace& word : LayOutTasks(5)) five.push_back(word.pos);
  // Lines of three and two, with words 154 apart. The shorter line is shifted by half a step, 77,
  // to stay centred.
  EXPECT_THAT(five, ElementsAre(Vec2(-154, -22), Vec2(0, -22), Vec2(154, -22), Vec2(-77, 27), Vec2(77, 27)));
  // Thirteen: the last stands in the middle of a middle line of five.
  const std::vector<TaskPlace> thirteen = LayOutTasks(13);
  std::vector<float> middle_line;
  // Slots count from 1 and the vector from 0. Read from left to right, slot 13 stands between 6
  // and 7.
  for (int slot : {5, 6, 13, 7, 8}) middle_line.push_back(thirteen[slot - 1].pos.x);
  EXPECT_TRUE(std::ranges::is_sorted(middle_line));
  EXPECT_EQ(thirteen[12].pos, Vec2(0, 0));
  // Index 5 is slot 6, one fifth of the list's width left of the centre, as five words share the
  // line.
  EXPECT_NEAR(thirteen[5].pos.x, -kTaskListWidth / 5, 0.01);
}

}  // namespace
}  // namespace sb
