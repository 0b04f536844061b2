/*
 * Plays three searches of the second chapter from entry to reward: the fabrics, the lost property
 * with its tools, and the pairs behind little doors. A test sets the fixture's starting conditions
 * first, then calls Enter, presses or drags objects by name, and reads the outcome from the room
 * and from Record(), the saved entry of the search. Restart in the middle shows what is rebuilt
 * from that entry and what is lost. A won search ends with its dialog closed, the owner room back,
 * the reward held and the gate gone.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "game/core/messages.h"
#include "game/hubs.h"
#include "game/interface/dialogs/int_blackbartext.h"
#include "game/interface/panels/int_itempanel.h"
#include "game/script/hidden_object_scene.h"
#include "tests/support/chapter_search_fixture.h"

namespace sb {
namespace {

// A search of the second chapter, played from its owner location.
using SecondChapterSearch = StorySearchTest;

TEST_F(SecondChapterSearch, FabricsResumeWithTheirPicturesAndGiveTheRedSatin) {
  Enter("tailorshop2", "fabrics2");
  EXPECT_TRUE(Done("opn_fabrics2"));
  Find({"aaa", "bbb", "ccc"});
  // The tag hangs from the hanger and is a part of it.
  WaitFor("spr_fabrics2_ggg_tag");
  // This press counts as the find ggg: the record holds five after the restart, and ggg is one of
  // them.
  Click("spr_fabrics2_ggg_tag");
  Click("spr_fabrics2_fff");
  EXPECT_EQ(obj("spr_fabrics2_ggg").Parent(), "ho_fabrics2");

  Restart();
  // Fatal, because every later press presumes that the restart led back into the search.
  ASSERT_EQ(play().Room(), "ho_fabrics2");
  EXPECT_EQ(Record().found.size(), 5u);
  for (const char* key : {"aaa", "bbb", "ccc", "fff", "ggg"}) EXPECT_FALSE(obj(Object(key)).Exists()) << key;
  int pictures_left = 0;
  for (const std::string key : kTaskKeys)
    pictures_left += obj(IntItempanel::Slot("itm_fabrics2_" + key)).Exists();
  // Twelve tasks less the five found leave seven pictures; each Exists() adds 0 or 1 to the sum.
  EXPECT_EQ(pictures_left, 7);

  // Which of the remaining finds is hinted is left open, so only its input and its name's prefix
  // are checked.
  const std::vector<std::string> hinted = Hint();
  ASSERT_EQ(hinted.size(), 1u);
  EXPECT_TRUE(obj(hinted.front()).Input()) << hinted.front();
  EXPECT_TRUE(hinted.front().starts_with("spr_fabrics2_")) << hinted.front();

  // With the five from before the restart this makes eleven, so lll is the winning find and the
  // dialog must not show yet.
  Find({"ddd", "eee", "hhh", "iii", "jjj", "kkk"});
  EXPECT_FALSE(obj("obj_int_dialog_ho_exit").IsShown());
  Click(Object("lll"));
  // The dialog opens with the last press, and nothing in the scene answers until it is closed.
  EXPECT_TRUE(obj("obj_int_dialog_ho_exit").IsShown());
  EXPECT_FALSE(CanClick("grm_fabrics2_tailorshop2"));
  // The win is already recorded while the dialog is still open; closing it only leads back to the
  // owner room.
  EXPECT_TRUE(Done("win_fabrics2"));
  CloseWinDialog();
  EXPECT_EQ(play().Room(), "rm_tailorshop2");
  EXPECT_TRUE(Holds("redsatin"));
  EXPECT_FALSE(obj(Gate()).Exists());
}

TEST_F(SecondChapterSearch, LostPropertyFreesItsThreeWithTheirToolsAndResumes) {
  Enter("townsquare2", "forgottenstuff2");
  // These three are shut away at the start: each needs its own tool dragged onto its zone before
  // it can be pressed.
  for (const char* task : {"bbb", "hhh", "lll"}) {
    EXPECT_FALSE(Record().unmark.at(task).done) << task;
    EXPECT_FALSE(CanClick(Object(task))) << task;
  }
  // Before its tool has come, a shut-away find is hinted at the tool and at where it goes.
  const std::vector<std::string> hinted = Hint();
  ASSERT_FALSE(hinted.empty());
  for (const std::string& name : hinted) EXPECT_TRUE(obj(name).Input()) << name;
  // The hint may pick an open find instead, so the pair of tool and zone is checked only when a
  // tool came first. The prefix is 25 characters long, so "spr_forgottenstuff2_drag_bbb" leaves
  // "bbb" and the zone "gfx_forgottenstuff2_unmark_bbb_zone".
  if (const std::string tool = hinted.front(); tool.starts_with("spr_forgottenstuff2_drag_")) {
    EXPECT_EQ(hinted,
              (std::vector<std::string>{tool, "gfx_forgottenstuff2_unmark_" + tool.substr(25) + "_zone"}));
  }

  // Pressing the zone without the tool brings only a remark and frees nothing.
  Click("gfx_forgottenstuff2_unmark_hhh_zone");
  EXPECT_EQ(obj("txt_int_blackbartext").Text(), "bbt_need_forgottenstuff2_hhh");
  if (CanClick("obj_int_blackbartext_transpanent")) Click("obj_int_blackbartext_transpanent");
  EXPECT_FALSE(Record().unmark.at("hhh").done);

  // A tool let go anywhere else goes back to rest, its shadow with it.
  play().Drag("spr_forgottenstuff2_drag_bbb", Object("aaa"));
  // The way back has to finish first, or depth and shadow would be read in mid-movement.
  play().Settle();
  EXPECT_EQ(obj("spr_forgottenstuff2_drag_bbb").Z(), 0);
  EXPECT_EQ(obj("spr_forgottenstuff2_drag_bbb_sh").Alpha(), 1);
  EXPECT_FALSE(Record().unmark.at("bbb").done);

  play().Drag("spr_forgottenstuff2_drag_bbb", "gfx_forgottenstuff2_unmark_bbb_zone");
  play().Settle();
  EXPECT_TRUE(Record().unmark.at("bbb").done);
  EXPECT_FALSE(obj("spr_forgottenstuff2_drag_bbb").Exists());
  // bbb can be found only now that its tool has been used; the other two were open from the start.
  Find({"bbb", "ddd", "jjj"});
  EXPECT_FALSE(obj(Object("ddd") + "_sh").Exists());

  Restart();
  ASSERT_EQ(play().Room(), "ho_forgottenstuff2");
  EXPECT_EQ(Record().found.size(), 3u);
  for (const char* key : {"bbb", "ddd", "jjj"}) {
    EXPECT_FALSE(obj(Object(key)).Exists() || obj(Object(key) + "_sh").Exists()) << key;
  }
  // The freeing of bbb outlasts the restart, so its zone stays away, while lll is still shut
  // because its tool was never used.
  EXPECT_FALSE(obj("gfx_forgottenstuff2_unmark_bbb_zone").Exists());
  EXPECT_FALSE(CanClick(Object("lll")));

  play().Drag("spr_forgottenstuff2_drag_hhh", "gfx_forgottenstuff2_unmark_hhh_zone");
  play().Settle();
  play().Drag("spr_forgottenstuff2_drag_lll", "gfx_forgottenstuff2_unmark_lll_zone");
  play().Settle();
  // Three finds from before the restart and these eight make eleven, which leaves lll to win the
  // search.
  Find({"aaa", "ccc", "eee", "fff", "ggg", "hhh", "iii", "kkk"});
  Click(Object("lll"));
  // From the winning find to the dialog nothing answers.
  EXPECT_FALSE(CanClick("grm_forgottenstuff2_townsquare2"));
  CloseWinDialog();
  EXPECT_EQ(play().Room(), "rm_townsquare2");
  EXPECT_TRUE(Holds("electricaltape"));
  EXPECT_FALSE(obj(Gate()).Exists());
  EXPECT_EQ(Record().found.size(), 12u);
}

// The remark about a shut-away find is answered once its tool frees it, so it must not stay over the find.
TEST_F(SecondChapterSearch, LostPropertyToolEndsTheRemarkAboutWhatItFrees) {
  Enter("townsquare2", "forgottenstuff2");
  // Held as a reference, so the same name reads the live flag both before and after the drag.
  const auto& bar = *modules().Find<IntBlackbartext>();
  Click("gfx_forgottenstuff2_unmark_bbb_zone");
  ASSERT_TRUE(bar.isalreadyshow);
  EXPECT_EQ(obj("txt_int_blackbartext").Text(), "bbt_need_forgottenstuff2_bbb");

  // Nothing presses the remark away in between, so the drag itself must be what ends it.
  play().Drag("spr_forgottenstuff2_drag_bbb", "gfx_forgottenstuff2_unmark_bbb_zone");
  play().Settle();
  EXPECT_TRUE(Record().unmark.at("bbb").done);
  EXPECT_FALSE(bar.isalreadyshow);
}

TEST_F(SecondChapterSearch, LostPropertyHintsAToolAndWhereItGoesWhenOnlyTheShutAwayAreLeft) {
  // Has to be set before Enter, which starts the game from this entry. Nine of the twelve are
  // found, so only bbb, hhh and lll remain, and none of them can be hinted directly.
  saved_win = [](ProgressEntry& win) {
    win.start = true;
    for (const std::string task : {"aaa", "ccc", "ddd", "eee", "fff", "ggg", "iii", "jjj", "kkk"})
      win.found.push_back({.task = task, .object = "spr_forgottenstuff2_" + task});
  };
  Enter("townsquare2", "forgottenstuff2");
  const std::vector<std::string> hinted = Hint();
  ASSERT_EQ(hinted.size(), 2u);
  // Any of the three may be hinted, so the task is read from the last three characters of the
  // tool's name and the zone must match it.
  const std::string task = hinted.front().substr(hinted.front().size() - 3);
  EXPECT_EQ(hinted, (std::vector<std::string>{"spr_forgottenstuff2_drag_" + task,
                                              "gfx_forgottenstuff2_unmark_" + task + "_zone"}));
}

TEST_F(SecondChapterSearch, FabricsOfferTheirTutorialOnEntry) {
  // Both settings must precede Enter. The step tutorial_question counts as done, so the box that
  // comes up is the search's own.
  tutorials = true;
  also_done = {"tutorial_question"};
  Enter("tailorshop2", "fabrics2");
  play().Wait(1);
  EXPECT_TRUE(CanClick("obj_int_tutorial_buttons_left"));
  EXPECT_EQ(obj("txt_int_tutorial").Text(), "str_tutorial_newho5");
}

// The search of pairs behind the secret door's little doors.
class PairsSearch : public SecondChapterSearch {
 protected:
  // Waits until the door takes input before pressing it, so picks can follow one another without
  // pauses in the tests.
  void Pick(const std::string& task, const std::string& piece) {
    const std::string click = "obj_secretdoor2_" + task + "_" + piece + "_click";
    WaitFor(click);
    Click(click);
  }
  void Pair(const std::string& task) {
    Pick(task, "1");
    Pick(task, "2");
  }
  std::string Counter() const { return obj("txt_secretdoor2_taskpanel_text").ShownText(); }
  // A closed door rests on frame 0 of its animation, so any later frame counts as open, even while
  // it is still moving.
  bool IsOpen(const std::string& task, const std::string& piece) const {
    return obj("anm_secretdoor2_" + task + "_" + piece + "_click").Number(Prop::kFrame) > 0;
  }
};

TEST_F(PairsSearch, SixPairsAndTheKeysOpenTheDoorAndGiveTheGoldenStar) {
  Enter("kiosk2", "secretdoor2");
  EXPECT_EQ(Counter(), "Pairs left to match: 6");
  // The keys, task ggg, take no press while pairs are left.
  EXPECT_FALSE(CanClick("obj_secretdoor2_ggg_1_click"));

  // The same door twice closes it again; two of a kind stay apart.
  Pick("aaa", "1");
  EXPECT_TRUE(IsOpen("aaa", "1"));
  Pick("aaa", "1");
  EXPECT_FALSE(IsOpen("aaa", "1"));
  // Leaves aaa open on purpose, so that bbb is the mismatch that closes both.
  Pick("aaa", "1");
  Pick("bbb", "1");
  EXPECT_FALSE(IsOpen("aaa", "1") || IsOpen("bbb", "1"));
  EXPECT_TRUE(Record().found.empty());

  // With a door open the hint shows it and its partner.
  Pick("ccc", "2");
  const std::vector<std::string> hinted = Hint();
  // The first piece is listed first, although it is the second that stands open.
  EXPECT_EQ(hinted, (std::vector<std::string>{"obj_secretdoor2_ccc_1_click", "obj_secretdoor2_ccc_2_click"}));
  Pick("ccc", "1");
  ASSERT_EQ(Record().found.size(), 1u);
  // The record names the piece pressed last, here 1, because 2 was already open.
  EXPECT_EQ(Record().found.front().object, "spr_secretdoor2_ccc_1");
  play().WaitUntil([this] { return !obj("spr_secretdoor2_ccc_2").Exists(); },
                   "the first of the pair to fade");
  EXPECT_EQ(Counter(), "Pairs left to match: 5");

  // A door left open stays open while the level runs, and not past it.
  Pick("aaa", "1");
  GoTo("rm_kiosk2");
  GoTo("ho_secretdoor2");
  EXPECT_TRUE(IsOpen("aaa", "1"));
  Pick("aaa", "2");
  // Left open without its partner, to show that a lone open door is not saved.
  Pick("bbb", "1");
  Restart();
  ASSERT_EQ(play().Room(), "ho_secretdoor2");
  // Six pairs less ccc and aaa.
  EXPECT_EQ(Counter(), "Pairs left to match: 4");
  EXPECT_FALSE(obj("obj_secretdoor2_ccc_1_click").Exists() || obj("spr_secretdoor2_aaa_2").Exists());
  EXPECT_FALSE(IsOpen("bbb", "1"));
  Pair("bbb");
  EXPECT_EQ(Record().found.size(), 3u);

  // Pair after pair as fast as input allows: the closing doors of one pair leave the next one alone.
  for (const char* task : {"ddd", "eee", "fff"}) Pair(task);
  EXPECT_EQ(Counter(), "Open the secret door");
  Pick("ggg", "1");
  CloseWinDialog();
  EXPECT_EQ(play().Room(), "rm_kiosk2");
  EXPECT_TRUE(Holds("goldenstar"));
  EXPECT_FALSE(obj(Gate()).Exists());
  // Six pairs and the keys make seven finds.
  EXPECT_EQ(Record().found.size(), 7u);
}

TEST_F(PairsSearch, AllPairedTheKeysWaitAndAHintWithNothingToShowEnds) {
  saved_win = [](ProgressEntry& win) {
    win.start = true;
    // The second piece is saved for every pair, yet both pieces must be gone: the check below
    // looks for piece 1 of fff.
    for (const std::string task : {"aaa", "bbb", "ccc", "ddd", "eee", "fff"})
      win.found.push_back({.task = task, .object = "spr_secretdoor2_" + task + "_2"});
  };
  Enter("kiosk2", "secretdoor2");
  EXPECT_EQ(Counter(), "Open the secret door");
  EXPECT_FALSE(obj("obj_secretdoor2_aaa_1_click").Exists() || obj("spr_secretdoor2_fff_1").Exists());
  EXPECT_EQ(obj("anm_secretdoor2_ddd_2_click").Number(Prop::kFrame), 0);
  EXPECT_TRUE(CanClick("obj_secretdoor2_ggg_1_click"));
  // With the keys' input off no target is left, and the hint must still come to an end with an
  // empty result.
  obj("obj_secretdoor2_ggg_1_click").SetInput(false);
  EXPECT_TRUE(Hint().empty());
}

TEST_F(PairsSearch, ADoorWithoutItsAnimationStillGivesInputBack) {
  Enter("kiosk2", "secretdoor2");
  obj("anm_secretdoor2_eee_1_click").Delete();
  // Opens and closes the door whose animation is gone. If either press waited for that animation,
  // the press on aaa could never get through.
  Pick("eee", "1");
  Pick("eee", "1");
  Pick("aaa", "1");
  EXPECT_TRUE(IsOpen("aaa", "1"));
  EXPECT_THAT(TakeProblems(), testing::Contains(testing::HasSubstr("anm_secretdoor2_eee_1_click")));
}

// A saved list that names other objects would have the scene delete them.
TEST_F(SecondChapterSearch, FindsSavedUnderOtherNamesAreThrownAway) {
  Enter("tailorshop2", "fabrics2");
  // The gate is an object of the owner location, not a find, so an entry naming it must be refused
  // before anything is deleted.
  const auto the_gate = [](ProgressEntry& win) {
    win.start = true;
    win.found = {{.task = "aaa", .item = "gho_tailorshop2_fabrics2", .object = "gho_tailorshop2_fabrics2"}};
  };
  EXPECT_THAT(WarningsAfterPlanting(ProgressType::kStd, "win_fabrics2", the_gate, [this] { Restart(); }),
              testing::SizeIs(1));
  EXPECT_TRUE(obj(Gate()).Exists());
  EXPECT_TRUE(obj(Object("aaa")).Exists());
  EXPECT_TRUE(Record().found.empty());
}

}  // namespace
}  // namespace sb
