#include <algorithm>
#include <string>
#include <vector>

#include "levels/level/tutorial_records.h"
#include "tests/support/attic_fixture.h"
#include "tests/support/chapter_fixture.h"
#include "tests/support/tutorial_arrow.h"

namespace sb {
namespace {

using Names = std::vector<std::string>;

constexpr char kNotice[] = "txt_int_panel_notification_achievement";
constexpr char kWinDialogButton[] = "obj_int_dialog_ho_exit";

// A base, so that the bridge outlives the game.
struct WithBridge {
  RecordingBridge bridge;
};

// Plays the gripsack scene of the taxi.
class AchievementsTest : private WithBridge, public StoryTest {
 protected:
  AchievementsTest() { options.bridge = &bridge; }

  AchievementsRecord& Record() const { return profile_state().achievements; }
  AchievementTracker& Tracker() const { return level().interface_impl; }
  bool Won(const std::string& name) const { return Record().flag.at(name); }
  int Total(const std::string& name) const { return Record().data[name].counter.value_or(0); }
  auto AwardsReported() const { return std::ranges::count(bridge.events, "GotAchievs"); }

  void Begin() {
    StartAt("opn_nicksstuff1", "rm_entrypoint");
    Click("gho_entrypoint_nicksstuff1");
  }
  void StepOutFor(float seconds) {
    Click("grm_nicksstuff1_entrypoint");
    play().Wait(seconds);
    Click("gho_entrypoint_nicksstuff1");
  }
  void Find(const std::string& key) { play().Click("spr_nicksstuff1_" + key); }
  // Too slowly for the quick-find awards; takes about half a minute.
  void FindEverything() {
    for (const std::string task : {"ccc", "ddd", "kkk"}) Click("obj_nicksstuff1_" + task + "_zone");
    for (char letter = 'a'; letter <= 'l'; ++letter) {
      play().Wait(2);
      Find(std::string(3, letter));
    }
    play().WaitUntil([this] { return obj(kWinDialogButton).IsShown(); }, "the win dialog");
  }
  // The scene won with every tutorial answered but the achievements' own, which comes with the first notice.
  void WinWithTheAwardsTipToCome() {
    tutorials = true;
    for (const TutorialRecord& record : StoryTutorials()) {
      if (record.key != "tutorial_ach") also_done.push_back(record.key);
    }
    Begin();
    FindEverything();
    play().Wait(5);
  }
  // The achievements announced from now until the panel has nothing left to show.
  Names WatchNotices() {
    Names seen;
    for (int quiet = 0; quiet < 3; ++quiet, play().Wait(1)) {
      if (!obj(kNotice).IsShown()) continue;
      quiet = 0;
      const std::string name = obj(kNotice).Text().substr(sizeof("str_achievement"));
      if (seen.empty() || seen.back() != name) seen.push_back(name);
    }
    return seen;
  }
};

TEST_F(AchievementsTest, AQuickUnaidedWinIsAnnouncedPartlyAtOnceAndPartlyAfterTheDialog) {
  edit_profile = [](ProfileState& profile) { profile.achievements.data["ho_less_3min"].counter = 2; };
  Begin();
  FindEverything();
  EXPECT_EQ(WatchNotices(), Names{"ho_without_hint_1"});
  play().Wait(60);  // The minute passes at the dialog, which must not cost the notice.
  Click(kWinDialogButton);
  EXPECT_EQ(WatchNotices(), (Names{"ho_less_1min", "ho_less_3min_3"}));
  EXPECT_EQ(AwardsReported(), 3);

  Restart();
  EXPECT_TRUE(Won("ho_less_1min"));
  EXPECT_FALSE(Won("ho_complete_task_3"));
  EXPECT_EQ(Record().counter.at("ho_less_3min"), 3);
  EXPECT_EQ(Record().counter_std.at("ho_without_hint").rooms, Names{"ho_nicksstuff1"});
}

TEST_F(AchievementsTest, TheFirstAwardsTutorialCanBeAnsweredOverTheWinDialog) {
  WinWithTheAwardsTipToCome();
  ConfirmTutorial();
  Click(kWinDialogButton);
  WatchNotices();
  EXPECT_TRUE(Done("tutorial_ach") && Holds("snowball"));
}

// The tip comes with the first notice, over the win dialog, on any screen: its box at 562, 370, moved left by
// half the screen's width beyond the field as the notice is, and its arrow at -380, -100 turned by 0.5. The
// notice is held for it from 0.7 s on, and the arrow, followed from where it rests, meets the notice.
class AwardsTipAtTheWinDialog : public AchievementsTest, public testing::WithParamInterface<float> {};

TEST_P(AwardsTipAtTheWinDialog, ComesAtOnceWhereItsRecordPutsItAndPointsAtTheNotice) {
  options.screen_size = {GetParam(), kFieldSize.y};
  WinWithTheAwardsTipToCome();
  ASSERT_TRUE(CanClick("obj_int_tutorial_buttons_left"));
  EXPECT_EQ(obj("txt_int_tutorial").Text(), "str_tutorial_ach");
  EXPECT_TRUE(obj("spr_int_dialog_ho").IsShown());
  EXPECT_TRUE(obj(kNotice).IsShown());
  EXPECT_FALSE(obj("tmr_int_panel_notification").Playing()) << "the notice is held for the tip";

  const float shift = (GetParam() - kFieldSize.x) / 2;
  const Vec2 box = obj("int_tutorial_impl").PosIn();
  EXPECT_NEAR(box.x, 562 - shift, 0.01);
  EXPECT_NEAR(box.y, 370, 0.01);
  const Obj arrow = obj("spr_int_tutorial_arrow_1");
  EXPECT_EQ(arrow.Parent(), "int_tutorial_impl");
  EXPECT_TRUE(ArrowRestsAt(arrow, {-380, -100}, 0.50f));
  // It stands clear of the notice, leaving its name to be read, and points at it.
  const Rect card = obj("int_panel_notification_impl_root").BoundsIn();
  const Rect drawn = arrow.BoundsIn();
  EXPECT_TRUE(drawn.Intersection(obj(kNotice).BoundsIn()).Empty());
  EXPECT_FALSE(card.Contains(box + Vec2{-380, -100}));
  EXPECT_TRUE(ArrowMeets(arrow, box + Vec2{-380, -100}, card))
      << "the notice's card at " << card.x << "," << card.y << " " << card.w << "x" << card.h;

  ConfirmTutorial();
  Click(kWinDialogButton);
  WatchNotices();
  EXPECT_TRUE(Done("tutorial_ach") && Holds("snowball"));
}

INSTANTIATE_TEST_SUITE_P(Screens, AwardsTipAtTheWinDialog, testing::Values(kWideFieldWidth, kFieldSize.x));

TEST_F(AchievementsTest, TimeThatRanOutStaysLostOnReenteringButAHintIsForgiven) {
  Begin();
  play().Wait(181);
  Click("obj_int_button_hint_impl_back");
  StepOutFor(1);
  FindEverything();
  EXPECT_FALSE(Won("ho_less_1min"));
  EXPECT_EQ(Total("ho_less_3min"), 0);
  EXPECT_EQ(Total("ho_without_hint"), 1);
}

TEST_F(AchievementsTest, TimeThatRanOutStaysLostAfterARestart) {
  Begin();
  play().Wait(181);
  Restart();
  ASSERT_EQ(play().Room(), "ho_nicksstuff1");
  FindEverything();
  EXPECT_EQ(Total("ho_less_3min"), 0);
}

TEST_F(AchievementsTest, TimeSpentElsewhereDoesNotCountButAHintDoes) {
  Begin();
  play().Wait(45);
  StepOutFor(620);
  Click("obj_int_button_hint_impl_back");
  FindEverything();
  EXPECT_TRUE(Won("ho_less_1min"));
  EXPECT_FALSE(Won("ho_more_10min"));
  EXPECT_EQ(Total("ho_without_hint"), 0);
}

TEST_F(AchievementsTest, TheClocksGoOnAfterARestart) {
  Begin();
  play().Wait(590);
  Restart();
  EXPECT_FALSE(Won("ho_more_10min"));
  EXPECT_TRUE(Record().data.at("ho_less_1min_miss").extra["nicksstuff1"].Flag());
  play().Wait(11);
  EXPECT_EQ(WatchNotices(), Names{"ho_more_10min"});
}

TEST_F(AchievementsTest, AFindWindowIsNotExtendedByLaterFinds) {
  Begin();
  Find("aaa");
  play().Wait(2);
  Find("bbb");
  play().Wait(1.2f);
  Find("eee");
  Find("fff");
  EXPECT_FALSE(Won("ho_complete_task_3"));
  Find("ggg");
  EXPECT_EQ(WatchNotices(), (Names{"ho_complete_task_3", "ho_complete_task_5"}));
}

TEST_F(AchievementsTest, PuzzleTiersComeOnceAndTheLastPuzzleEarnsTheFlag) {
  StartAt("opn_nicksstuff1", "rm_entrypoint");
  Tracker().ShowMgAchievements();  // Nothing was started.
  Tracker().StartMgAchievements("skipped");
  Tracker().CountSkipMgAchievement();
  Tracker().ShowMgAchievements();
  EXPECT_EQ(AwardsReported(), 0);

  Record().counter["mg_without_skip"] = 3;  // Held from before a new game.
  for (int win = 0; win < AchievementTracker::ach_mg_count; ++win) {
    Tracker().StartMgAchievements("puzzle" + std::to_string(win));
    Tracker().ShowMgAchievements();
  }
  EXPECT_EQ(WatchNotices(),
            (Names{"mg_less_1min", "mg_without_skip_5", "mg_without_skip_10", "mg_without_skip_all"}));
}

TEST_F(AchievementsTest, EveryAwardHasItsTextsAndPictureAndAFlagIsWonOnce) {
  StartAt("opn_nicksstuff1", "rm_entrypoint");
  for (const auto& [name, won] : AchievementsRecord().flag) {
    if (name.starts_with("scr_")) continue;
    interface().GetAchievement(name);
    interface().GetAchievement(name);
  }
  interface().GetAchievement("morph_all");
  EXPECT_EQ(AwardsReported(), 10);
  EXPECT_FALSE(Record().flag.contains("morph_all"));

  for (const std::string name : kCounterAchievements) {
    for (const int tier : {1, 3, 5, 10}) {
      if (name != "ho_less_3min" || tier > 1)
        interface().AchShow("achievement", {.text = name, .count = tier});
    }
  }
  const Names shown = WatchNotices();
  EXPECT_EQ(shown.size(), 21u);
  for (const std::string& name : shown) {
    EXPECT_TRUE(engine().strings.Has("str_achievement_" + name + "_description")) << name;
  }
  for (int num = 1; num <= 12; ++num) interface().AchShow("achievement", {.text = "morphing", .num = num});
  WatchNotices();  // What is missing shows as a problem.
}

}  // namespace
}  // namespace sb
