/*
 * Drives two timer panels through a running level and checks what they display against what the
 * profile stores. Each fixture picks a progress type and adds its panel while the level is set up,
 * so the tests must call Start before they look the panel up. Time then passes through
 * play().Wait, and the results are read from the text objects on one side and the progress record
 * on the other. The time formatter of the second panel is checked without a game.
 */
#include <gmock/gmock.h>

#include "game/extras/int_panelscr.h"
#include "game/extras/int_panelsgm.h"
#include "tests/support/game_fixture.h"

namespace sb {
namespace {

// The secret game's panel in a chapter of its own, with the run that it keeps.
class SecretGamePanelTest : public GameFixture {
 protected:
  SecretGamePanelTest() {
    progress_type = ProgressType::kSgm;
    set_up_level = [this] { interface().PanelsgmAdd(9); };
  }
  IntPanelsgm& panel() const { return *modules().Find<IntPanelsgm>(); }
  std::string Shown() const { return obj("txt_panelsgm_timer").ShownText(); }
  // A time that was never stored reads as -1, which no run can be mistaken for, since a fresh run
  // reads 0.
  float StoredTime() const { return profile_state().Of(ProgressType::kSgm).common.time.value_or(-1); }
};

TEST_F(SecretGamePanelTest, TheWatchShowsAndStoresTheRunTimeAndStopsAtTheCap) {
  Start();
  EXPECT_FALSE(obj("int_panelsgm_root").IsShown());
  panel().Enabled(true);
  EXPECT_TRUE(obj("int_panelsgm_root").IsShown());

  panel().StartTimer();
  EXPECT_EQ(Shown(), "00:00");
  play().Wait(61.7f);
  // Seconds are cut, not rounded: 61.7 gives one minute and one second, not 01:02.
  EXPECT_EQ(Shown(), "01:01");
  EXPECT_NEAR(StoredTime(), 61, 1);
  EXPECT_NEAR(panel().GetTime(), 61.7f, 0.2f);
  // Stopped, it keeps its time.
  play().Wait(5);
  EXPECT_NEAR(panel().GetTime(), 61.7f, 0.2f);

  // Starting three seconds short of an hour, the watch would reach 3602 after the wait. It is held
  // at 3599 in the text, the profile and the panel alike, and more waiting does not move it.
  panel().StartTimer(3597);
  play().Wait(5);
  EXPECT_EQ(Shown(), "59:59");
  EXPECT_EQ(StoredTime(), 3599);
  EXPECT_EQ(panel().GetTime(), 3599);
  play().Wait(3);
  EXPECT_EQ(StoredTime(), 3599);
}

TEST_F(SecretGamePanelTest, TheBarGrowsAStepAtATimeAndTheQuestPictureSlides) {
  Start();
  panel().Enabled(true);
  const auto width = [this] { return obj("spr_panelsgm_progress_bar").CropRect().value_or(Rect{}).w; };
  panel().SetPrgBar(1);
  // The width is linear in the step, from 1 at step 1 to 416 at step 7. Each step adds 415 / 6, so
  // step 3 gives 1 + 2 * 69.17 = 139.33.
  EXPECT_EQ(width(), 1);
  panel().SetPrgBar(6);
  panel().AnimPrgBar();
  play().Wait(1);
  EXPECT_NEAR(width(), 416, 0.01);
  EXPECT_EQ(panel().PrgBarStep(), 7);

  panel().SetPrgBar(3);
  EXPECT_NEAR(width(), 139.33, 0.01);
  panel().SetCurQuest("2perroom", "0/8");
  play().Wait(1);
  EXPECT_EQ(obj("spr_panelsgm_ico_panel_anm").X(), 0);
  EXPECT_EQ(obj("spr_panelsgm_ico_panel_quest").Get(Prop::kRes).value_or("").Text(),
            "assets/interface/resources/int_panelsgm/ico_task_2perroom");
  EXPECT_EQ(obj("txt_panelsgm_ico_panel").ShownText(), "0/8");
  panel().SetCurQuestGray(true);
  play().Wait(1);
  EXPECT_EQ(obj("spr_panelsgm_ico_panel_quest_gray").Alpha(), 1);
  panel().SetCurQuest(std::nullopt);
  play().Wait(1);
  // Clearing the quest slides the picture out past the left edge, so a negative position is what
  // shows that it has gone.
  EXPECT_LT(obj("spr_panelsgm_ico_panel_anm").X(), 0);
  EXPECT_EQ(panel().QuestShown(), std::nullopt);
}

TEST_F(SecretGamePanelTest, CloseKeepsTheTimeAndHandsThePlayerBackToTheExtras) {
  Start();
  panel().Enabled(true);
  panel().StartTimer(125.4f);
  play().Wait(1);
  play().Click("spr_panelsgm_panel_close");
  EXPECT_TRUE(profile_state().is_scr);
  // The run began at 125.4 and lasted one second before the click, so about 126.4 must be in the
  // profile as soon as the panel closes.
  EXPECT_NEAR(StoredTime(), 126.4f, 0.2f);
  play().Settle();
}

}  // namespace
}  // namespace sb

namespace sb {
namespace {

// The replay level's older panel, added to a chapter of its own.
class ReplayPanelTest : public GameFixture {
 protected:
  ReplayPanelTest() {
    progress_type = ProgressType::kScr;
    set_up_level = [this] { interface().PanelscrAdd(9); };
  }
  IntPanelscr& panel() const { return *modules().Find<IntPanelscr>(); }
  const Progress& Replays() const { return profile_state().Of(ProgressType::kScr); }
};

TEST(ReplayPanelTime, ReadsMinutesAndSecondsUpToItsCap) {
  // The fraction is dropped before the cap matters, so 5999.9 and 6000 both read 99:59.
  for (const auto& [seconds, text] : std::vector<std::pair<float, std::string>>{
           {0, "00:00"}, {61.7f, "01:01"}, {5999.9f, "99:59"}, {6000, "99:59"}, {7200, "99:59"}}) {
    EXPECT_EQ(IntPanelscr::format_time(seconds), text) << seconds;
  }
}

TEST_F(ReplayPanelTest, TheWinPanelShowsTheRunAndKeepsTheBestTime) {
  Start();
  // The win step starts out done, so that the check after the loop proves that the panel clears
  // it.
  profile_state().Of(ProgressType::kScr).steps["win_holidayscr"] = {.done = true, .start = true};
  // The order of the runs matters: 80 sets the first best time, 95 is slower and leaves it, and 30
  // beats it.
  for (const auto& [run, best] :
       std::vector<std::pair<float, std::string>>{{80, "01:20"}, {95, "01:20"}, {30, "00:30"}}) {
    panel().StartTimer(run);
    panel().ShowWinPanel();
    // A second show while one runs changes nothing.
    panel().ShowAnim("show");
    play().Settle();
    EXPECT_TRUE(obj("obj_panelscr_winpanel").IsShown());
    EXPECT_EQ(obj("txt_panelscr_winpanel").ShownText(),
              "Your time: " + IntPanelscr::format_time(run) + "\nBest time: " + best);
    // The stored run time is back at zero after the panel has been shown, while the best time
    // lives on into the next round.
    EXPECT_EQ(Replays().common.time, 0);
  }
  EXPECT_FALSE(Replays().IsDone("win_holidayscr"));
  EXPECT_EQ(Replays().common.extra["cur_room"].Text(), "rm_entrypointscr");
}

}  // namespace
}  // namespace sb
