/*
 * Answers the buttons of the game's panel: skip, reset, map, notifications and puzzle info. Skip
 * and reset find their puzzle through FindPuzzleHost and check that it can react before any energy
 * is asked for. The info buttons build a string id from the puzzle's name unless the module brings
 * its own, and show it in a dialog. The remaining handlers open menu screens, loading them on
 * demand, and serve the debug keys.
 */
#include "game/services/hud_handlers.h"

#include <fmt/format.h>

#include "game/core/names.h"
#include "game/core/optional_modules.h"
#include "game/hubs.h"
#include "game/places/inventory_module.h"
#include "game/places/place_module.h"

namespace sb {
namespace {

constexpr std::string_view kReplaySuffix = "scr";

constexpr std::pair<std::string_view, const char*> kNotificationScreens[] = {
    {"achievement", "rm_achievements"}, {"puzzle", "rm_screensaver"}, {"morphing", "rm_collectibles"}};

// Virtual-key codes.
constexpr int kKeyShowPointer = 192;  // Backquote.
constexpr int kKeyWinNextStory = 'U';
constexpr int kKeyWinBothStories = 'I';
constexpr int kKeySecretGame = 116;  // F5.

}  // namespace

// The refusals run from the general to the particular: the profile forbids skips, the button is
// still reloading, no puzzle can take it, the energy is lacking. The first two tell the player
// why.
void HudHandlers::ButtonSkip_Click(bool skip_ready) {
  if (!profile_state.Allows(Aid::kSkip)) {
    interface.DialogShow("str_skip_hardcore");
    return;
  }
  if (!skip_ready) {
    engine.log.Trace("Skip is not ready now.");
    interface.DialogShow("str_dialog_skip_not_ready");
    return;
  }
  // Set before CheckEnergy runs, and it stays set if the skip is then refused.
  port_common.last_coin_event = CoinEvent::kSkip;
  PlaceModule* puzzle = FindPuzzleHost();
  // A puzzle turns a skip away while a move, a reset or its win holds the general lock; such a skip is
  // neither paid, counted nor does it start the button's reload.
  if (!TakesPuzzleButton(puzzle) || !port_common.CheckEnergy("skip")) return;
  ld.SoundSfx("reserved/aud_skip");
  port.skip_mg = true;  // Only now, or a refused skip would make an honest win count as skipped.
  puzzle->Skip();
  interface.ButtonSkipReload(1);
  // The achievement counts skips made in a room itself, not in a sub-room or a compound item.
  if (!common.IsInSubRoom() && interface.GetCurrentComplexInv().empty())
    interface_impl.CountSkipMgAchievement();
}

void HudHandlers::ButtonReset_Click() {
  PlaceModule* puzzle = FindPuzzleHost();
  // Paid only when it is known to happen, as a skip is.
  if (!TakesPuzzleButton(puzzle) || !port_common.CheckEnergy("reset")) return;
  puzzle->Reset();
  ld.SoundSfx("reserved/aud_reset");
}

bool HudHandlers::TakesPuzzleButton(const PlaceModule* puzzle) const {
  return puzzle && !common_impl.IsLocked();
}

void HudHandlers::ButtonMap_Click() {
  const std::string tutorial = "tutorial_map1";
  // The map tutorial is marked done only in the main story, and only if it has an entry there.
  if (cmn.ActiveProgressType() == ProgressType::kStd && cmn.FindEntry(tutorial)) cmn.SetEventDone(tutorial);
  interface.MapShow();
  // A sub-room that is already closing is not told to close again.
  if (!subroom.IsClosingNow()) ld.CloseSubRoom();
}

void HudHandlers::PanelNotification_Click(const std::string& notification_type) {
  for (const auto& [type, screen] : kNotificationScreens) {
    // The screen is loaded only once its type matches; a type not in the table, or a screen that
    // cannot be loaded, leaves the player where they are.
    if (type != notification_type || !LoadMenuScreen(screen)) continue;
    // Sub-room and compound item are closed first, so neither stays open over the menu screen.
    if (common.IsInSubRoom()) ld.CloseSubRoom();
    interface.ComplexInvHide();
    common.GotoRoom(screen, {.need_fade = false, .dontsave = true});
  }
}

void HudHandlers::CheaterKeyPress(int key) {
  // References into the profile, so the keys below change the progress itself. The first press of
  // the next-story key wins the main story, a second press the bonus one.
  bool& story_won = profile_state.Of(ProgressType::kStd).common.gamewin;
  bool& bonus_won = profile_state.Of(ProgressType::kExt).common.gamewin;
  if (key == kKeyShowPointer) {
    const Vec2 pointer = engine.GetInput().Pointer();
    engine.log.Trace(fmt::format("Cursor: {:.0f}, {:.0f}", pointer.x, pointer.y));
  } else if (key == kKeyWinNextStory) {
    (story_won ? bonus_won : story_won) = true;
  } else if (key == kKeyWinBothStories) {
    story_won = bonus_won = true;
  } else if (key == kKeySecretGame) {
    if (auto* extras = modules.Find<ExtrasScreen>()) extras->PlaySg();
  }
}

std::string HudHandlers::GetInfoText() const {
  const bool is_replay = cmn.ActiveProgressType() == ProgressType::kScr;
  // In a replay the room comes from the profile's replay target instead of the current place.
  const std::string place = is_replay ? profile_state.MOD_MASTERSCR_GOTO_ROOM : common_impl.GetCurrentPlace();
  const auto* module = modules.Find<PlaceModule>(place);
  const std::string own_id = module ? module->GetInfoId() : "";
  // A place named "rm_x" whose puzzle name is "lock" gets "ifo_lock", unless its module gives an
  // id.
  return own_id.empty() ? "ifo_" + PuzzleNameAt(place) : own_id;
}

std::optional<std::string> HudHandlers::GetInfoLongText() const {
  const std::string place = common_impl.GetCurrentPlace();
  std::string name = PuzzleNameAt(place);
  if (cmn.ActiveProgressType() == ProgressType::kScr && name.ends_with(kReplaySuffix)) {
    // In a replay "lockscr" becomes "lock", so it shares the long text "ifo_lock_long" with the
    // story's puzzle.
    name.resize(name.size() - kReplaySuffix.size());
  }
  const auto* module = modules.Find<PlaceModule>(place);
  std::string id = module ? module->GetInfoLongId() : "";
  if (id.empty()) id = "ifo_" + name + "_long";
  // Unlike the short text, the long one is looked up first; an empty result means there is nothing
  // to show.
  return engine.strings.Has(id) ? std::optional(id) : std::nullopt;
}

void HudHandlers::ButtonInfo_Click() {
  interface.DialogShow(GetInfoText());
  common.button_click_sound();
}

void HudHandlers::ButtonInfoLong_Click() {
  // Without a long text no dialog opens, but the click is still heard.
  if (const auto text = GetInfoLongText()) interface.DialogShow(*text);
  common.button_click_sound();
}

void HudHandlers::ButtonInfoHint_Click() {
  if (profile_state.Allows(Aid::kHint)) {
    Invoke(ButtonInfoHintFunc);
  } else {
    interface.DialogShow("str_dialog_hnt_hardcore");
  }
}

PlaceModule* HudHandlers::FindPuzzleHost() const {
  // An open compound item lies over the room, so its module gets the buttons. The result may be
  // null, which TakesPuzzleButton checks.
  return interface.GetCurrentComplexInv().empty() ? room.CurrentModule() : ld.GetInventoryModule();
}

std::string HudHandlers::PuzzleNameAt(const std::string& place) const {
  // A game named by the info button takes precedence over the place's own name.
  const std::string shown_for = interface.ButtonInfoGetGame();
  return shown_for.empty() ? GetObjectName(place) : shown_for;
}

bool HudHandlers::LoadMenuScreen(const std::string& screen) {
  // A screen that is already loaded is not initialised a second time.
  if (modules.Find(screen)) return true;
  const std::string path = PlaceModulePath("menu", screen);
  // Gives null for an unregistered path and for a module that is no PlaceModule; both count as
  // failure.
  auto* module = modules.IsRegistered(path) ? dynamic_cast<PlaceModule*>(modules.Load(path)) : nullptr;
  if (!module) return false;
  // Attached to the hub before Init runs, so Init already finds the screen in its place.
  scene[screen].AttachTo(RoomManager::hub);
  module->Init();
  return true;
}

}  // namespace sb
