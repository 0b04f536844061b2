/*
 * Tests how the main menu opens and how players' records are created, switched, recovered and
 * reset. MenuLevel registers an empty module for each menu screen and puts NotedDialogs in place
 * of the system dialogs, so whatever the menu asks of the player ends up as a string in shown. A
 * test calls Start, moves about with GoToMainMenu or LevelSwitch, and compares shown and
 * profile_state() with what it expects. Restart begins the game again over the same stored
 * records, while shown carries on.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "game/core/messages.h"
#include "game/core/optional_modules.h"
#include "game/core/process_state.h"
#include "tests/support/game_fixture.h"

namespace sb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The system dialogs, reduced to a list of what was asked to show.
class NotedDialogs : public Module, public SystemDialogs {
 public:
  // The list belongs to the fixture and is held by reference, so notes from before and after a
  // Restart gather in one place.
  NotedDialogs(const Context& context, std::vector<std::string>& shown) : Module(context), shown_(shown) {}

  void Show(const std::string& dialog, const std::string& param) override {
    // The colon is there even without a parameter, which is why a bare dialog reads "playchoice:".
    shown_.push_back(dialog + ":" + param);
  }
  void Hide(const std::string&) override {}
  bool IsShown(const std::string&) const override { return false; }
  void CheckSet(const std::vector<std::string>&) override {}
  bool IsChanging(const std::string&) const override { return false; }
  void SelectProfileRow(int) override {}

 private:
  std::vector<std::string>& shown_;
};

// The real menu loader over empty screens.
class MenuLevel : public GameFixture {
 protected:
  void SetUp() override {
    registry.Add(kCommonImplPath, {SystemDialogs::kName, [this](const Context& context) {
                                     return std::make_unique<NotedDialogs>(context, shown);
                                   }});
    for (const std::string& screen : screens) {
      // The name is captured by value, since the factory runs long after this loop has ended.
      const auto make = [screen](const Context& context) {
        // The screen's root object is made only if the scene lacks it, so that an object already
        // there is not created twice.
        if (!context.scene[screen].Exists()) context.scene.Create(screen);
        return std::make_unique<PlaceModule>(context);
      };
      registry.Add(PlaceModulePath("menu", screen), {screen, make});
    }
    // Captures the fixture, not the value of from_game, so a test may set from_game after Start
    // and the next load of the menu sees it.
    set_up_menu = [this] {
      common().MenuLoad(from_game, screens);
      common().ProjectSet();
    };
  }
  void GoToMainMenu() {
    cmn().GotoRoom("rm_menu");
    play().Settle();
  }
  void AddPlayer(const std::string& name) {
    Store().AddPlayer(name);
    common().ProfileSet(name, /*skip_check=*/true);
  }
  ProfileStore& Store() { return *play().GetPlatform().profiles; }

  const std::vector<std::string> screens{"rm_intro", "rm_menu", "rm_extra"};
  std::optional<std::string> from_game;
  std::vector<std::string> shown;
};

TEST_F(MenuLevel, TheFirstOpeningOfTheMainMenuAsksForAPlayer) {
  Start();
  EXPECT_EQ(play().Room(), "rm_intro");
  // The same message brings up togglescreen at the end of this test; in the intro, with no player
  // yet, it must show nothing.
  engine().bus.Send<Event_Fullscreen_Toggled>();
  EXPECT_THAT(shown, IsEmpty());
  GoToMainMenu();
  // A second opening must not ask again: one addprofile is expected for both.
  GoToMainMenu();
  EXPECT_THAT(shown, ElementsAre("addprofile:new"));
  EXPECT_EQ(cmn().GetCurrentRoom(), "");

  AddPlayer("Ann");
  EXPECT_EQ(profile_state().project.name, "Snowbound");
  shown.clear();
  common().MenuPlay();
  // This flag decides what MenuPlay asks: without it the mode of a new game, with it whether to go
  // on or start over by way of playchoice.
  profile_state().Current().common.gamestart = true;
  common().MenuPlay();
  engine().bus.Send<Event_Fullscreen_Toggled>();
  EXPECT_THAT(shown, ElementsAre("gamemode:newgame", "playchoice:", "togglescreen:full"));
}

TEST_F(MenuLevel, AMissingRecordIsReportedOnceAndReplaced) {
  Start();
  // Goes straight to the store, past the fixture's AddPlayer, so the name exists while no record
  // has been set up for it.
  Store().AddPlayer("Ann");
  GoToMainMenu();
  // Sets the same player again: the corrupt dialog must not come a second time.
  common().ProfileSetCurrent();
  EXPECT_THAT(shown, ElementsAre("common:corrupt"));
  EXPECT_FALSE(common().IsFpsCheckDone());
  play().Wait(1.1f);
  EXPECT_TRUE(common().IsFpsCheckDone());
}

