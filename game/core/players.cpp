/*
 * Keeps the record in memory and the profile store in step as players are chosen, checked, reset
 * and saved. Choosing a player saves the old record, selects the name, puts defaults in memory,
 * loads what is stored and writes the result back. `process.record_owner` ties the two sides
 * together: `SaveProfiles` writes only while it names the store's current player, so the order of
 * selecting, loading and adopting matters.
 */
#include "game/core/players.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "engine/platform/phone_bridge.h"
#include "engine/platform/profile_store.h"
#include "engine/platform/saved_bounds.h"
#include "game/core/messages.h"
#include "game/core/optional_modules.h"
#include "game/core/process_state.h"
#include "game/core/story_sense.h"
#include "game/hubs.h"

namespace sb {
namespace {

void ReportSaveFailure(Engine& engine, const std::string& reason) {
  engine.log.Trace("ERROR! The game could not be saved: " + reason);
  engine.bus.Send(Event_Save_Failed{reason});
}

void WriteRecord(Engine& engine, const ProfileState& record) {
  ProfileStore& store = engine.platform.profiles;
  const std::string json = record.ToJson();
  // A record past the bound would be read as damaged, so the store keeps the one on disk and saves the rest.
  const bool saved = store.SaveAll(json);
  // The size is tested before the store's result, so an oversized record is reported once, with
  // its byte counts, and not again by the line below.
  if (json.size() > kLargestRecordBytes) {
    return ReportSaveFailure(
        engine, fmt::format("the record has grown to {} bytes, past the {} that a record may take",
                            json.size(), kLargestRecordBytes));
  }
  if (!saved) ReportSaveFailure(engine, store.LastError());
}

void ShowPlayerName(const Modules& modules, const std::string& player) {
  if (auto* menu = modules.Find<PlayerNameDisplay>()) menu->SetProfileText(player);
}

}  // namespace

void Players::ProfileSet(const std::string& player, bool skip_check) {
  ProfileStore& store = engine.platform.profiles;
  engine.log.Trace("[ - ] Установка профиля: профиль установлен.");
  // Has to run before `SelectPlayer`: once the store names another player, the owner no longer
  // matches and `SaveProfiles` writes nothing.
  SaveProfiles();  // What the player so far has in memory is about to be replaced.
  const bool selected = store.SelectPlayer(player);
  ShowPlayerName(modules, store.CurrentPlayer());
  // The player's own record, just saved, is what reading it back would give: it is not read twice.
  std::optional<ProfileState> own;
  // Choosing the same player again comes here. The record must be moved out before `ProfileInit`
  // overwrites it with defaults.
  if (!process.record_owner.empty() && process.record_owner == store.CurrentPlayer())
    own = std::move(profile_state);
  ProfileInit();
  // When the store refuses the name, the current player is still the old one, who must not start afresh.
  if (!skip_check || !selected) ProfileCheck(std::move(own));
  AdoptProfile();
  WriteRecord(engine, profile_state);
}

void Players::ProfileSetCurrent() { ProfileSet(engine.platform.profiles.CurrentPlayer()); }

void Players::ProfileCheck(std::optional<ProfileState> own) {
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
  // Rows count from 1: with three players and the second one current, `find` stops at index 1 and
  // row 2 is selected.
  const auto row = std::ranges::find(players, store.CurrentPlayer()) - players.begin() + 1;
  if (auto* dialogs = modules.Find<SystemDialogs>()) dialogs->SelectProfileRow(static_cast<int>(row));
  engine.log.Trace("[ - ] Проверка профилей: текущий выделен.");

  // With the owner still set, `LoadProfile` would take memory as up to date and return without
  // reading.
  process.record_owner.clear();
  if (own) {
    profile_state = std::move(*own);
    AdoptProfile();
  } else if (!LoadProfile()) {
    engine.log.Trace("[ - ] Проверка профилей: текущий поврежден.1");
    common.DialogWindowShow("common", "corrupt");
    return;
  }
  engine.log.Trace("[ - ] Проверка профилей: текущий загружен, установка режима игры.");
  UpdateGameMode(profile_state.gamemode);
  common.StartFpsCheck();
  TellOfRepairs();
}

// One notice at a time; the others wait for the next check.
void Players::TellOfRepairs() {
  ProfileStore& store = engine.platform.profiles;
  // `exchange` clears the flag as it reads it, so the notice shows once. Each return leaves the
  // later sources unasked, which keeps their repairs for another call.
  if (std::exchange(process.is_record_restored, false)) return common.DialogWindowShow("common", "restored");
  if (store.TakeListRepair()) return common.DialogWindowShow("common", "playersrestored");
  switch (engine.platform.bridge.TakeAccountsRepair()) {
    case PhoneBridge::AccountsRepair::kRestored:
      return common.DialogWindowShow("common", "accountsrestored");
    case PhoneBridge::AccountsRepair::kStartedAfresh:
      return common.DialogWindowShow("common", "accountsreset");
    case PhoneBridge::AccountsRepair::kNone:
      return;
  }
}

void Players::ProfileInit() {
  engine.log.Trace("[ - ] Инициализация глобальных переменных.");
  // The whole record is replaced first, since it would wipe the project and whatever `common_impl`
  // sets. The owner stays as it was, so the caller has to adopt or clear it.
  profile_state = ProfileState();
  profile_state.project = common.GetProject();
  common_impl.ProfileInit();
}

std::string Players::ProfileNameTrim(const std::string& name) {
  // Only spaces are cut, and those inside stay: in "  a b " the first letter is at 2 and the last
  // at 4, so 3 characters remain, "a b". A name of nothing but spaces gives "".
  const auto first = name.find_first_not_of(' ');
  return first == std::string::npos ? "" : name.substr(first, name.find_last_not_of(' ') - first + 1);
}

bool Players::LoadProfile() {
  ProfileStore& store = engine.platform.profiles;
  if (store.CurrentPlayer().empty()) return false;
  if (store.CurrentPlayer() == process.record_owner) return true;
  // Read and checked in one pass: the check is the conversion itself.
  std::optional<ProfileState> stored;
  // The callback may turn a copy down, and `stored` then is empty; memory is replaced only once a
  // copy has passed.
  const ProfileStore::RecordCopy copy = store.ReadRecord([&stored](std::string_view record) {
    stored = ResumableRecord(record);
    return stored.has_value();
  });
  if (!stored) return false;
  profile_state = std::move(*stored);
  AdoptProfile();
  if (copy == ProfileStore::RecordCopy::kEarlier) process.is_record_restored = true;
  return true;
}

void Players::SaveProfiles() {
  const std::string player = engine.platform.profiles.CurrentPlayer();
  if (!player.empty() && player == process.record_owner) WriteRecord(engine, profile_state);
}

void Players::AdoptProfile() { process.record_owner = engine.platform.profiles.CurrentPlayer(); }

void Players::ProgressReset(ProgressType type, const ProgressCommon* earlier) {
  // Read before the assignment below, because `earlier` may point into the very walkthrough that
  // is being replaced.
  const bool gamewin = earlier && earlier->gamewin;
  profile_state.Of(type) = {.common = {.gamewin = gamewin}};
  profile_state.inventory_autohide = false;
  common_impl.ProgressReset(type);
}

GameMode Players::GetGameMode() const { return profile_state.gamemode; }

void Players::UpdateGameMode(GameMode mode) {
  bool& sparkle_area = profile_state.gamemode_custom.sparkle_area;
  // Changes only the mode that is announced, not the stored one: a custom record with
  // `sparkle_area` set is sent as `mode` kCasual with `realmode` kCustom.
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
