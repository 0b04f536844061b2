#include "game/port/back_key.h"

#include <algorithm>

#include "engine/platform/profile_store.h"
#include "game/core/messages.h"
#include "game/core/optional_modules.h"
#include "game/hubs.h"
#include "game/interface/framework/int_lock.h"
#include "game/interface/framework/int_window.h"
#include "game/interface/panels/int_dialog_ho.h"

namespace sb {
namespace {

constexpr char kGeneralLock[] = "obj_int_lock";
constexpr char kMenuRoom[] = "rm_menu";
constexpr char kExtrasRoom[] = "rm_extra";

// Screens opened over the game without becoming its current room: back leads to where the player was.
bool IsOverlayScreen(const std::string& room_name) {
  return room_name == "rm_achievements" || room_name == "rm_collectibles" || room_name == "rm_screensaver";
}

bool LeadsToMenu(const std::string& room_name) {
  return room_name == "rm_moregames" || room_name == kExtrasRoom || room_name == "rm_sequel";
}

}  // namespace

int BackKey::FindIndexAndroid(const std::vector<std::string>& list, const std::string& element) {
  const auto found = std::ranges::find(list, element);
  return found == list.end() ? 0 : static_cast<int>(found - list.begin()) + 1;
}

bool BackKey::IsLocked() const {
  const Obj lock = scene[kGeneralLock];
  return lock.Exists() && lock.IsInputEnabled();
}

// While the general lock is on, the key does nothing at all: releasing the lock would let taps reach the
// scene in the middle of a locked sequence.
void BackKey::AndroidBackPressed() {
  const ProfileStore& profiles = engine.platform.profiles;
  const std::string on_screen = room.GetCurrent();
  if (!enabled_ || IsLocked()) return;
  if (profiles.Players().empty() || (profiles.IsListBroken() && on_screen == kMenuRoom)) return;
  if (auto* windows = modules.Find<IntWindow>(); windows && windows->GetIntShown()) return;
  // During a room change or a conversation the room's own lock is on: a zone closed or a menu opened under
  // it could not be used, and the menu could not be closed again.
  if (const auto* locks = modules.Find<IntLock>(); locks && locks->IsAnyNow()) return;
  // A search's completion dialog waits for its own button: the zone of a small search must not close under
  // it, or the search's win would never be played.
  if (scene[IntDialogHo::kName].IsShown()) return;
  if (cmn.IsInSubRoom()) return cmn.CloseSubRoom();
  ActOnRoom(on_screen);
}

void BackKey::ActOnRoom(const std::string& room_name) {
  const std::string kind = GetObjectPrefix(room_name);
  const auto open_game_menu = [this] { engine.bus.Send(Event_ButtonMenu_Click{}); };
  if (kind == "mg" || kind == "ho") return open_game_menu();
  if (kind != "rm") return;

  if (IsOverlayScreen(room_name)) {
    const std::string recorded = cmn.GetCurrentRoom();
    return cmn.GotoRoom(recorded.empty() || recorded == room_name ? kExtrasRoom : recorded);
  }
  // A screen that knows its own way back takes it.
  if (auto* screen = modules.Find<BackKeyScreen>(room_name)) return screen->AndroidBack();
  if (LeadsToMenu(room_name)) return cmn.GotoRoom(kMenuRoom);
  if (FindIndexAndroid(game.room_names, room_name) > 0) open_game_menu();
}

}  // namespace sb
