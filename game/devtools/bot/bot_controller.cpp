#include "game/devtools/bot/bot_controller.h"

#include <utility>

#include "engine/input/keys.h"
#include "engine/platform/profile_store.h"
#include "game/devtools/bot/bot_run.h"
#include "game/devtools/level_names.h"
#include "game/hubs.h"

namespace sb {
namespace {

constexpr int kToggleKey = 'B';
constexpr float kAutoStartDelay = 0.5f;
// A brisk player. Nothing is gained by waiting longer, since the bot sees when the game is busy.
constexpr float kPlayerStepWait = 0.1f;
// The player whose game the unattended bot plays when the folder holds the players' own.
constexpr char kBotPlayer[] = "Test Bot";

}  // namespace

void BotController::BotInit() {
  settings_ = BotSettings::Read(engine.config);
  // The jump keys are registered before the level loads its bot.
  memory_.bonus_enabled = common.FindDebugJump(kBonusChapterJump) != nullptr;
  if (modules.IsRegistered(BotControllerImpl::kPath)) {
    dynamic_cast<BotControllerImpl&>(*modules.Load(BotControllerImpl::kPath)).Init(*this);
  }
  // The designers' panel has the key where there is one, and hands it on.
  if (!modules.Find<CheatPanel>()) {
    Listen<Event_Cheater_Key>([this](const Event_Cheater_Key& event) {
      if (event.key == kToggleKey) BotTryStartStop();
    });
  }
  if (settings_.start <= 0 && settings_.force_quit <= 0) return;
  scene.Create("tmr_cheater_bot_start", ObjectKind::kTimer, kInterfaceLayer)
      .StartTimer(kAutoStartDelay, [this] { BotTryForceStart(); });
}

void BotController::PlayTo(const std::string& step, Order order) {
  BotStop();
  BotStart({.step_wait = kPlayerStepWait,
            .speed = 1,
            .goal = step,
            .as_player = true,
            .in_order = order == Order::kWalkthrough,
            .buy_one_in = settings_.buy_one_in,
            .seed = settings_.seed});
}

void BotController::BotStop() {
  if (run_) run_->Stop();
}

TestBot::State BotController::GetState() const { return run_ ? run_->GetState() : State::kIdle; }

std::string BotController::Failure() const { return run_ ? run_->Failure() : ""; }

void BotController::BotTryStartStop() {
  if (GetState() == State::kRunning && !run_->IsBrokenOff()) return BotStop();
  run_.reset();
  BotStart(settings_);
}

void BotController::BotRestartCurrentLevel() {
  BotStop();
  // The record names the level; a name that is none of the chapters is not followed.
  const std::string& chapter = profile_state.Current().common.chapter;
  common.LevelSwitch(IsChapterLevel(chapter) ? chapter : ChapterOf(profile_state.currentprogress));
}

void BotController::AddStackHandler(const std::string& step, BotHandler handler) {
  memory_.stack_handlers.Add(step, std::move(handler));
}

void BotController::AddForceHandler(const std::string& step, BotHandler handler) {
  memory_.force_handlers.Add(step, std::move(handler));
}

void BotController::AddActionHandler(const std::string& step, BotHandler handler) {
  memory_.action_handlers.Add(step, std::move(handler));
}

void BotController::AddLockHandler(const std::string& step, BotHandler handler) {
  memory_.lock_handlers.Add(step, std::move(handler));
}

void BotController::AddSolver(const std::string& step, BotHandler solver) {
  memory_.solvers.Add(step, std::move(solver));
}

void BotController::BotMouseDragDrop(Vec2 take, Vec2 drop) {
  if (run_) run_->items.BotMouseDragDrop(take, drop);
}

void BotController::BotTryForceStart() {
  const std::optional<ForcedRestart> restart =
      settings_.force_quit > 0 && profile_state.bot ? profile_state.bot->force_quit : std::nullopt;
  if (!common.GetCurrentRoom().empty()) {
    if (restart || settings_.start > 0) BotStart(settings_);
  } else if (restart && IsChapterLevel(restart->level)) {
    common.LevelSwitch(restart->level);  // That level's own bot goes on.
  } else if (settings_.start > 0) {
    PlayAsOwnPlayer();
    engine.GetInput().Key(keys::kF1 - 1 + static_cast<int>(settings_.start));
  }
}

// The jump key starts its chapter over in the current player's record, so on a folder that holds players the
// bot plays in a player of its own, listed beside them, rather than refusing a developer's usual folder.
void BotController::PlayAsOwnPlayer() {
  ProfileStore& store = engine.platform.profiles;
  if (store.Players().empty() || store.CurrentPlayer() == kBotPlayer) return;
  const bool is_new = store.AddPlayer(kBotPlayer);
  common.ProfileSet(kBotPlayer, /*skip_check=*/is_new);
}

void BotController::BotStart(const BotSettings& settings) {
  if (GetState() == State::kRunning) return;
  const Context& context = *this;
  run_ = std::make_shared<BotRun>(context, settings, memory_);
  run_->Start();
}

}  // namespace sb
