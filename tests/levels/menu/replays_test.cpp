#include <gmock/gmock.h>

#include <initializer_list>
#include <optional>
#include <set>
#include <string>

#include "game/extras/replay_lists.h"
#include "levels/levelext/mg_placinggiftsext/gift_rules.h"
#include "levels/menu/rm_extra/extra.h"
#include "tests/levels/menu/menu_fixture.h"

namespace sb {
namespace {

constexpr char kWinDialogExit[] = "obj_int_dialog_ho_exit";

// The replays of single scenes and mini-games, from the extras hub and back, through the pointer.
class ReplaysTest : public MenuFixture {
 protected:
  // A player who has won the story and the bonus chapter, in the extras hub.
  void StartInHub(bool bonus_won = true) {
    StartInExtras([this, bonus_won](ProfileState& profile) {
      profile.Of(ProgressType::kExt).common.gamewin = bonus_won;
      Invoke(before_restart);
    });
  }

  // Opens the bonus chapter's door and presses its Play.
  void PlayBonusChapter() {
    Click("spr_extra_button_playextra");
    play().Wait(1);
    Click("spr_extra_button_playplayextra");
  }

  void BackInHub() {
    WaitForRoom(Extra::kName);
    EXPECT_TRUE(InMenu());
    EXPECT_FALSE(profile_state().is_scr);
    EXPECT_EQ(profile_state().MOD_MASTERSCR_GOTO_ROOM, "");
  }
  // Back from a solved mini-game or a search that ends without its dialog: the hub comes back as it was
  // left, with no word over it.
  void BackInHubSolved() {
    BackInHub();
    play().Settle();
    EXPECT_FALSE(modules().Find<SystemDialogs>()->IsShown("common")) << obj("txt_dialog_common").Text();
  }
  void SkipGame() {
    play().WaitUntil([this] { return CanClick(kGameSkip); }, "the skip button");
    Click(kGameSkip);
  }
  void Find(const std::string& word, std::initializer_list<const char*> keys) {
    for (const char* key : keys) Click("spr_" + word + "_" + key);
  }
  const Progress& Replays() const { return profile_state().Of(ProgressType::kScr); }
  std::set<std::string> StoryDone() const {
    std::set<std::string> done;
    for (const auto& [step, entry] : profile_state().Of(ProgressType::kStd).steps)
      if (entry.done) done.insert(step);
    return done;
  }

