/*
 * Drives the replay screen with its three tabs: mini-games, searches and the secret game. The
 * fixture's constructor only installs settings and hooks; Start runs them, and before_load lets a
 * test edit the saved progress before the screen reads it. Tests then press the screen's buttons
 * and check the texts, the room entered and the replay progress. Leaving the level is seen through
 * a counter of menu visits, because the menu hook otherwise opens the screen again.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/core/optional_modules.h"
#include "game/core/saved_fields.h"
#include "levels/levelscr/replay_level.h"
#include "levels/levelscr/rm_secretroomscr/secret_room_scr.h"
#include "tests/support/game_fixture.h"

namespace sb {
namespace {

constexpr char kScreen[] = "rm_secretroomscr";
constexpr char kCounterMg[] = "txt_secretroomscr_minigames_counter";
constexpr char kCounterHo[] = "txt_secretroomscr_hogames_counter";
constexpr char kTimePanel[] = "obj_secretroomscr_time";

// Button("play") gives "spr_secretroomscr_button_play".
std::string Button(const std::string& name) { return "spr_secretroomscr_button_" + name; }

// The replay level's own replay screen, which nothing in the game enters: the test starts the replay
// progress in it, as the level would start a replay in its module.
class SecretRoomScrTest : public GameFixture {
 protected:
  SecretRoomScrTest() {
    progress_type = ProgressType::kScr;
    places_level = "levelscr";
    places = {kScreen};
    steps = ReplayLevel::Walkthrough();
    // The level lists the screen, and a start under the replay progress enters it through the story's
    // folder.
    if (const ModuleRegistry::Entry* entry = registry.Find(PlaceModulePath("levelscr", kScreen)))
      registry.Add(PlaceModulePath("level", kScreen), *entry);
    // Runs when the level is set up, not here. The replay level is loaded only if a test has not
    // done so already, and before_load comes last, when profile and modules can be reached.
    set_up_level = [this] {
      level().game.room_names = places;
      // The replay level serves the games that the screen enters, as it does in the game.
      if (!modules().Find<ReplayLevel>()) modules().Load(LevelModulePath(ReplayLevel::kName));
      Invoke(before_load);
    };
    // The menu opens the screen at the first start and after a restart; any other visit stays there.
    const Callback skip_menu = set_up_menu;
    // The fixture's own hook was copied above and is called from here; calling set_up_menu itself
    // would never end.
    set_up_menu = [this, skip_menu] {
      ++menu_visits_;
      if (!leaving_) skip_menu();
    };
  }

  void StartOnScreen() {
    // Cleared because a test may start the game several times, and an earlier PressToLeave leaves
    // it set.
    leaving_ = false;
    Start();
    // A failed ASSERT ends only this helper, not the test that called it.
    ASSERT_EQ(play().Room(), kScreen);
  }
  // Presses a control and waits for its fades.
  void Press(const std::string& button) {
    Click(Button(button));
    play().Wait(1);
  }
  // The next press leads out of the level.
  void PressToLeave(const std::string& button) {
    // Set before the press, or the menu hook would open the screen again as soon as the menu came
    // up.
    leaving_ = true;
    // The counter is never reset, so a visit is recognised by its rise above this value.
    const int visits = menu_visits_;
    play().Click(Button(button));
    play().WaitUntil([this, visits] { return menu_visits_ > visits; }, "the menu");
  }
  Progress& Replays() const { return profile_state().Of(ProgressType::kScr); }
  SecretRoomScr& screen() const { return *modules().Find<SecretRoomScr>(); }
  std::string Text(const std::string& object) const { return obj(object).ShownText(); }
  // Compares the dialog's text key, not its wording: Shows("resetsgm") looks for
  // "str_dialog_common_resetsgm".
  bool Shows(const std::string& message) const {
    return modules().Find<SystemDialogs>()->IsShown("common") &&
           obj("txt_dialog_common").Text() == "str_dialog_common_" + message;
  }

  // Optional: tests that begin with untouched progress leave it empty.
  Callback before_load;

 private:
  // Counts every opening of the menu, including the one at the start.
  int menu_visits_ = 0;
  bool leaving_ = false;
};

TEST_F(SecretRoomScrTest, TheArrowsWrapAndTheTabsCrossFadeAndEveryPlaceIsKeptOverARestart) {
  StartOnScreen();
  EXPECT_EQ(Text("txt_secretroomscr_title"), "Mini-Games");
  EXPECT_EQ(Text(kCounterMg), "1/13");
  EXPECT_EQ(obj("spr_secretroomscr_minigames_1").Alpha(), 1);
  EXPECT_EQ(obj("spr_secretroomscr_minigames_13").Alpha(), 0);
  EXPECT_EQ(obj("txt_secretroomscr_button_play").Number(Prop::kFontSize), 18);

  // From 1 the left arrow wraps to 13; the two presses to the right then go through 1 to 2.
  Press("arrow_left");
  EXPECT_EQ(Text(kCounterMg), "13/13");
  EXPECT_EQ(obj("spr_secretroomscr_minigames_13").Alpha(), 1);
  EXPECT_EQ(obj("spr_secretroomscr_minigames_1").Alpha(), 0);
  Press("arrow_right");
  Press("arrow_right");
  EXPECT_EQ(Text(kCounterMg), "2/13");

  // While the searches come in, the board takes no press.
  play().Click(Button("hogames"));
  EXPECT_FALSE(CanClick(Button("play")));
  play().Wait(1);
  EXPECT_TRUE(CanClick(Button("play")));
  EXPECT_EQ(Text("txt_secretroomscr_title"), "Searches");
  EXPECT_FALSE(obj("obj_secretroomscr_minigames").Visible());
  // The searches keep a place of their own, still at 1, so this press wraps it to 13 and leaves
  // the mini-games at 2.
  Press("arrow_left");
  EXPECT_EQ(Text(kCounterHo), "13/13");

  // The secret game is one entry, with nothing to browse.
  Press("secretgame");
  EXPECT_EQ(Text("txt_secretroomscr_title"), "Secret Game");
  EXPECT_FALSE(CanClick(Button("arrow_left")));
  EXPECT_TRUE(CanClick(Button("time")));

  // Tabs count from 1: mini-games, searches, secret game. The other two places are kept although
  // their tabs are not showing.
  const OlderHubState expected{.tab_current = 3, .minigames_current = 2, .hogames_current = 13};
  EXPECT_EQ(screen().State(), expected);
  Restart();
  ASSERT_EQ(play().Room(), kScreen);
  EXPECT_EQ(screen().State(), expected);
  EXPECT_EQ(Text("txt_secretroomscr_title"), "Secret Game");
  Press("minigames");
  EXPECT_EQ(Text(kCounterMg), "2/13");
  EXPECT_EQ(obj("spr_secretroomscr_minigames_2").Alpha(), 1);
}

TEST_F(SecretRoomScrTest, PlayEntersTheMiniGameShownWithoutItsHint) {
  // A default state shows the first tab with its first mini-game, which is the one entered below.
  before_load = [this] { Replays().steps["opn_secretroomscr"].state = ToSaved(OlderHubState{}); };
  StartOnScreen();
  play().Click(Button("play"));
  play().WaitUntil([this] { return play().Room() == "mg_hotwater1"; }, "the mini-game");
  play().Settle();
  EXPECT_EQ(profile_state().MOD_MASTERSCR_GOTO_ROOM, "mg_hotwater1");
  // Its own steps were played for it, as in every replay of it.
  EXPECT_TRUE(Replays().IsDone("use_valve"));
  EXPECT_FALSE(CanClick("obj_int_button_hint"));
  // The screen's record did not move the player's place in the story.
  EXPECT_EQ(profile_state().Of(ProgressType::kScr).common.currentroom, "");
}

TEST_F(SecretRoomScrTest, PlayEntersTheSceneShownWithItsWinStepQueued) {
  before_load = [this] {
    // Tab 2 is the searches, and place 4 there is the scene ho_forgottenstuff2.
    Replays().steps["opn_secretroomscr"].state =
        ToSaved(OlderHubState{.tab_current = 2, .hogames_current = 4});
  };
  StartOnScreen();
  EXPECT_EQ(Text(kCounterHo), "4/13");
  play().Click(Button("play"));
  play().WaitUntil([this] { return play().Room() == "ho_forgottenstuff2"; }, "the scene");
  play().Settle();
  EXPECT_EQ(profile_state().MOD_MASTERSCR_GOTO_ROOM, "ho_forgottenstuff2");
  EXPECT_TRUE(Replays().IsDone("opn_forgottenstuff2"));
}

TEST_F(SecretRoomScrTest, PlayOnTheSecretGameTabBeginsARunInItsFirstRoom) {
  before_load = [this] {
    Replays().steps["opn_secretroomscr"].state = ToSaved(OlderHubState{.tab_current = 3});
  };
  StartOnScreen();
  play().Click(Button("play"));
  play().WaitUntil([this] { return play().Room() == "rm_entrypointsgm"; }, "the secret game");
  const ProgressCommon& sgm = profile_state().Of(ProgressType::kSgm).common;
  // The run is kept in a progress of its own, apart from the replays.
  EXPECT_TRUE(sgm.gamestart);
  EXPECT_EQ(sgm.extra["cur_quest"].Text(), "1perroom");
}

TEST_F(SecretRoomScrTest, ResetForgetsTheGameOrSceneShownAndLeavesTheScreen) {
  // The mini-game has no opening step: its name is empty, so *reset.opening is false and that step
  // is neither planted nor checked.
  struct Case {
    int tab;
    const char* win;
    const char* opening;
  };
  for (const Case& reset : {Case{1, "win_hotwater1", ""}, Case{2, "win_nicksstuff1", "opn_nicksstuff1"}}) {
    SCOPED_TRACE(reset.win);
    // The case is copied into the callback, because before_load is a member and outlives the loop.
    before_load = [this, reset] {
      Replays().steps["opn_secretroomscr"].state = ToSaved(OlderHubState{.tab_current = reset.tab});
      // Both start and state are filled in, so that their absence after the reset proves
      // something.
      Replays().steps[reset.win] = {.start = true, .state = SavedValue::List({1, 2, 3})};
      if (*reset.opening) Replays().steps[reset.opening] = {.done = true, .start = true};
    };
    StartOnScreen();
    // Resetting a game or a scene leads out of the level, so Press would not do here.
    PressToLeave("reset");
    const ProgressEntry& win = Replays().steps[reset.win];
    EXPECT_FALSE(win.done || win.start);
    EXPECT_TRUE(win.state.IsNothing());
    if (*reset.opening) {
      EXPECT_FALSE(Replays().IsDone(reset.opening));
    }
    EXPECT_TRUE(profile_state().is_scr);
    // Takes the game down so that the second case can start from its own progress.
    TearDown();
  }
}

TEST_F(SecretRoomScrTest, ResetOfTheSecretGameAsksAndStartsItAgain) {
  before_load = [this] {
    Replays().steps["opn_secretroomscr"].state = ToSaved(OlderHubState{.tab_current = 3});
    // A run under way with time and a finished step, so that each of them can be seen to go.
    Progress& sgm = profile_state().Of(ProgressType::kSgm);
    sgm.common.gamestart = true;
    sgm.common.time = 80;
    sgm.steps["get_mouse1sgm"] = {.done = true, .start = true};
  };
  StartOnScreen();
  Press("reset");
  ASSERT_TRUE(Shows("resetsgm"));
  // The left button agrees to the reset; until then the dialog only asks.
  Click("dialog_common_button_left");
  const Progress& sgm = profile_state().Of(ProgressType::kSgm);
  EXPECT_FALSE(sgm.common.gamestart);
  // The time is optional, and both no value and zero count as cleared.
  EXPECT_EQ(sgm.common.time.value_or(0), 0);
  EXPECT_FALSE(sgm.IsDone("get_mouse1sgm"));
  // Unlike the reset of a single game or scene, this one stays on the screen.
  EXPECT_EQ(play().Room(), kScreen);
}

TEST_F(SecretRoomScrTest, TheTimeButtonShowsTheBestTimeOrSaysThereIsNone) {
  before_load = [this] {
    Replays().steps["opn_secretroomscr"].state = ToSaved(OlderHubState{.tab_current = 3});
  };
  StartOnScreen();
  // No best time is saved yet, so a message comes up in place of the panel.
  Press("time");
  EXPECT_TRUE(Shows("not_start_sgm"));
  Click("dialog_common_button_center");
  EXPECT_FALSE(obj(kTimePanel).IsShown());

  // Set while the screen is open, so the button must read it at the press. 75.4 seconds are one
  // minute and 15 seconds, shown as 01:15.
  Replays().common.extra.Set("time_sgm", 75.4);
  Press("time");
  ASSERT_TRUE(obj(kTimePanel).IsShown());
  EXPECT_EQ(Text("txt_secretroomscr_time_best"), "Best: 01:15");
  // Only a run just won has a time of its own to show; the button brings the best time alone.
  EXPECT_FALSE(obj("txt_secretroomscr_time_last").IsShown());
  // The open panel keeps the buttons beneath it from being pressed until it is closed.
  EXPECT_FALSE(CanClick(Button("reset")));
  Click("obj_secretroomscr_time_back");
  play().Wait(1);
  EXPECT_FALSE(obj(kTimePanel).IsShown());
  EXPECT_TRUE(CanClick(Button("reset")));
}

TEST_F(SecretRoomScrTest, AWonRunIsTimedOnceWhenTheScreenOpens) {
  before_load = [this] {
    ProgressCommon& sgm = profile_state().Of(ProgressType::kSgm).common;
    // A won run of 50 seconds against a best of 75: the new time is lower, so it becomes the best
    // and both lines read 00:50.
    sgm.gamewin = true;
    sgm.time = 50;
    Replays().common.extra.Set("time_sgm", 75);
    Replays().common.extra.Set("ShowTime", true);
  };
  StartOnScreen();
  play().Wait(1);
  ASSERT_TRUE(obj(kTimePanel).IsShown());
  EXPECT_EQ(Text("txt_secretroomscr_time_best"), "Best: 00:50");
  EXPECT_EQ(Text("txt_secretroomscr_time_last"), "This run: 00:50");
  EXPECT_EQ(Replays().common.extra["time_sgm"].Number(), 50);
  // The flag is used up by this opening, so the next one does not time the same run again.
  EXPECT_FALSE(Replays().common.extra["ShowTime"].Flag());
}

TEST_F(SecretRoomScrTest, TheExitSavesAndReturnsToTheExtras) {
  // The step to another mini-game comes first, so the screen is left with a place other than the
  // one it began with.
  StartOnScreen();
  Press("arrow_right");
  PressToLeave("exit");
  EXPECT_TRUE(profile_state().is_scr);
}

// The level keeps the tutorials of its screen, which its start does not set up: the test sets them up as the
// level would, and answers each box through its button.
TEST_F(SecretRoomScrTest, TheFirstTutorialOpensTheWayAndEachAnswerOffersTheNext) {
  // The capture copies the earlier hook before the assignment replaces it. That hook runs last and
  // finds the replay level already loaded, so it does not load a second one.
  set_up_level = [this, set_up = set_up_level] {
    interface().WidgetAdd(InterfaceWidget_Tutorial, 30);
    // The cast to a reference throws if the loaded module is of another type, so a wrong module
    // cannot go unnoticed.
    dynamic_cast<ReplayLevel&>(*modules().Load(LevelModulePath(ReplayLevel::kName))).TutorInit();
    set_up();
  };
  StartOnScreen();
  ReplayLevel& replay = *modules().Find<ReplayLevel>();
  // Asks for both the button and the text, since the text alone could be left from a box no longer
  // open.
  const auto box_says = [this](const std::string& tutorial) {
    return CanClick("obj_int_tutorial_buttons_left") && obj("txt_int_tutorial").Text() == "str_" + tutorial;
  };
  // Offered before tutorial_opnscr is answered, this one must bring no box.
  replay.OfferTutorial("tutorial_counterscr");
  play().Settle();
  EXPECT_FALSE(CanClick("obj_int_tutorial_buttons_left"));

  // The only offer the test makes from here on; the three boxes after it come from the answers.
  replay.OfferTutorial("tutorial_opnscr");
  for (const char* tutorial :
       {"tutorial_opnscr", "tutorial_counterscr", "tutorial_timerscr", "tutorial_achscr"}) {
    play().WaitUntil([&] { return box_says(tutorial); }, tutorial);
    play().Click("obj_int_tutorial_buttons_left");
    // Checked straight after the press: the step is recorded with the answer, not when the next
    // box opens.
    EXPECT_TRUE(Replays().IsDone(tutorial)) << tutorial;
  }
  play().Wait(1);
  EXPECT_FALSE(CanClick("obj_int_tutorial_buttons_left"));
  EXPECT_FALSE(Replays().IsDone("tutorial_prgbar"));
  // Marks a tutorial that was never shown as done, so it will not be offered later.
  replay.TutorialDisable();
  EXPECT_TRUE(Replays().IsDone("tutorial_prgbar"));
}

TEST_F(SecretRoomScrTest, ABadSavedStateBecomesTheStartStateWithOneWarning) {
  // Each list has 13 entries, so place 14 is one past the end.
  SavedValue out_of_range = ToSaved(OlderHubState{.hogames_current = 14});
  // Three kinds of damage: a number out of range in a proper record, a text, and a list where a
  // record belongs.
  for (const SavedValue& bad : {out_of_range, SavedValue("tab 2"), SavedValue::List({2, 1, 1, 1})}) {
    SCOPED_TRACE(bad.ToJson());
    StartOnScreen();
    // The screen is already open when the value is planted; the restart makes it read the value.
    EXPECT_THAT(WarningsAfterPlanting(ProgressType::kScr, "opn_secretroomscr", bad, [this] { Restart(); }),
                testing::SizeIs(1));
    EXPECT_EQ(screen().State(), OlderHubState{});
    EXPECT_EQ(Text("txt_secretroomscr_title"), "Mini-Games");
    EXPECT_EQ(Text(kCounterHo), "1/13");
    // The record holds the start state from here on.
    EXPECT_EQ(Replays().steps["opn_secretroomscr"].state, ToSaved(OlderHubState{}));
    TearDown();
  }
}

}  // namespace
}  // namespace sb
