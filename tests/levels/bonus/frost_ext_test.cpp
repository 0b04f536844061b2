#include <gmock/gmock.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "game/hubs.h"
#include "game/interface/hud/int_button_task.h"
#include "game/script/hidden_object_scene.h"
#include "game/toolkit/sound_effects.h"
#include "tests/support/chapter_search_fixture.h"

namespace sb {
namespace {

// The frozen fountain on the bonus chapter's square, whose finds leave their ice behind.
using FrostExtTest = BonusSearchTest;

bool IsPlaying(const Engine& engine, const std::string& sound) {
  return engine.audio.IsPlaying(SoundFile(sound));
}

TEST_F(FrostExtTest, TheFrostLeavesAnIceTwinForEachFindAndEndsByItselfWithItsFanfare) {
  Enter("entrypointext", "frostext");
  const auto twin = [&](const char* key) { return obj(Object(key) + "_double"); };
  const auto glitter = [&](const char* key) { return obj(Object(key) + "_double_add"); };
  EXPECT_FALSE(twin("aaa").Visible());
  Find({"aaa", "bbb", "ccc"});
  EXPECT_TRUE(twin("ccc").Visible());

  Restart();
  ASSERT_EQ(play().Room(), Scene());
  for (const char* key : {"aaa", "bbb", "ccc"}) {
    EXPECT_EQ(obj(Object(key)).Alpha(), 0) << key;
    EXPECT_FALSE(CanClick(Object(key))) << key;
    EXPECT_TRUE(twin(key).Visible()) << key;
    EXPECT_EQ(glitter(key).Alpha(), 1) << key;
  }
  // A new find shows its twin at once and lets its glitter come up over a second.
  WaitFor(Object("ddd"));
  play().Click(Object("ddd"));
  play().Wait(0.5);
  EXPECT_TRUE(twin("ddd").Visible());
  EXPECT_GT(glitter("ddd").Alpha(), 0.2);
  EXPECT_LT(glitter("ddd").Alpha(), 0.8);
  play().Settle();

  Find({"eee", "fff", "ggg", "hhh", "iii", "jjj", "kkk"});
  WaitFor(Object("lll"));
  play().Click(Object("lll"));
  EXPECT_TRUE(IsPlaying(engine(), "reserved/aud_ho_win"));
  play().WaitUntil([&] { return Done("win_frostext"); }, "the win");
  // The scene ends by itself: no dialog, and the player is held for a moment, already saved at the exit.
  EXPECT_FALSE(obj("obj_int_dialog_ho_exit").IsShown());
  EXPECT_EQ(profile_state().Of(ProgressType::kExt).common.currentroom, "rm_entrypointext");
  EXPECT_TRUE(interface().IsInputLocked());
  play().WaitUntil([&] { return play().Room() == "rm_entrypointext"; }, "the way back");
  play().Settle();
  EXPECT_FALSE(obj(Gate()).Exists());
  EXPECT_FALSE(interface().IsInputLocked());
  // Without a dialog the fanfare says that the search is over; the scene's end adds no remark.
  EXPECT_NE(obj("txt_int_blackbartext").Text(), "bbt_after_win_frostext");
}

// Back from the frost, the reindeer's close-up opens by itself and its box opens in view, with the book of
// knots to take: what the player sees says so, and no remark of the search's end or the box's stands over it.
TEST_F(FrostExtTest, TheFrostsEndOpensTheReindeersBoxInView) {
  Enter("entrypointext", "frostext");
  Find({"aaa", "bbb", "ccc", "ddd", "eee", "fff", "ggg", "hhh", "iii", "jjj", "kkk", "lll"});
  play().WaitUntil([&] { return play().Room() == "rm_entrypointext"; }, "the way back");
  play().Settle();
  EXPECT_EQ(common().current_zz, "zz_icesculptureext");
  EXPECT_TRUE(Done("clk_afterhofrostext"));
  EXPECT_NE(obj("txt_int_blackbartext").Text(), "bbt_after_win_frostext");
  EXPECT_NE(obj("txt_int_blackbartext").Text(), "bbt_after_clk_afterhofrostext");
  // The chisel broke the ice over the box before the frost could be reached, so the remark tells of no thaw.
  EXPECT_FALSE(obj("spr_entrypointext_sculpture_patch").IsShown());
  EXPECT_THAT(obj("txt_int_blackbartext").ShownText(), testing::Not(testing::HasSubstr("thaw")));
  Click("gfx_icesculptureext_nodesbookext");
  EXPECT_TRUE(Holds("nodesbookext"));
}

// Won under three minutes without a hint, at a player's pace, the frost completes the tenth tier of both
// counts at once: each is announced in its turn, the first at the win and held across the way back, the
// second once the first has gone.
TEST_F(FrostExtTest, TwoTiersCompletedByItsWinAreAnnouncedOneAfterTheOther) {
  Enter("entrypointext", "frostext");
  AchievementsRecord& record = profile_state().achievements;
  for (const char* name : {"ho_without_hint", "ho_less_3min"}) {
    record.data[name].counter = 9;
    record.counter_ext[name].count = 9;
    record.counter[name] = 5;
  }
  for (const char* key :
       {"aaa", "bbb", "ccc", "ddd", "eee", "fff", "ggg", "hhh", "iii", "jjj", "kkk", "lll"}) {
    play().Wait(8);
    Find({key});
  }
  std::vector<std::string> seen;
  for (int quiet = 0; quiet < 4; ++quiet, play().Wait(0.25f)) {
    const Obj notice = obj("txt_int_panel_notification_achievement");
    if (!notice.IsShown() || obj("interface_root").Alpha() == 0) continue;
    quiet = 0;
    if (seen.empty() || seen.back() != notice.Text()) seen.push_back(notice.Text());
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"str_achievement_ho_without_hint_10",
                                            "str_achievement_ho_less_3min_10"}));
  EXPECT_EQ(play().Room(), "rm_entrypointext");
}

}  // namespace
}  // namespace sb
