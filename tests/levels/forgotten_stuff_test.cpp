/*
 * Plays the lost property search on the town square, where nine of the twelve finds lie open and
 * three, bbb, hhh and lll, are shut away until a tool is dragged to their place. Freeing and
 * finding are recorded apart, in the record's unmark and found, and the tests follow both through
 * drags, hints, a restart and the win. Each test enters from the square, and the first one carries
 * the search through to its reward.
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

// The lost property on the town square, searched from the square.
using ForgottenStuffTest = StorySearchTest;

TEST_F(ForgottenStuffTest, LostPropertyFreesItsThreeWithTheirToolsAndResumes) {
  Enter("townsquare2", "forgottenstuff2");
  for (const char* task : {"bbb", "hhh", "lll"}) {
    EXPECT_FALSE(Record().unmark.at(task).done) << task;
    EXPECT_FALSE(CanClick(Object(task))) << task;
  }
  // Before its tool has come, a shut-away find is hinted at the tool and at where it goes.
  const std::vector<std::string> hinted = Hint();
  // Stops the test on an empty hint, since front() below needs at least one name.
  ASSERT_FALSE(hinted.empty());
  for (const std::string& name : hinted) EXPECT_TRUE(obj(name).Input()) << name;
  // The hint may name an open find instead, so the pair is checked only when a tool comes first.
  // The prefix is 25 characters long: spr_forgottenstuff2_drag_hhh leaves hhh, which gives
  // gfx_forgottenstuff2_unmark_hhh_zone.
  if (const std::string tool = hinted.front(); tool.starts_with("spr_forgottenstuff2_drag_")) {
    EXPECT_EQ(hinted,
              (std::vector<std::string>{tool, "gfx_forgottenstuff2_unmark_" + tool.substr(25) + "_zone"}));
  }

  Click("gfx_forgottenstuff2_unmark_hhh_zone");
  EXPECT_EQ(obj("txt_int_blackbartext").Text(), "bbt_need_forgottenstuff2_hhh");
  // The remark is pressed away only if it takes presses at this moment.
  if (CanClick("obj_int_blackbartext_transpanent")) Click("obj_int_blackbartext_transpanent");
  EXPECT_FALSE(Record().unmark.at("hhh").done);

  // A tool let go anywhere else goes back to rest, its shadow with it.
  play().Drag("spr_forgottenstuff2_drag_bbb", Object("aaa"));
  play().Settle();
  EXPECT_EQ(obj("spr_forgottenstuff2_drag_bbb").Z(), 0);
  EXPECT_EQ(obj("spr_forgottenstuff2_drag_bbb_sh").Alpha(), 1);
  EXPECT_FALSE(Record().unmark.at("bbb").done);

  play().Drag("spr_forgottenstuff2_drag_bbb", "gfx_forgottenstuff2_unmark_bbb_zone");
  play().Settle();
  // The drag only frees bbb and uses up its tool; it counts as found after the Find that follows.
  EXPECT_TRUE(Record().unmark.at("bbb").done);
  EXPECT_FALSE(obj("spr_forgottenstuff2_drag_bbb").Exists());
  Find({"bbb", "ddd", "jjj"});
  EXPECT_FALSE(obj(Object("ddd") + "_sh").Exists());

  Restart();
  ASSERT_EQ(play().Room(), "ho_forgottenstuff2");
  EXPECT_EQ(Record().found.size(), 3u);
  for (const char* key : {"bbb", "ddd", "jjj"}) {
    EXPECT_FALSE(obj(Object(key)).Exists() || obj(Object(key) + "_sh").Exists()) << key;
  }
  // The place freed before the quit stays gone, while lll, whose tool was never used, is still
  // shut away.
  EXPECT_FALSE(obj("gfx_forgottenstuff2_unmark_bbb_zone").Exists());
  EXPECT_FALSE(CanClick(Object("lll")));

  play().Drag("spr_forgottenstuff2_drag_hhh", "gfx_forgottenstuff2_unmark_hhh_zone");
  play().Settle();
  play().Drag("spr_forgottenstuff2_drag_lll", "gfx_forgottenstuff2_unmark_lll_zone");
  play().Settle();
  // Needs hhh freed by the drag above. These eight and the three from before the restart make
  // eleven, which leaves lll as the winning find.
  Find({"aaa", "ccc", "eee", "fff", "ggg", "hhh", "iii", "kkk"});
  Click(Object("lll"));
  // From the winning find to the dialog nothing answers.
  EXPECT_FALSE(CanClick("grm_forgottenstuff2_townsquare2"));
  CloseWinDialog();
  EXPECT_EQ(play().Room(), "rm_townsquare2");
  EXPECT_TRUE(Holds("electricaltape"));
  EXPECT_FALSE(obj(Gate()).Exists());
  // The record outlives the scene: 3 + 8 + 1 finds are still there back on the square.
  EXPECT_EQ(Record().found.size(), 12u);
}

// The remark about a shut-away find stays when its tool frees it, until the player presses it away.
TEST_F(ForgottenStuffTest, LostPropertyToolLeavesTheRemarkAboutWhatItFrees) {
  Enter("townsquare2", "forgottenstuff2");
  const auto& bar = *modules().Find<IntBlackbartext>();
  Click("gfx_forgottenstuff2_unmark_bbb_zone");
  ASSERT_TRUE(bar.isalreadyshow);
  EXPECT_EQ(obj("txt_int_blackbartext").Text(), "bbt_need_forgottenstuff2_bbb");

  play().Drag("spr_forgottenstuff2_drag_bbb", "gfx_forgottenstuff2_unmark_bbb_zone");
  play().Settle();
  EXPECT_TRUE(Record().unmark.at("bbb").done);
  EXPECT_TRUE(bar.isalreadyshow);
  EXPECT_EQ(obj("txt_int_blackbartext").Text(), "bbt_need_forgottenstuff2_bbb");
  PressRemarkAway();
  EXPECT_FALSE(bar.isalreadyshow);
}

TEST_F(ForgottenStuffTest, LostPropertyHintsAToolAndWhereItGoesWhenOnlyTheShutAwayAreLeft) {
  // Set before Enter, so the search opens with the nine open finds already made and only bbb, hhh
  // and lll left to hint at.
  saved_win = [](ProgressEntry& win) {
    win.start = true;
    for (const std::string task : {"aaa", "ccc", "ddd", "eee", "fff", "ggg", "iii", "jjj", "kkk"})
      win.found.push_back({.task = task, .object = "spr_forgottenstuff2_" + task});
  };
  Enter("townsquare2", "forgottenstuff2");
  const std::vector<std::string> hinted = Hint();
  ASSERT_EQ(hinted.size(), 2u);
  // Any of the three may be hinted, so the task is read from the last three letters of the first
  // name: spr_forgottenstuff2_drag_lll gives lll. The comparison also fixes the order, tool first
  // and its place second.
  const std::string task = hinted.front().substr(hinted.front().size() - 3);
  EXPECT_EQ(hinted, (std::vector<std::string>{"spr_forgottenstuff2_drag_" + task,
                                              "gfx_forgottenstuff2_unmark_" + task + "_zone"}));
}

}  // namespace
}  // namespace sb
