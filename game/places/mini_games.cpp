/*
 * Switches the screen between normal play and a mini-game, and keeps the skip button's charge
 * between visits. Showing a game records its name in cmn.current_mg; hiding clears it, so a second
 * hide in a row does nothing. The charge is stored in the progress entry of the game's win step,
 * from which the next show reloads the button.
 */
#include "game/places/mini_games.h"

#include "game/core/names.h"
#include "game/core/step_names.h"
#include "game/hubs.h"

namespace sb {
namespace {

constexpr float kSlowSkipCasual = 3.333333f;
constexpr float kSlowSkip = 3.5f;

void ShowInventory(Interface& interface, bool shown) {
  interface.WidgetSetInput(InterfaceWidget_Inventory, shown);
  interface.WidgetSetVisible(InterfaceWidget_Inventory, shown, /*fade=*/true);
}

}  // namespace

bool MiniGames::MiniGameShow(const std::string& name, bool slow_skip) {
  if (cmn.ActiveProgressType() != ProgressType::kScr) interface_impl.StartMgAchievements(name);
  cmn.current_mg = name;
  ShowInventory(interface, false);
  MoveBackGate(name);

  // The start mark is set before the timer, because SetSkipTimer writes only to a progress entry
  // that exists.
  const bool is_first_start = !cmn.IsEventStart(WinStepOf(name));
  if (is_first_start) {
    cmn.SetEventStart(WinStepOf(name));
    SetSkipTimer(name, 1);
  }
  ld.SoundSfx(room.GetCurrent().starts_with("mg_") ? "reserved/aud_mgenter_sfx" : "reserved/aud_mmg_enter");

  // When the info button already names a game, the buttons are left as they are, and only the name
  // and the skip charge are renewed.
  if (interface.ButtonInfoGetGame().empty()) {
    interface.ButtonHintHide();
    interface.ButtonInfoShow(name);
    interface.ButtonResetShow();
    interface.ButtonSkipShow();
  }
  interface.ButtonInfoSetGame(name);
  const float slowdown = common.GetGameMode() == GameMode::kCasual ? kSlowSkipCasual : kSlowSkip;
  interface.ButtonSkipReload(GetSkipTimer(name), slow_skip ? slowdown : 1);
  return is_first_start;
}

bool MiniGames::MiniGameHide() { return MiniGameHide(GetObjectName(room.GetCurrent()), WinSound::kPlay); }

void MiniGames::GiveBackInventory() { ShowInventory(interface, true); }

bool MiniGames::MiniGameHide(std::string name,
                             WinSound sound) {  // NOLINT(performance-unnecessary-value-param)
  if (cmn.current_mg.empty()) return false;
  cmn.current_mg.clear();
  ShowInventory(interface, true);
  RestoreBackGate();
  // A game that is not under way still gets the bar and the gate back, but its stored charge stays
  // untouched.
  if (!cmn.IsEventUnderWay(WinStepOf(name))) return false;

  SetSkipTimer(name, interface.ButtonSkipGetTime());
  interface.ButtonInfoHide();
  interface.ButtonResetHide();
  interface.ButtonSkipHide();
  interface.ButtonHintShow();

  const bool in_close_up = common.IsInSubRoom() || !interface.GetCurrentComplexInv().empty();
  if (sound == WinSound::kPlay) ld.SoundSfx(in_close_up ? "reserved/aud_mmg_win" : "reserved/aud_mg_win");
  if (!in_close_up && IsStory(cmn.ActiveProgressType())) interface_impl.SaveAchievementsTimers("mg_" + name);
  return true;
}

void MiniGames::UpdateInfoText() { interface.ButtonInfoUpdate(); }

void MiniGames::MoveBackGate(const std::string& name) {
  RestoreBackGate();  // Two shows in a row must not push it down twice.
  // The smart hint connections name the location first; the room of the win step's hint row serves
  // only when they give none.
  std::string location = ld.smart_hint_connections.OwnerOf("mg_" + name);
  if (const HintEntry* row = common_impl.FindHint(WinStepOf(name)); row && location.empty())
    location = row->room;
  const Obj gate = scene["grm_" + name + "_" + GetObjectName(location)];
  if (!gate.Exists()) return;
  moved_gate_ = MovedGate{gate.Name(), gate.Number(Prop::kInputRectY)};
  // The shift starts from the recorded value: Y 10 with height 40 becomes 30, and restoring sets
  // 10 again.
  gate.Set(Prop::kInputRectY, moved_gate_->input_y + gate.Number(Prop::kInputRectH) / 2);
}

void MiniGames::RestoreBackGate() {
  // While the gate's object is absent the record is kept, so that a later call can still undo the
  // shift.
  if (!moved_gate_ || !scene[moved_gate_->name].Exists()) return;
  scene[moved_gate_->name].Set(Prop::kInputRectY, moved_gate_->input_y);
  moved_gate_.reset();
}

float MiniGames::GetSkipTimer(const std::string& name) const {
  const ProgressEntry* win = cmn.FindEntry(WinStepOf(name));
  return win ? win->skiptimer.value_or(0) : 0;
}

void MiniGames::SetSkipTimer(const std::string& name, float fraction) {
  if (ProgressEntry* win = cmn.FindEntry(WinStepOf(name))) win->skiptimer = fraction;
}

}  // namespace sb
