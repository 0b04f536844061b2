#include <gmock/gmock.h>

#include <initializer_list>
#include <set>
#include <string>

#include "game/extras/replay_lists.h"
#include "levels/menu/rm_extra/extras_hub.h"
#include "tests/levels/menu/menu_fixture.h"

namespace sb {
namespace {

constexpr char kSkip[] = "obj_int_button_skip_button";
constexpr char kWinDialogExit[] = "obj_int_dialog_ho_exit";

// The replays of single scenes and mini-games, from the extras hub and back, through the pointer.
class ReplaysTest : public MenuFixture {
 protected:
  // A player who has won the story and the bonus chapter, in the extras hub.
  void StartInHub(bool bonus_won = true) {
    StartAs("Ann");
    profile_state().Of(ProgressType::kStd).common.gamewin = true;
    profile_state().Of(ProgressType::kExt).common.gamewin = bonus_won;
    Invoke(before_restart);
    common().SaveProfiles();
    StartAgain();
    play().Wait(2);
    while (Shows("complete_std")) Click("dialog_common_button_center");
    Click("menu_but_extra");
    WaitForRoom(ExtrasHub::kName);
  }
  ExtrasHub& hub() const { return *modules().Find<ExtrasHub>(); }

  // Opens the tab of "mg" or "ho", browses to the module and presses Play.
  void Replay(const std::string& tab, const std::string& module) {
    const auto& list = tab == "mg" ? kReplayMiniGames : kReplayScenes;
    const int index = static_cast<int>(std::ranges::find(list, module) - list.begin()) + 1;
    Click("spr_extra_button_" + tab);
    play().Wait(1);
    while (hub().Current(tab) != index) {
      Click("spr_extra_button_" + tab + "_arrow_right");
      play().Wait(1);
    }
    Click("spr_extra_button_play" + tab);
    WaitForRoom(module);
  }
  void BackInHub() {
    WaitForRoom(ExtrasHub::kName);
    EXPECT_TRUE(InMenu());
    EXPECT_FALSE(profile_state().is_scr);
    EXPECT_EQ(profile_state().MOD_MASTERSCR_GOTO_ROOM, "");
  }
  void SkipGame() {
    play().WaitUntil([this] { return CanClick(kSkip); }, "the skip button");
    Click(kSkip);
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
  BackInHub();
  EXPECT_EQ(hub().Current("mg"), 1);
  EXPECT_FALSE(Replays().IsDone("win_hotwater1"));

  for (const char* game : {"mg_defrost2", "mg_intercomlock3"}) {
    Replay("mg", game);
    SkipGame();
    BackInHub();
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

}  // namespace
}  // namespace sb
