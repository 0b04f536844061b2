#include "game/core/players.h"

#include <algorithm>
#include <utility>

#include "engine/platform/profile_store.h"
#include "game/core/messages.h"
#include "game/core/optional_modules.h"
#include "game/core/process_state.h"
#include "game/hubs.h"

namespace sb {
namespace {

void WriteRecord(Engine& engine, const ProfileState& record) {
  ProfileStore& store = engine.platform.profiles;
  if (store.SaveAll(record.ToJson())) return;
  engine.log.Trace("ERROR! The game could not be saved: " + store.LastError());
  engine.bus.Send(Event_Save_Failed{store.LastError()});
}

void ShowPlayerName(const Modules& modules, const std::string& player) {
  if (auto* menu = modules.Find<PlayerNameDisplay>()) menu->SetProfileText(player);
}

}  // namespace

void Players::ProfileSet(const std::string& player, bool skip_check) {
  ProfileStore& store = engine.platform.profiles;
  engine.log.Trace("[ - ] Установка профиля: профиль установлен.");
  SaveProfiles();  // What the player so far has in memory is about to be replaced.
  const bool selected = store.SelectPlayer(player);
  ShowPlayerName(modules, store.CurrentPlayer());
  ProfileInit();
  // When the store refuses the name, the current player is still the old one, who must not start afresh.
  if (!skip_check || !selected) ProfileCheck();
  AdoptProfile();
  WriteRecord(engine, profile_state);
}

void Players::ProfileSetCurrent() { ProfileSet(engine.platform.profiles.CurrentPlayer()); }

void Players::ProfileCheck() {
  const ProfileStore& store = engine.platform.profiles;
  engine.log.Trace("[ - ] Проверка профилей.");
  if (store.IsListBroken()) {
    engine.log.Trace("[ - ] Проверка профилей: < profile_list > поврежден.");
    common.DialogWindowShow("common", "corrupt");
    return;
  }
  const std::vector<std::string> players = store.Players();
  if (players.empty()) {
    engine.log.Trace("[ - ] Проверка профилей: нет профилей.");
    ShowPlayerName(modules, "");
    common.DialogWindowShow("addprofile", "new");
    return;
  }

  engine.log.Trace("[ - ] Проверка профилей: существуют.");
  const auto row = std::ranges::find(players, store.CurrentPlayer()) - players.begin() + 1;
  if (auto* dialogs = modules.Find<SystemDialogs>()) dialogs->SelectProfileRow(static_cast<int>(row));
  engine.log.Trace("[ - ] Проверка профилей: текущий выделен.");

  process.record_owner.clear();
  if (!LoadProfile()) {
    engine.log.Trace("[ - ] Проверка профилей: текущий поврежден.1");
    common.DialogWindowShow("common", "corrupt");
    return;
  }
  engine.log.Trace("[ - ] Проверка профилей: текущий загружен, установка режима игры.");
  UpdateGameMode(profile_state.gamemode);
  common.StartFpsCheck();
}

void Players::ProfileInit() {
  engine.log.Trace("[ - ] Инициализация глобальных переменных.");
  profile_state = ProfileState();
  profile_state.project = common.GetProject();
  common_impl.ProfileInit();
}

std::string Players::ProfileNameTrim(const std::string& name) {
  const auto first = name.find_first_not_of(' ');
  return first == std::string::npos ? "" : name.substr(first, name.find_last_not_of(' ') - first + 1);
}

bool Players::LoadProfile() {
  ProfileStore& store = engine.platform.profiles;
  if (store.CurrentPlayer().empty()) return false;
  if (store.CurrentPlayer() == process.record_owner) return true;
  std::optional<ProfileState> stored = ProfileState::FromJson(store.LoadRecord().value_or(""));
  if (!stored) return false;
  profile_state = std::move(*stored);
  AdoptProfile();
  return true;
}

void Players::SaveProfiles() {
  const std::string player = engine.platform.profiles.CurrentPlayer();
  if (!player.empty() && player == process.record_owner) WriteRecord(engine, profile_state);
}

void Players::AdoptProfile() { process.record_owner = engine.platform.profiles.CurrentPlayer(); }

void Players::ProgressReset(ProgressType type, const ProgressCommon* earlier) {
  const bool gamewin = earlier && earlier->gamewin;
  profile_state.Of(type) = {.common = {.gamewin = gamewin}};
  profile_state.inventory_autohide = false;
  common_impl.ProgressReset(type);
}

GameMode Players::GetGameMode() const { return profile_state.gamemode; }

void Players::UpdateGameMode(GameMode mode) {
  bool& sparkle_area = profile_state.gamemode_custom.sparkle_area;
  if (mode == GameMode::kCustom && GetGameMode() == GameMode::kCustom && sparkle_area)
    mode = GameMode::kCasual;
  if (engine.config.IsFreeToPlay()) {
    mode = GameMode::kFreeToPlay;
    sparkle_area = false;
  }
  common_impl.UpdateGameMode();
  engine.bus.Send(Command_Interface_UpdateGameMode{.mode = mode, .realmode = GetGameMode()});
}

}  // namespace sb
