#pragma once

#include <functional>
#include <string>

#include "game/core/optional_modules.h"
#include "game/core/snowbound.h"
#include "game/core/story_shortcuts.h"
#include "game/hubs.h"
#include "tools/playtest/driver.h"

// All in the header, because the driver's library does not link the game.
namespace sb {

struct PlayToOptions {
  TestBot::Order order = TestBot::Order::kWalkthrough;
  // Asked after every frame. When it answers true, the bot lets go on the spot.
  std::function<bool()> interrupt;
};

inline const Context& LevelOf(const Driver& driver) {
  return *dynamic_cast<Snowbound&>(driver.GetGame()).GetContext();
}

// The running level's test bot, which is loaded if it is not there yet.
inline TestBot& BotOf(const Context& level) {
  if (auto* bot = level.modules.Find<TestBot>()) return *bot;
  if (!level.modules.IsRegistered(kTestBotPath)) throw PlayError("this build has no test bot");
  auto& bot = dynamic_cast<TestBot&>(*level.modules.Load(kTestBotPath));
  bot.BotInit();
  return bot;
}

// Has the test bot play the story through the pointer until `step` is done and the game has settled. It takes
// over in any state, the main menu included. False when interrupted; throws `PlayError` when it gets stuck.
inline bool PlayTo(Driver& driver, const std::string& step, const PlayToOptions& options = {}) {
  for (bool started = false;; driver.Step()) {
    if (driver.GetEngine().IsLevelSwitchPending()) continue;
    const Context& level = LevelOf(driver);
    if (level.common.is_inmenunow) {
      if (level.profile_state.Current().IsDone(step)) return true;
      if (!ResumeStory(level)) throw PlayError("there is no story to play");
      continue;
    }
    if (!level.cmn.FindEntry(step)) throw PlayError("there is no step " + step);

    // A level switch brings a new bot, which is idle.
    TestBot& bot = BotOf(level);
    if (!started || bot.GetState() == TestBot::State::kIdle) bot.PlayTo(step, options.order);
    started = true;
    if (bot.GetState() == TestBot::State::kFinished) return true;
    if (bot.GetState() == TestBot::State::kStopped) throw PlayError("the bot stopped: " + bot.Failure());
    if (options.interrupt && options.interrupt()) {
      bot.BotStop();
      return false;
    }
  }
}

}  // namespace sb
