#pragma once

#include <memory>
#include <string>

#include "game/core/module.h"
#include "game/core/optional_modules.h"
#include "game/devtools/bot/bot_memory.h"
#include "game/devtools/bot/bot_settings.h"

namespace sb {

class BotController;
class BotRun;

// `botcontroller_impl`: what the game adds to the bot, for steps that their hint rows do not explain.
class BotControllerImpl : public Module {
 public:
  static constexpr char kName[] = "botcontroller_impl";
  static constexpr char kPath[] = "assets/shared/cheater/mod_botcontroller_impl";
  using Module::Module;

  virtual void Init(BotController& botcontroller) = 0;
};

// `botcontroller`: the test bot, which plays the loaded chapter's walkthrough by itself and reports the
// errors and warnings that were logged on the way. See README.md in this folder.
class BotController : public Module, public TestBot {
 public:
  using Module::Module;

  void BotInit() override;
  void BonusEnabled(bool enabled) override { memory_.bonus_enabled = enabled; }
  void PlayTo(const std::string& step, Order order) override;
  void BotStop() override;
  State GetState() const override;
  std::string Failure() const override;

  // Stops a running bot, and starts a stopped one or one whose last step broke off.
  void BotTryStartStop();
  void BotRestartCurrentLevel();

  // Each replaces the step's earlier handler of that kind. `BotMemory` says when they are asked.
  void AddStackHandler(const std::string& step, BotHandler handler);
  void AddForceHandler(const std::string& step, BotHandler handler);
  void AddActionHandler(const std::string& step, BotHandler handler);
  void AddLockHandler(const std::string& step, BotHandler handler);
  void AddSolver(const std::string& step, BotHandler solver);
  void SetSubZone(const std::string& step, const std::string& sub_zone) { memory_.subzz[step] = sub_zone; }

  // For the handlers.
  void BotMouseDown(Vec2 point) const { engine.GetInput().Press(point); }
  void BotMouseUp(Vec2 point) const { engine.GetInput().Release(point); }
  void BotMouseMove(Vec2 point) const { engine.GetInput().Move(point); }
  void BotMouseLeave() const { engine.GetInput().Leave(); }
  void BotMouseClick(Vec2 point) const { engine.GetInput().Click(point); }
  void BotMouseDragDrop(Vec2 take, Vec2 drop);
  BotRun& CurrentRun() const { return *run_; }

 private:
  void BotTryForceStart();
  // Before the unattended start, so that it never plays over a player's game.
  void PlayAsOwnPlayer();
  void BotStart(const BotSettings& settings);

  BotSettings settings_;
  BotMemory memory_;
  std::shared_ptr<BotRun> run_;  // The latest; null before the first start.
};

}  // namespace sb
