/*
 * Lets the bot play the story unattended and judges it by its exit code, its log and the steps
 * that end up done. A launch writes the bot's settings, starts the story at a step and resets the
 * cheater, after which the bot runs by itself. Tests that need trouble arrange it between the
 * launch and the wait for the quit: a covered object, a lock, a failing handler or a changed hint
 * row. One test reads the settings alone, without a story.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>

#include "engine/input/script_drags.h"
#include "game/devtools/bot/bot_controller.h"
#include "tests/support/chapter_fixture.h"

namespace sb {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr char kScarf[] = "spr_mainstreet1_scarf";

TEST(BotSettingsTest, OnlyTrueIsTrueAndABadNumberKeepsItsDefault) {
  Config config;
  // "1" doesn't count as true, so allow_skip stays off. "fast" isn't a number, so speed keeps its
  // default of 5, while map_open takes the 2.
  for (const auto& [key, value] : std::map<std::string, std::string>{
           {"allow_skip", "1"}, {"no_hint_skip", "false"}, {"speed", "fast"}, {"map_open", "2"}}) {
    config.Set("bot." + key, value);
  }
  const BotSettings settings = BotSettings::Read(config);
  EXPECT_FALSE(settings.allow_skip || settings.no_hint_skip);
  EXPECT_EQ(settings.speed, 5);
  EXPECT_EQ(settings.map_open, 2);
}

// The bot of a debug build, which starts by itself and quits the game when it stops.
class UnattendedBotTest : public StoryTest {
 protected:
  void Launch(const std::string& step, const std::string& room_name,
              std::map<std::string, std::string> settings) {
    // insert leaves keys that are already there alone, so what a test passes wins over these
    // defaults.
    settings.insert({{"start", "1"}, {"screenshot_folder", testing::TempDir()}});
    for (const auto& [key, value] : settings) options.config.Set("bot." + key, value);
    // The sink is in place before StartAt, so lines logged while the story starts are collected as
    // well.
    options.log_sink = [this](std::string_view line) { (log += line) += '\n'; };
    StartAt(step, room_name);
    engine().config.Set("debug", "1");
    common().CheaterReset();
  }
  // The goal is the step the story starts at, so by default the run is a single step. A test can
  // pass its own goal, as the forced quit test does with use_pipecut.
  void LaunchForTheScarf(std::map<std::string, std::string> settings = {}) {
    settings.insert({{"goal", "get_scarf"}, {"all_objs_touch", "0"}, {"in_order", "true"}});
    Launch("get_scarf", "rm_mainstreet1", settings);
  }
  // Gives 0 for a run that reached its goal and 1 for one that failed. The wait is bounded, since
  // a bot that gets stuck might never ask to quit.
  int RunToTheEnd() {
    constexpr float kLongestRun = 2000;
    play().WaitUntil([this] { return engine().IsQuitRequested(); }, "the bot to quit", kLongestRun);
    return engine().ExitCode();
  }
  BotController& Bot() const { return *modules().Find<BotController>(); }
  // The high Z puts the veil above the room's objects, so it takes the clicks meant for whatever
  // lies under its area.
  void Cover(Rect area) {
    scene().Create("obj_veil", ObjectKind::kNode, "rm_mainstreet1").SetZ(1000).SetInputRect(area);
  }
  // Without the marker, find gives npos, and substr would throw for a start past the end. Clamping
  // to the log's size gives an empty report instead.
  std::string Report() const { return log.substr(std::min(log.find("BotAddedLogs"), log.size())); }

  std::string log;
};

TEST_F(UnattendedBotTest, PlaysTheWholeStoryAndGivesTheGameBack) {
  Launch("opn_entrypoint", "rm_entrypoint", {{"goal", "clk_outro3"}});
  EXPECT_EQ(RunToTheEnd(), 0) << log.substr(log.size() - 2000);
  for (const char* end : {"clk_outro1", "clk_outro2", "clk_outro3"}) EXPECT_TRUE(Done(end)) << end;
  // Every click reached its object at once: no search for a point that does, no call of its handlers.
  EXPECT_THAT(log, Not(HasSubstr("BOT_CLICKS_BEFORE_FAKE")));
  EXPECT_THAT(log, Not(HasSubstr("BOT WARNING")));
  // The second chapter's four lock puzzles are finished by the game's own handlers, as the first's are.
  for (const char* step :
       {"clk_parkgate2int", "clk_sewingmachine2int", "clk_greencabinet2int", "clk_kioskdoor2int"}) {
    EXPECT_THAT(log, HasSubstr(std::string("AddActionHandler ") + step + "!"));
  }
  // The bot has to leave the game as a player expects it: normal speed, and script drags working
  // again.
  EXPECT_EQ(engine().Speed(), 1);
  EXPECT_FALSE(ScriptDrags::Of(engine().GetInput()).suspended);
}

// At a lock puzzle the game's handler finishes the step, unless the settings name a clicker for it.
TEST_F(UnattendedBotTest, AGameHandlerFinishesALockPuzzleUnlessAClickerIsSet) {
  constexpr char kGate[] = "clk_parkgate2int";
  // The run without a clicker must come first, because Launch only adds settings and never removes
  // them.
  for (const bool clicker : {false, true}) {
    SCOPED_TRACE(clicker ? "with a clicker" : "by the handler");
    std::map<std::string, std::string> settings = {{"goal", kGate}, {"all_objs_touch", "0"}};
    if (clicker)
      settings.insert({{"clicker." + std::string(kGate), "a person"}, {"game_prg_repiats_count", "3"}});
    // Both runs share one log, and lines of the first would satisfy the searches of the second.
    log.clear();
    Launch(kGate, "rm_townsquare2", settings);
    EXPECT_EQ(RunToTheEnd(), clicker ? 1 : 0);
    EXPECT_EQ(Done(kGate), !clicker);
    EXPECT_EQ(log.find(std::string("AddActionHandler ") + kGate + "!") != std::string::npos, !clicker);
    EXPECT_EQ(log.find(std::string("ExecuteActionHandler from config >> ") + kGate) != std::string::npos,
              clicker);
  }
}

TEST_F(UnattendedBotTest, ReportsEachErrorOnceAndFailsForIt) {
  LaunchForTheScarf();
  // The same line is traced twice but must be reported under number 1 only. Its odd capitals show
  // that errors are recognised whatever their case. Returning false leaves the step to the bot,
  // which still gets it done, yet the run counts as failed.
  Bot().AddActionHandler("get_scarf", [this] {
    for (int i = 0; i < 2; ++i) engine().log.Trace("an eRRor");
    return false;
  });
  EXPECT_EQ(RunToTheEnd(), 1);
  EXPECT_TRUE(Done("get_scarf"));
  EXPECT_THAT(Report(), testing::AllOf(HasSubstr("1 => an eRRor"), Not(HasSubstr("2 => an eRRor"))));
}

TEST_F(UnattendedBotTest, QuitsAsFailedWhenAStepBreaksOff) {
  LaunchForTheScarf();
  // The exception must not escape the bot: its text ends up in Failure, and the report is still
  // written before the quit.
  Bot().AddActionHandler("get_scarf", []() -> bool { throw std::runtime_error("a broken handler"); });
  EXPECT_EQ(RunToTheEnd(), 1);
  EXPECT_THAT(Bot().Failure(), HasSubstr("a broken handler"));
  EXPECT_THAT(Report(), HasSubstr("BotAddedLogs"));
  TakeProblems();  // The script error.
}

TEST_F(UnattendedBotTest, FindsThePartOfAnObjectThatIsNotCovered) {
  LaunchForTheScarf();
  // Only a small area around the scarf's position is covered, so the bot has to look for another
  // point that still reaches the object.
  Cover(Rect::Around(obj(kScarf).PosIn(), {16, 16}));
  EXPECT_EQ(RunToTheEnd(), 0);
  EXPECT_THAT(Report(), HasSubstr("Clickable point finded"));
  EXPECT_THAT(log, Not(HasSubstr("BOT_CLICKS_BEFORE_FAKE")));
}

TEST_F(UnattendedBotTest, CallsTheHandlerOfAnObjectThatIsWhollyCovered) {
  LaunchForTheScarf();
  // No point of the scarf is left to click, so the bot falls back to calling its handlers, and the
  // step gets done all the same.
  Cover({-200, 0, 1500, 800});
  RunToTheEnd();
  EXPECT_TRUE(Done("get_scarf"));
  EXPECT_THAT(log, HasSubstr("BOT_CLICKS_BEFORE_FAKE"));
}

TEST_F(UnattendedBotTest, AnEndlessLockAsksTheLockHandlerAndThenFails) {
  LaunchForTheScarf({{"game_lock_check_max", "5"}});
  common_impl().Lock(true);
  int asked = 0;
  // True only the first time. That answer buys the bot another round of lock checks. The lock is
  // still on after it, the second answer is false, and the bot gives up, hence two calls.
  Bot().AddLockHandler("", [&] { return ++asked == 1; });
  EXPECT_EQ(RunToTheEnd(), 1);
  EXPECT_EQ(asked, 2);
  EXPECT_THAT(Bot().Failure(), HasSubstr("BOT_GAME_LOCK_CHECK_MAX"));
}

TEST_F(UnattendedBotTest, GivesUpAStepWithoutARoute) {
  LaunchForTheScarf({{"hint_on_step", "false"}});
  // The hint row is changed after the launch but before the bot has had time to play, so it meets
  // a room that no way leads to.
  common_impl().hint.at("get_scarf").room = "rm_nowhere";
  EXPECT_EQ(RunToTheEnd(), 1);
  EXPECT_THAT(log, HasSubstr("no route"));
}

TEST_F(UnattendedBotTest, ForcesAStepOfUnknownTypeWhenAllowedTo) {
  LaunchForTheScarf({{"hint_on_step", "false"}, {"allow_skip", "true"}});
  // With no hint type the bot can't tell how to play the step. allow_skip lets it force the step,
  // and the run still counts as a success.
  common_impl().hint.at("get_scarf").type = HintType::kNone;
  EXPECT_EQ(RunToTheEnd(), 0);
  EXPECT_THAT(log, HasSubstr("unknown hint type"));
}

TEST_F(UnattendedBotTest, ComesBackFromEveryForcedQuit) {
  LaunchForTheScarf({{"goal", "use_pipecut"}, {"force_quit", "1"}, {"map_open", "1"}});
  int menus = 0;
  // Stands in for the menu that the game returns to after a forced quit. The profile is loaded
  // before the cheater is reset, so that the bot can pick up its run from the saved state.
  set_up_menu = [&] {
    ++menus;
    common().is_inmenunow = true;
    common().LoadProfile();
    common().CheaterReset();
  };
  EXPECT_EQ(RunToTheEnd(), 0) << log.substr(log.size() - 2000);
  EXPECT_EQ(menus, 3);
  EXPECT_FALSE(profile_state().bot->force_quit);
  EXPECT_FALSE(ScriptDrags::Of(engine().GetInput()).suspended);
}

}  // namespace
}  // namespace sb