  Callback before_restart;
};

TEST_F(ReplaysTest, AGameAndASceneOfEachChapterAreWonAndLeadBackToTheHub) {
  before_restart = [this] { profile_state().Of(ProgressType::kStd).steps["get_valve"].done = true; };
  StartInHub();
  const std::set<std::string> story = StoryDone();
  const std::string story_room = profile_state().Of(ProgressType::kStd).common.currentroom;

  // The first game's own steps are played for it: its board is ready, and nothing reaches a bar.
  Replay("mg", "mg_hotwater1");
  EXPECT_FALSE(CanClick("obj_int_button_hint"));
  for (const char* step : {"use_valve", "clk_hotwater1note", "clk_water"})
    EXPECT_TRUE(Replays().IsDone(step)) << step;
  EXPECT_FALSE(obj("inv_valve").Exists());
  SkipGame();
  BackInHubSolved();
  EXPECT_EQ(hub().Current("mg"), 1);
  EXPECT_FALSE(Replays().IsDone("win_hotwater1"));

  for (const char* game : {"mg_defrost2", "mg_intercomlock3"}) {
    Replay("mg", game);
    SkipGame();
    BackInHubSolved();
    EXPECT_FALSE(Replays().IsDone("win_" + GetObjectName(game))) << game;
  }

  Replay("ho", "ho_nicksstuff1");
  for (const char* zone : {"ccc", "ddd", "kkk"}) Click(std::string("obj_nicksstuff1_") + zone + "_zone");
  Find("nicksstuff1", {"aaa", "bbb", "ccc", "ddd", "eee", "fff", "ggg", "hhh", "iii", "jjj", "kkk", "lll"});
  WaitFor(kWinDialogExit);
  Click(kWinDialogExit);
  BackInHub();

  Replay("ho", "ho_fabrics2");
  Find("fabrics2", {"aaa", "bbb", "ccc"});
  WaitFor("spr_fabrics2_ggg_tag");
  Click("spr_fabrics2_ggg_tag");
  Find("fabrics2", {"fff", "ddd", "eee", "hhh", "iii", "jjj", "kkk", "lll"});
  WaitFor(kWinDialogExit);
  Click(kWinDialogExit);
  BackInHub();

  Replay("ho", "ho_indarkness3");
  for (const char* zone : {"iii", "jjj", "kkk"}) {
    Click(std::string("obj_indarkness3_") + zone + "_zone");
    WaitFor(std::string("spr_indarkness3_") + zone);
  }
  Find("indarkness3", {"aaa", "bbb", "ccc", "ddd", "eee", "fff", "ggg", "hhh", "iii", "jjj", "kkk", "lll"});
  WaitFor(kWinDialogExit);
  Click(kWinDialogExit);
  BackInHub();
  EXPECT_EQ(hub().Current("ho"), 7);
  for (const char* scene : {"nicksstuff1", "fabrics2", "indarkness3"}) {
    EXPECT_FALSE(Replays().IsDone(std::string("opn_") + scene) ||
                 Replays().IsDone(std::string("win_") + scene))
        << scene;
  }

  // The story's save is as it was, and a replayed scene starts again from its full list.
  EXPECT_EQ(StoryDone(), story);
  EXPECT_EQ(profile_state().Of(ProgressType::kStd).common.currentroom, story_room);
  EXPECT_FALSE(profile_state().Of(ProgressType::kStd).IsDone("win_indarkness3"));
  Replay("ho", "ho_indarkness3");
  EXPECT_TRUE(Replays().Find("win_indarkness3")->found.empty());
  EXPECT_TRUE(obj("spr_indarkness3_aaa").Exists());
}

// Before the story is won, the bonus chapter's door names what opens it rather than what opens the replays.
// A replayed mini-game ends with its last move, straight back into the hub, which says nothing of it then or
// when it is next opened.
TEST_F(ReplaysTest, AMiniGameSolvedByItsMovesLeadsBackToTheHubWithNoWord) {
  StartInHub();
  Replay("mg", "mg_placinggiftsext");
  WaitForHud();
  for (const char* kind : {"box", "bow", "label"}) {
    for (int number = 1; number <= GiftRules::kPieces; ++number) {
      play().Drag(std::string("spr_placinggiftsext_") + kind + "_" + std::to_string(number),
                  "gfx_placinggiftsext_zone_" + std::to_string(number));
      play().Settle();
    }
  }
  BackInHubSolved();
  Click("spr_extra_button_menu");
  WaitForRoom("rm_menu");
  Click("menu_but_extra");
  WaitForRoom(Extra::kName);
  play().Settle();
  EXPECT_FALSE(modules().Find<SystemDialogs>()->IsShown("common"));
}

// A search whose last find ends it, with no dialog of its own, leads back to the hub as a mini-game does.
TEST_F(ReplaysTest, ASearchThatEndsWithoutItsDialogLeadsBackToTheHub) {
  StartInHub();
  Replay("ho", "ho_frostext");
  Find("frostext", {"aaa", "bbb", "ccc", "ddd", "eee", "fff", "ggg", "hhh", "iii", "jjj", "kkk", "lll"});
  BackInHubSolved();
  EXPECT_FALSE(Replays().IsDone("win_frostext"));
}

// An older save may still hold the name of the last solved replay, which the hub once gave; it opens with
// nothing over it, and the field is kept as a field the game does not know.
TEST_F(ReplaysTest, AnOlderSavesSolvedNameShowsNothing) {
  before_restart = [this] {
    profile_state().Of(ProgressType::kScr).common.extra.Set("solved_mg", SavedValue("mg_hotwater1"));
  };
  StartInHub();
  play().Settle();
  EXPECT_FALSE(modules().Find<SystemDialogs>()->IsShown("common"));
  EXPECT_EQ(Replays().common.extra["solved_mg"].Text(), "mg_hotwater1");
}

TEST_F(ReplaysTest, TheBonusChapterSaysThatTheStoryOpensIt) {
  StartInExtras([](ProfileState& profile) { profile.Of(ProgressType::kStd).common.gamewin = false; });
  PlayBonusChapter();
  play().Settle();
  EXPECT_TRUE(Shows("unlockbonus"));
  Click("dialog_common_button_center");
  play().Wait(1);
  EXPECT_TRUE(InMenu());
  EXPECT_FALSE(profile_state().Of(ProgressType::kExt).common.gamestart);
}

TEST_F(ReplaysTest, AWonBonusChapterIsPlayedAgainFromItsStartWhenThePlayerSaysSo) {
  StartInExtras();
  PlayBonusChapter();
  play().Settle();
  ASSERT_TRUE(Shows("finishext"));
  Click("dialog_common_button_left");
  Click("dialog_gamemode_button_center");
  play().WaitUntil([this] { return !InMenu(); }, "the bonus chapter");
  EXPECT_EQ(profile_state().currentprogress, ProgressType::kExt);
  EXPECT_TRUE(profile_state().Of(ProgressType::kExt).common.gamestart);
}

TEST_F(ReplaysTest, ReplaysWaitForBothStoriesWhileTheBonusChapterWaitsForTheFirst) {
  StartInHub(/*bonus_won=*/false);
  for (const char* tab : {"mg", "ho"}) {
    Click(std::string("spr_extra_button_") + tab);
    play().Wait(1);
    Click(std::string("spr_extra_button_play") + tab);
    play().Settle();
    EXPECT_TRUE(Shows("unlockextra")) << tab;
    Click("dialog_common_button_center");
    play().Wait(1);
    Click(std::string("spr_extra_button_close") + tab);
    play().Wait(1);
  }
  EXPECT_EQ(play().Room(), Extra::kName);
  EXPECT_EQ(profile_state().MOD_MASTERSCR_GOTO_ROOM, "");

  PlayBonusChapter();
  play().WaitUntil([this] { return !InMenu(); }, "the bonus chapter");
  EXPECT_EQ(profile_state().currentprogress, ProgressType::kExt);
  EXPECT_TRUE(profile_state().Of(ProgressType::kExt).common.gamestart);
  EXPECT_THAT(TakeProblems(), testing::IsEmpty());
}

TEST_F(ReplaysTest, AStartWithoutAReplayableNameGoesBackToTheHub) {
  StartInHub();
  for (const std::optional<std::string>& name :
       {std::optional<std::string>("rm_kiosk2"), std::optional<std::string>("../rm_extra"),
        std::optional<std::string>()}) {
    common().LevelSwitch("levelscr", name);
    play().Settle();
    BackInHub();
    EXPECT_THAT(TakeProblems(), testing::ElementsAre(testing::StartsWith("WARNING: there is no replay of")));
  }
}

TEST_F(ReplaysTest, ASceneLeftUnfinishedResumesAtItsNextReplay) {
  StartInHub();
  Replay("ho", "ho_nicksstuff1");
  Find("nicksstuff1", {"aaa", "bbb"});
  Click("grm_nicksstuff1_entrypoint");
  BackInHub();
  EXPECT_TRUE(Replays().IsDone("opn_nicksstuff1"));
  EXPECT_EQ(Replays().Find("win_nicksstuff1")->found.size(), 2u);

  Replay("ho", "ho_nicksstuff1");
  EXPECT_FALSE(obj("spr_nicksstuff1_aaa").Exists() || obj("spr_nicksstuff1_bbb").Exists());
  EXPECT_TRUE(CanClick("spr_nicksstuff1_eee"));
}

// The game quit between a replay's win and the way back, which is where the win would have been cleared.
TEST_F(ReplaysTest, AReplayWonButNeverLeftPlaysAfreshAtItsNextStart) {
  before_restart = [this] {
    Progress& replays = profile_state().Of(ProgressType::kScr);
    replays.steps["win_hotwater1"] = {.done = true};
    replays.steps["opn_nicksstuff1"] = {.done = true};
    replays.steps["win_nicksstuff1"] = {.done = true};
  };
  StartInHub();
  Replay("mg", "mg_hotwater1");
  play().Wait(2);
  EXPECT_EQ(play().Room(), "mg_hotwater1");
  EXPECT_FALSE(Replays().IsDone("win_hotwater1"));
  SkipGame();
  BackInHubSolved();

  Replay("ho", "ho_nicksstuff1");
  play().Wait(2);
  EXPECT_EQ(play().Room(), "ho_nicksstuff1");
  EXPECT_TRUE(CanClick("spr_nicksstuff1_aaa"));
}

TEST_F(ReplaysTest, AWonSecretGameRunShowsItsTimeOnceAndKeepsTheBest) {
  struct Case {
    std::optional<double> best;
    float run;
    const char* new_text;
    std::optional<std::string> old_text;  // The best as it stood before the run.
    double kept;
  };
  StartInHub();
  const auto reopen_hub = [this] {
    Click("spr_extra_button_menu");
    WaitForRoom("rm_menu");
    Click("menu_but_extra");
    WaitForRoom(Extra::kName);
  };
  for (const Case& run :
       {Case{{}, 65, "This run: 01:05", {}, 65}, Case{65, 80, "This run: 01:20", "Previous best: 01:05", 65},
        Case{65, 0, "This run: 00:00", "Previous best: 01:05", 0},
        Case{3599, 3599, "This run: 59:59", "Previous best: 59:59", 3599}}) {
    Progress& sgm = profile_state().Of(ProgressType::kSgm);
    sgm.common.gamewin = true;
    sgm.common.time = run.run;
    SavedValue& record = profile_state().Of(ProgressType::kScr).common.extra;
    record.Set("ShowTime", true);
    record.Set("time_sgm", run.best ? SavedValue(*run.best) : SavedValue());
    reopen_hub();
    WaitFor("spr_extra_button_time");
    EXPECT_EQ(obj("txt_extra_new_time").ShownText(), run.new_text);
    EXPECT_EQ(obj("txt_extra_old_time").IsShown(), run.old_text.has_value());
    EXPECT_EQ(obj("txt_extra_old_time").ShownText(),
              run.old_text.value_or(obj("txt_extra_old_time").ShownText()));
    EXPECT_FALSE(obj("txt_extra_cur_time").IsShown());
    // A time alone has the window's middle to itself.
    EXPECT_EQ(obj("txt_extra_new_time").Y(), run.old_text ? -59 : -6);
    Click("spr_extra_button_time");
    play().Wait(1);
    EXPECT_FALSE(obj("obj_extra_time").IsShown());
    EXPECT_TRUE(CanClick("spr_extra_button_mg"));

    EXPECT_EQ(record["time_sgm"].Number(), run.kept);
    EXPECT_FALSE(record["ShowTime"].Flag());
    EXPECT_FALSE(sgm.common.gamewin || sgm.common.gamestart);
    // Once shown, the window waits for the next won run.
    reopen_hub();
    EXPECT_FALSE(obj("obj_extra_time").IsShown());
  }
}

}  // namespace
}  // namespace sb
