#include <gmock/gmock.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/extras/int_panelscr.h"
#include "levels/levelscr/rm_masterscr/master_scr.h"
#include "tests/support/game_fixture.h"

namespace sb {
namespace {

constexpr char kEntry[] = "rm_entrypointscr";
constexpr char kPark[] = "rm_townparkscr";
constexpr char kSecondRoom[] = "rm_outsideentrancescr";
constexpr float kWakeTime = 7;  // Every woken object is awake by then.

// The replay level's older hunt in its own four rooms, which nothing in the game reaches: the test lists
// them, and the hunt first, as the level would.
class MasterScrTest : public GameFixture {
 protected:
  MasterScrTest() {
    progress_type = ProgressType::kScr;
    places_level = "levelscr";
    places = MasterScr::OlderNames().rooms;
    // A start under the replay progress enters its first room through the story's folder.
    if (const ModuleRegistry::Entry* entry = registry.Find(PlaceModulePath("levelscr", kEntry)))
      registry.Add(PlaceModulePath("level", kEntry), *entry);
    set_up_level = [this] {
      interface().PanelscrAdd(9);
      std::vector<std::string> rooms{MasterScr::kName};
      rooms.insert(rooms.end(), places.begin(), places.end());
      level().game.room_names = rooms;
      Invoke(before_load);
    };
    // The menu opens the chapter once; a run that ends stays there.
    const Callback skip_menu = set_up_menu;
    set_up_menu = [this, skip_menu] {
      if (menu_visits_++ == 0) skip_menu();
    };
  }
  bool BackInMenu() const { return menu_visits_ > 1; }
  MasterScr& hunt() const { return *modules().Find<MasterScr>(); }
  Progress& Run() const { return profile_state().Of(ProgressType::kScr); }
  std::string Quest() const { return Run().common.extra["cur_quest"].Text(); }
  static std::string Step(const std::string& key) { return "get_" + key + "scr"; }
  bool Found(const std::string& key) const { return Run().IsDone(Step(key)); }

  // A saved hunt whose every quest before "goodie" is done.
  void SaveAtGoodie(const std::string& room_name) {
    before_load = [this, room_name] {
      Progress& run = Run();
      run.common.gamestart = true;
      run.common.time = 100;
      run.common.currentroom = room_name;
      run.common.extra.Set("cur_quest", "goodie");
      for (const std::string& step : MorphHunt::StepsOf(MasterScr::OlderNames()))
        if (!step.starts_with("get_goodie")) run.steps[step] = {.done = true, .start = true};
    };
  }
  // Presses the picture once its morph reaches the given frame.
  void ClickAtFrame(const std::string& key, float frame) {
    obj("anm_" + key + "scr").Set(Prop::kFrame, frame);
    play().Click("spr_" + key + "scr");
  }
  void ClickWhenCatchable(const std::string& key) {
    const Obj anim = obj("anm_" + key + "scr");
    play().WaitUntil(
        [&] {
          const float frame = anim.Number(Prop::kFrame);
          return CanClick("spr_" + key + "scr") && frame >= 60 && frame <= 300;
        },
        key + " catchable");
    play().Click("spr_" + key + "scr");
  }

  Callback before_load;

