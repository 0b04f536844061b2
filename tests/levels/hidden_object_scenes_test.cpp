/*
 * Plays three hidden-object scenes from their owners' rooms by clicks, restarting midway to check
 * what the saved game brings back: finds, opened zones, counters and rewards. Enter sets the word
 * from which the other helpers build their names, so each test begins with it. After a restart the
 * tests read the progress record and the objects on screen, since both have to agree.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "game/hubs.h"
#include "tests/support/chapter_fixture.h"

namespace sb {
namespace {

// A hidden-object scene of the main story, entered through its owner's gate.
class HiddenObjectSceneTest : public StoryTest {
 protected:
  void Enter(const std::string& owner, const std::string& word) {
    word_ = word;
    StartAt("opn_" + word, "rm_" + owner);
    Click("gho_" + owner + "_" + word);
    // A failed ASSERT_EQ leaves only this helper; the test body still goes on.
    ASSERT_EQ(play().Room(), "ho_" + word);
  }
  void Find(std::initializer_list<const char*> keys) {
    for (const char* key : keys) {
      WaitFor(Object(key));
      Click(Object(key));
    }
  }
  void CloseWinDialog() {
    WaitFor("obj_int_dialog_ho_exit");
    Click("obj_int_dialog_ho_exit");
    play().WaitUntil([this] { return play().Room() != "ho_" + word_; }, "the way back");
    play().Settle();
  }
  std::string Object(const std::string& key) const { return "spr_" + word_ + "_" + key; }
  const ProgressEntry& Record() const { return *cmn().FindEntry("win_" + word_); }

 private:
  std::string word_;
};

TEST_F(HiddenObjectSceneTest, GripsackResumesHalfSearchedAndGivesTheSnowball) {
  Enter("entrypoint", "nicksstuff1");
  play().Click(Object("aaa"));
  // A second press falls on the same spot straight after the first. The count of 3 after the
  // restart (aaa, bbb, ccc) shows that it adds no find.
  play().Click(obj(Object("aaa")).PosIn());
  EXPECT_FALSE(CanClick(Object("ccc")));
  Click("obj_nicksstuff1_ccc_zone");
  Click("obj_nicksstuff1_ddd_zone");
  Find({"bbb", "ccc"});

  Restart();
  ASSERT_EQ(play().Room(), "ho_nicksstuff1");
  EXPECT_EQ(Record().found.size(), 3u);
  // ccc is gone because it was found, but ddd was only uncovered: an opened zone has to be saved
  // apart from the find behind it.
  EXPECT_FALSE(obj(Object("ccc")).Exists() || obj("obj_nicksstuff1_ddd_zone").Exists());
  EXPECT_FALSE(CanClick(Object("kkk")));

  // Leaves and enters again with 3 finds made; the other 9 complete the twelve.
  Click("grm_nicksstuff1_entrypoint");
  Click("gho_entrypoint_nicksstuff1");
  Click("obj_nicksstuff1_kkk_zone");
  Find({"ddd", "eee", "fff", "ggg", "hhh", "iii", "jjj", "kkk", "lll"});
  CloseWinDialog();
  EXPECT_EQ(play().Room(), "rm_entrypoint");
  EXPECT_TRUE(Holds("snowball"));
  EXPECT_FALSE(obj("gho_entrypoint_nicksstuff1").Exists());
}

TEST_F(HiddenObjectSceneTest, QuittingAtTheWinDialogKeepsTheReward) {
  Enter("entrypoint", "nicksstuff1");
  for (const std::string task : {"ccc", "ddd", "kkk"}) Click("obj_nicksstuff1_" + task + "_zone");
  Find({"aaa", "bbb", "ccc", "ddd", "eee", "fff", "ggg", "hhh", "iii", "jjj", "kkk", "lll"});
  WaitFor("obj_int_dialog_ho_exit");
  // The dialog is up but its exit is never clicked, so win and reward must be saved before it
  // closes.
  Restart();
  EXPECT_EQ(play().Room(), "rm_entrypoint");
  EXPECT_TRUE(Holds("snowball"));
  EXPECT_FALSE(obj("gho_entrypoint_nicksstuff1").Exists());
}

TEST_F(HiddenObjectSceneTest, GripsackPapersOpenAndClose) {
  Enter("entrypoint", "nicksstuff1");
  // Pairs each small paper with the suffix of its close-up: "art1" opens
  // "obj_nicksstuff1_note_big_1", while "label" has no suffix.
  for (const auto& [small, big] : {std::pair{"label", ""}, {"art1", "_1"}, {"art2", "_2"}, {"art3", "_3"}}) {
    const std::string close_up = std::string("obj_nicksstuff1_note_big") + big;
    Click(Object(small));
    EXPECT_EQ(ld().NoteOpened, close_up);
    EXPECT_FALSE(CanClick(Object("eee")));
    if (CanClick("obj_int_blackbartext_transpanent")) Click("obj_int_blackbartext_transpanent");
    // Clicked only if the paper is still open after the text is dealt with; a click on a closed
    // one would have no target.
    if (!ld().NoteOpened.empty()) Click(close_up);
    EXPECT_EQ(ld().NoteOpened, "");
  }
}

TEST_F(HiddenObjectSceneTest, RouteRunsFromStopToStopAndEndsWithoutADialog) {
  Enter("mainstreet1", "route1");
  Find({"aaa", "bbb", "ccc", "ddd"});
  CloseZone();
  EXPECT_FALSE(CanClick("gzz_route1_zzroute11") || CanClick("gzz_route1_zzroute13"));

  Restart();
  // Four finds bring the drawn path to point 24 and no further, and that point lies on stop
  // zzroute12, the next one to click.
  EXPECT_EQ(obj("obj_route1_path_green_24").Alpha(), 1);
  EXPECT_EQ(obj("obj_route1_path_green_25").Alpha(), 0);
  EXPECT_EQ(obj("obj_route1_path_24").PosIn(), obj("gzz_route1_zzroute12").PosIn());
  Click("gzz_route1_zzroute12");
  EXPECT_FALSE(obj(Object("ddd")).Exists());
  Find({"eee", "fff", "ggg", "hhh", "iii", "jjj", "kkk", "lll"});
  // No dialog is closed here: the last of the twelve finds leads back to the street by itself.
  play().WaitUntil([this] { return play().Room() == "rm_mainstreet1"; }, "the main street");
  EXPECT_TRUE(Done("win_route1"));
  EXPECT_FALSE(obj("gho_mainstreet1_route1").Exists());
}

TEST_F(HiddenObjectSceneTest, RouteSavedRightAfterAStagesLastFindGoesOn) {
  Enter("mainstreet1", "route1");
  Find({"aaa", "bbb"});
  // The restart follows this press at once. The final count of 4 includes ccc, so the find must be
  // saved without waiting for what comes after it, and ddd must still be reachable.
  play().Click(Object("ccc"));
  Restart();
  Find({"ddd"});
  EXPECT_EQ(Record().found.size(), 4u);
}

TEST_F(HiddenObjectSceneTest, RouteSkipsToItsEndOnACompletionRequest) {
  Enter("mainstreet1", "route1");
  Find({"aaa"});
  common_impl().DialogHo_Show();
  play().WaitUntil([this] { return play().Room() == "rm_mainstreet1"; }, "the main street");
  EXPECT_TRUE(Done("win_route1"));
  // The skip completes the scene without filling in the finds not made: only aaa is on record.
  EXPECT_EQ(Record().found.size(), 1u);
}

TEST_F(HiddenObjectSceneTest, ToysFillTwoBoxesAndUncoverTheLostOne) {
  Enter("busstop1", "toys1");
  const auto counter = [this] { return obj("txt_toys1_taskpanel_text").ShownText(); };
  EXPECT_FALSE(CanClick(Object("fff")) || CanClick(Object("ggg")));
  Click("obj_toys1_click_fff");
  Find({"aaa", "bbb"});

  Restart();
  // Twelve toys, aaa to lll, belong to the boxes; two are found, which leaves 10. The lost box mmm
  // is not counted.
  EXPECT_EQ(counter(), "Toys left for the two boxes: 10");
  EXPECT_EQ(obj("spr_toys1_bbb_end").Alpha(), 1);
  Find({"fff", "ccc", "ddd", "eee", "ggg", "hhh"});

  Restart();
  EXPECT_EQ(obj("obj_toys1_1").Alpha(), 0);
  // Eight toys are in, and mmm stays out of reach until the last four are found.
  EXPECT_FALSE(CanClick(Object("mmm")));
  Find({"iii", "jjj", "kkk", "lll"});
  WaitFor(Object("mmm"));

  Restart();
  // With all twelve found but mmm not taken, the restart must bring back the last task, not a
  // count of 0.
  EXPECT_EQ(counter(), "Take Jonathan's lost box");
  Find({"mmm"});
  CloseWinDialog();
  EXPECT_EQ(play().Room(), "rm_busstop1");
  EXPECT_TRUE(Holds("lostbox1"));
  EXPECT_EQ(obj("inv_lostbox1").Number(Prop::kDrag), 0);
}

}  // namespace
}  // namespace sb