// The record is damaged on disk in a way that still parses: the version before it is the game, and the player
// hears of it once.
TEST_F(MenuLevel, ADamagedRecordGivesWayToTheSaveBeforeAndThePlayerIsToldOnce) {
  Start();
  AddPlayer("Ann");
  // Two saves are needed so that there is a version to fall back on: the older holds 1, the newer
  // 2. The newer one is damaged below, so 1 is what must come back.
  for (const int hints : {1, 2}) {
    profile_state().hint_counter = hints;
    common().SaveProfiles();
  }
  const Path record = play().GetPlatform().folders.data / "player-1.json";
  std::ofstream(record, std::ios::binary | std::ios::trunc) << R"({"progresr": {}})";
  level().process.record_owner.clear();  // Nothing is saved on the way out, as when the power goes.
  Restart();
  GoToMainMenu();
  EXPECT_THAT(shown, ElementsAre("common:restored"));
  EXPECT_EQ(profile_state().hint_counter, 1);

  // Played on and saved: the damaged file is set aside under its own name, and nothing is said again.
  profile_state().hint_counter = 3;
  common().ProfileSetCurrent();
  EXPECT_THAT(shown, ElementsAre("common:restored"));
  // The suffix is added to a copy of the path, so record itself still names the live file.
  EXPECT_TRUE(std::filesystem::exists(Path(record) += ".damaged-1"));
  Restart();
  GoToMainMenu();
  // Reading 3 after a restart shows that the new save took the damaged file's place; a fall back
  // to the older version would give 1.
  EXPECT_EQ(profile_state().hint_counter, 3);
  EXPECT_THAT(shown, ElementsAre("common:restored"));
}

TEST_F(MenuLevel, PlayersNeverLoseOrShareTheirRecords) {
  Start();
  AddPlayer("Ann");
  profile_state().hint_counter = 7;
  AddPlayer("Bob");
  EXPECT_EQ(profile_state().hint_counter, 0);
  common().ProfileSet("Ann");
  // The 7 was never saved by hand, so switching to Bob must have put Ann's record away first.
  EXPECT_EQ(profile_state().hint_counter, 7);
  common().ProfileSet("Nobody", /*skip_check=*/true);
  // An unknown name changes nothing: Ann's record stays the one in use.
  EXPECT_EQ(profile_state().hint_counter, 7);

  // Quitting with Ann's record in memory and Bob current must not hand it to Bob.
  Store().DeletePlayer("Ann");
  Restart();
  // Bob's own counter is 0; a 7 here would mean that Ann's record had been written under his name.
  EXPECT_EQ(profile_state().hint_counter, 0);
}

TEST_F(MenuLevel, AReplayReturnsToTheExtrasOnceAndWithoutChecks) {
  Start();
  AddPlayer("Ann");
  profile_state().is_scr = true;
  from_game = "game";
  // from_game stays set for both rounds, so landing in the extras must hang on something that the
  // first return uses up.
  for (const char* screen : {"rm_extra", "rm_menu"}) {
    common().LevelSwitch("menu", "game");
    play().Settle();
    EXPECT_EQ(play().Room(), screen);
  }
  EXPECT_FALSE(common().IsSoundDeviceChecked());
}

TEST_F(MenuLevel, AResetKeepsTheWinAndTheOtherChapter) {
  Start();
  ProfileState& record = profile_state();
  record.Of(ProgressType::kStd) = {.common = {.gamestart = true, .gamewin = true},
                                   .steps = {{"get_key", {.done = true}}}};
  record.Of(ProgressType::kExt).steps["get_key"].done = true;
  // The two chapters count the same achievement apart, 5 and 2, and the shared data holds their
  // sum. With the first chapter back at 0, the sum must come out as 0 + 2 = 2.
  record.achievements.counter_std["ho_without_hint"] = {5, {"ho_toys"}};
  record.achievements.counter_ext["ho_without_hint"].count = 2;
  record.task_current[ProgressType::kStd] = "3";

  // The pointer leads into the very entry that is being reset, so what is to be kept has to be
  // read before that entry is cleared.
  common().ProgressReset(ProgressType::kStd, &record.Of(ProgressType::kStd).common);
  EXPECT_THAT(record.Current().steps, IsEmpty());
  EXPECT_TRUE(record.Current().common.gamewin);
  EXPECT_FALSE(record.Current().common.gamestart);
  EXPECT_EQ(record.Current().common.chapter, "level");
  EXPECT_TRUE(record.Of(ProgressType::kExt).IsDone("get_key"));
  EXPECT_EQ(record.achievements.data["ho_without_hint"].counter, 2);
  EXPECT_EQ(record.achievements.counter_std["ho_without_hint"].count, 0);
  EXPECT_THAT(record.task_current, IsEmpty());
}

TEST_F(MenuLevel, TheModeAnnouncedFollowsTheSparkleSwitchAndTheBuild) {
  Start();
  std::vector<GameMode> announced;
  const Subscription heard = engine().bus.Subscribe<Command_Interface_UpdateGameMode>(
      [&](const auto& message) { announced.push_back(message.mode); });
  profile_state().gamemode = GameMode::kCustom;
  // The same mode is asked for three times and announced in three ways: as casual while the switch
  // is on, as free-to-play while the build is set so, and as custom once the switch is off.
  common().UpdateGameMode(GameMode::kCustom);
  engine().config.Set("free_to_play", "1");
  common().UpdateGameMode(GameMode::kCustom);  // This turns the switch off.
  engine().config.Set("free_to_play", "0");
  common().UpdateGameMode(GameMode::kCustom);
  EXPECT_THAT(announced, ElementsAre(GameMode::kCasual, GameMode::kFreeToPlay, GameMode::kCustom));
}

TEST(PlayerNames, LoseTheSpacesRoundThemAndNothingElse) {
  EXPECT_EQ(Players::ProfileNameTrim("  Ann Lee "), "Ann Lee");
  EXPECT_EQ(Players::ProfileNameTrim("   "), "");
  // Only spaces are cut, so the tab stays and ends the trimming: " \tAnn" loses one character.
  EXPECT_EQ(Players::ProfileNameTrim(" \tAnn"), "\tAnn");
}

}  // namespace
}  // namespace sb