 private:
  int menu_visits_ = 0;
};

TEST_F(MasterScrTest, AMouseIsCaughtOnlyInTheMiddleOfItsMorphAndFourOfThemOpenTheNextQuest) {
  Start();
  EXPECT_EQ(play().Room(), kEntry);
  EXPECT_EQ(Quest(), "mouse");
  // The hunt's steps lead the walkthrough, 62 of them.
  EXPECT_EQ(hunt().HuntSteps().size(), 62U);
  EXPECT_EQ(level().game.progress_names.front(), Step("mouse1"));
  // A picture's input is exactly its drawn size, however small.
  const float w = std::round(obj("spr_mouse1scr").DrawSize().x);
  const float h = std::round(obj("spr_mouse1scr").DrawSize().y);
  EXPECT_LT(h, 100);
  EXPECT_EQ(obj("spr_mouse1scr").InputRect(), (Rect{-w / 2, -h / 2, w, h}));
  play().Wait(kWakeTime);
  ASSERT_TRUE(CanClick("spr_mouse1scr"));
  for (const float early_or_late : {20.f, 400.f}) {
    ClickAtFrame("mouse1", early_or_late);
    play().Settle();
    EXPECT_FALSE(Found("mouse1")) << early_or_late;
  }
  ClickAtFrame("mouse1", 30);
  EXPECT_TRUE(Found("mouse1"));
  play().Wait(1);
  for (const char* key : {"mouse2", "mouse3", "mouse4"}) {
    ClickWhenCatchable(key);
    play().Wait(1);
  }
  EXPECT_EQ(Quest(), "sock");
  EXPECT_FALSE(common_impl().IsLocked());
  // The socks lie two in each room: one here, the next through the gate on the right.
  ClickWhenCatchable("sock1");
  play().Wait(1);
  play().Click("grm_entrypointscr_outsideentrancescr");
  play().WaitUntil([this] { return play().Room() == kSecondRoom; }, "the second room");
  ClickWhenCatchable("sock2");
  EXPECT_TRUE(Found("sock1") && Found("sock2"));
  EXPECT_FALSE(Found("sock3"));
}

TEST_F(MasterScrTest, TheLastQuestWakesTheGoodieAwayFromThePlayerAndItsFindWinsWithTheAwardsEarned) {
  SaveAtGoodie(kEntry);
  before_load = [this, save = before_load] {
    save();
    Run().common.extra.Set("failed_less_6min", true);
  };
  Start();
  EXPECT_EQ(play().Room(), kEntry);
  EXPECT_EQ(Quest(), "goodie");
  play().Wait(kWakeTime);
  // The goodie in the player's room stays asleep; the park's is the one to find.
  EXPECT_FALSE(CanClick("spr_goodie1scr"));
  play().Move("grm_entrypointscr_townparkscr");
  play().Wait(1);
  EXPECT_EQ(obj("txt_int_popup").Get(Prop::kText).value_or("").Text(), "pop_townpark");
  play().Click("grm_entrypointscr_townparkscr");
  play().WaitUntil([this] { return play().Room() == kPark; }, "the park");
  EXPECT_EQ(Run().common.currentroom, kPark);
  ClickWhenCatchable("goodie2");
  // From the winning find to the win's end input is locked.
  EXPECT_TRUE(common_impl().IsLocked());
  play().Wait(0.7f);
  EXPECT_TRUE(hunt().IsWon());
  EXPECT_TRUE(common_impl().IsLocked());
  // The win closes the panel, which hands the player back.
  play().WaitUntil([this] { return BackInMenu(); }, "the end of the run");
  EXPECT_TRUE(Run().common.gamewin);
  EXPECT_FALSE(Run().common.gamestart);
  EXPECT_GE(Run().common.time.value_or(0), 100);
  std::vector<std::string> awards;
  for (const SavedValue& award : Run().common.extra["show_achievement"].Items())
    awards.push_back(award.Text());
  EXPECT_THAT(awards,
              testing::ElementsAre("scr_complete_simple", "scr_complete_nohint", "scr_complete_less12"));
  // The found marks stay.
  EXPECT_TRUE(Found("candy20"));
}

TEST_F(MasterScrTest, ARestoreWithNothingLeftEndsInTheWinAndAForeignSavedRoomIsRefused) {
  before_load = [this] {
    Progress& run = Run();
    run.common.gamestart = true;
    run.common.currentroom = "rm_secretroomscr";
    for (const std::string& step : MorphHunt::StepsOf(MasterScr::OlderNames()))
      run.steps[step] = {.done = true, .start = true};
  };
  Start();
  play().WaitUntil([this] { return BackInMenu(); }, "the end of the run");
  EXPECT_TRUE(Run().common.gamewin);
  EXPECT_FALSE(Run().common.gamestart);
  EXPECT_EQ(Run().common.currentroom, kEntry);
  EXPECT_EQ(TakeWarnings(), 1);
}

TEST_F(MasterScrTest, FailedAwardsAreSetOnceAndGoingBackReopensTheReplayedGame) {
  Start();
  hunt().FailedWithoutHint();
  hunt().FailedWithoutHint();
  hunt().FailedLess12min();
  EXPECT_TRUE(Run().common.extra["failed_without_hint"].Flag());
  EXPECT_FALSE(Run().common.extra["failed_less_6min"].Flag());
  EXPECT_TRUE(Run().common.extra["failed_less_12min"].Flag());

  profile_state().MOD_MASTERSCR_GOTO_ROOM = "mg_hotwater1";
  Run().steps["win_hotwater1"] = {.done = true, .start = true};
  Run().steps["opn_hotwater1"] = {.done = true, .start = true};
  ASSERT_TRUE(hunt().RunAction("go_back"));
  EXPECT_FALSE(Run().steps["win_hotwater1"].done || Run().steps["win_hotwater1"].start);
  EXPECT_FALSE(Run().steps["opn_hotwater1"].done);
  EXPECT_TRUE(profile_state().is_scr);
  EXPECT_EQ(profile_state().MOD_MASTERSCR_GOTO_ROOM, "");
}

TEST_F(MasterScrTest, AHuntPastTwelveMinutesRestoresItsWatchStandingAtThem) {
  before_load = [this] {
    Run().common.gamestart = true;
    Run().common.time = 50;
    Run().common.extra.Set("failed_less_12min", true);
  };
  Start();
  play().Wait(3);
  EXPECT_EQ(modules().Find<IntPanelscr>()->GetTime(), MasterScr::kLessThan12Min);
}

}  // namespace
}  // namespace sb
