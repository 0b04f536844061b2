#include "levels/levelscr/rm_secretroomscr/secret_room_scr.h"

#include <algorithm>

#include "game/core/names.h"
#include "game/core/step_names.h"
#include "game/extras/replay_returns.h"
#include "game/hubs.h"
#include "game/interface/windows/message_box.h"
#include "game/interface/windows/system_windows.h"
#include "levels/level/walkthrough.h"
#include "levels/levelext/walkthrough.h"

namespace sb {
namespace {

constexpr char kSecretGameLevel[] = "levelsgm";

// The game's own steps in the order in which its story plays them, so that each is raised after what
// enables it; a step that neither walkthrough lists comes last.
std::vector<std::string> InStoryOrder(std::vector<std::string> steps) {
  std::vector<std::string> order = StoryWalkthrough();
  const std::vector<std::string> bonus = BonusWalkthrough();
  order.insert(order.end(), bonus.begin(), bonus.end());
  const auto position = [&order](const std::string& step) {
    return std::ranges::find(order, step) - order.begin();
  };
  std::ranges::stable_sort(steps, {}, position);
  return steps;
}

}  // namespace

void SecretRoomScr::Init() {
  room.Define(kName);
  RegisterRows();
  BindButtons();
}

void SecretRoomScr::LoadHandlerMg(const std::string& game_room, const std::vector<std::string>& exceptions) {
  const std::string win = WinStepOf(GetObjectName(game_room));
  std::vector<std::string> steps;
  for (const auto& [step, row] : common_impl.hint) {
    if (row.zz == game_room && step != win && std::ranges::find(exceptions, step) == exceptions.end())
      steps.push_back(step);
  }
  // Meanwhile every subscription runs at once and an item handed over only leaves the scene.
  cmn.LoadStandalone([&] {
    for (const std::string& step : InStoryOrder(steps)) {
      profile_state.Of(ProgressType::kScr).steps[step] = {.done = true, .start = true};
      ld.LogTrace(step);
      cmn.CallEventHandler(step);
    }
  });
}

void SecretRoomScr::ResetMgGame(bool force) { EndGameReplay(room.GetCurrent(), force); }

void SecretRoomScr::EndGameReplay(const std::string& game_room, bool force) {
  const std::string win = WinStepOf(GetObjectName(game_room));
  if (!force && !cmn.ActiveProgress().IsDone(win)) return;
  // The board goes with the entry: the next replay starts fresh.
  profile_state.Of(ProgressType::kScr).steps[win] = {};
  common_impl.ReturnToExtras();
}

void SecretRoomScr::PlaySg() {
  ld.SoundSfx("reserved/aud_click_menu");
  Progress& sgm = profile_state.Of(ProgressType::kSgm);
  if (sgm.common.gamewin) {
    common.DialogWindowShow("common", "finishsgm");
    return;
  }
  if (!sgm.common.gamestart || !SecretGameRun::CanResume(sgm)) SecretGameRun::Begin(sgm);
  // Until the secret game is part of the game there is nowhere to go.
  if (!modules.IsRegistered(LevelModulePath(kSecretGameLevel))) return;
  common.LevelSwitch(kSecretGameLevel, SecretGameRun::CurrentRoom(sgm));
}

void SecretRoomScr::RegisterRows() {
  auto* windows = dynamic_cast<SystemWindows*>(modules.Find<SystemDialogs>());
  if (!windows) return;
  MessageBoxDialog& box = windows->Get<MessageBoxDialog>();
  box.AddRow("resetsgm", MessageBoxDialog::Question(
                             [this] { SecretGameRun::Reset(profile_state.Of(ProgressType::kSgm)); }));
  box.AddRow("finishsgm", MessageBoxDialog::Question([this] {
               SecretGameRun::Reset(profile_state.Of(ProgressType::kSgm));
               PlaySg();
             }));
  box.AddRow("not_start_sgm", MessageBoxDialog::Notice());
}

}  // namespace sb
