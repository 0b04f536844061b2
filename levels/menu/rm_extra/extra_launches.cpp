/*
 * Starts the replays, the secret game, the expedition and the bonus chapter from the hub, and
 * shows the time window after a won secret-game run. Each launcher first reads the wins in the
 * progress records and, while its lock holds, leaves through Ask with a row of the common dialog.
 * Past the lock it prepares the record where one is needed and switches level. RegisterLaunchRows
 * adds the rows for the locks, and the answer to "finishsgm" leads back into PlaySg. ShowTime and
 * HideTime keep the interface locked while the window fades.
 */
#include "engine/platform/phone_bridge.h"
#include "game/extras/best_time.h"
#include "game/extras/replay_lists.h"
#include "game/extras/replay_returns.h"
#include "game/extras/run_time.h"
#include "game/hubs.h"
#include "game/interface/windows/message_box.h"
#include "game/interface/windows/play_choice_dialog.h"
#include "game/interface/windows/system_windows.h"
#include "levels/menu/rm_extra/extra.h"

namespace sb {
namespace {

constexpr char kReplayLevel[] = "levelscr";
constexpr char kSecretGameLevel[] = "levelsgm";
constexpr char kExpeditionLevel[] = "levelexp";
constexpr char kTimeWindow[] = "obj_extra_time";
constexpr char kTabParking[] = "hub_extra";
constexpr char kClick[] = "reserved/aud_click_menu";
constexpr float kTimeFade = 0.5f;
// Heights of the new time in the window: -6 when it is shown alone, -59 when another time is shown
// with it.
constexpr float kNewTimeAlone = -6;
constexpr float kNewTimeWithBest = -59;

}  // namespace

bool Extra::RepliesUnlocked() const {
  return profile_state.Of(ProgressType::kStd).common.gamewin &&
         profile_state.Of(ProgressType::kExt).common.gamewin;
}

void Extra::LaunchReplay(const std::string& kind, const std::string& module) {
  engine.SetCursor(CURSOR_DEFAULT);
  if (!RepliesUnlocked()) return Ask("unlockextra");
  // A replay whose win was saved, but not the way back that forgets it, would open already won.
  ReplayReturns::ForgetWin(profile_state.Of(ProgressType::kScr), module);
  profile_state.MOD_MASTERSCR_GOTO_ROOM = module;
  if (port.inDevices()) {
    engine.platform.bridge.SendAnalytics("PlayBG", {{"paidgame_type", kind}, {"paidgame_id", module}});
  }
  common.LevelSwitch(kReplayLevel, module);
}

// The number of the tab's current picture picks the module from the matching list. operator[] adds
// a tab that is not in the map yet with the number 0.
void Extra::PlayMg() { LaunchReplay("mg", ReplayEntry(kReplayMiniGames, current_["mg"])); }
void Extra::PlayHo() { LaunchReplay("ho", ReplayEntry(kReplayScenes, current_["ho"])); }

// A won run asks first, a started run that can resume goes on from its current room, and the rest
// begin a new run before the switch. Begin has to come before CurrentRoom, which reads the room
// from the same record.
void Extra::PlaySg() {
  if (!RepliesUnlocked()) return Ask("unlockextra");
  Progress& sgm = profile_state.Of(ProgressType::kSgm);
  if (sgm.common.gamewin) return Ask("finishsgm");
  // A started run that lost its place begins anew.
  if (!sgm.common.gamestart || !SecretGameRun::CanResume(sgm)) SecretGameRun::Begin(sgm);
  common.LevelSwitch(kSecretGameLevel, SecretGameRun::CurrentRoom(sgm));
}

void Extra::PlayExp() {
  engine.SetCursor(CURSOR_DEFAULT);
  if (!RepliesUnlocked()) return Ask("unlockextra");
  common.LevelSwitch(kExpeditionLevel);
}

void Extra::PlayExtra(ProgressType type) {
  ld.SoundSfx(kClick);
  engine.SetCursor(CURSOR_DEFAULT);
  // The bonus chapter is gated by the standard story, and every other type by the bonus chapter:
  // kScr without a won kExt answers "unlockscr".
  const ProgressType gate = type == ProgressType::kExt ? ProgressType::kStd : ProgressType::kExt;
  if (!profile_state.Of(gate).common.gamewin)
    return Ask(type == ProgressType::kExt ? "unlockbonus" : "unlockscr");
  // A replay needs a place to replay, which only the replay lists give.
  if (type != ProgressType::kExt) return;
  ProgressCommon& chapter = profile_state.Of(type).common;
  // Won and not started again means there is a choice to make, so the dialog takes over. A won
  // chapter that is already being replayed has gamestart set and simply goes on.
  if (chapter.gamewin && !chapter.gamestart) {
    engine.platform.bridge.SendAnalytics("PlayPG", {{"paidgame_type", "bg"}, {"paidgame_id", "_"}});
    return Ask(PlayChoiceDialog::ReplayRow(ProgressType::kExt));
  }
  // Set only after the returns above, so a press that ends in a dialog leaves the current progress
  // as it was.
  profile_state.currentprogress = type;
  if (!chapter.gamestart) {
    chapter.gamestart = true;
    engine.platform.bridge.SendAnalytics("StartBG", {});
  }
  engine.platform.bridge.SendAnalytics("PlayPG", {{"paidgame_type", "bg"}, {"paidgame_id", "_"}});
  // The level comes from the fixed table, never from the record.
  common.LevelSwitch(ChapterOf(type));
}

void Extra::ShowPendingBestTime() {
  const std::optional<SecretGameTimes> times = SettleSecretGameTime(profile_state, engine.log);
  if (!times) return;
  // The first won run has no earlier best to set against: its time stands alone, in the window's own place
  // for it. A later run is shown beside the best as it stood before this run.
  if (!times->earlier_best) return ShowTime({.new_time = times->run}, true);
  ShowTime({.old_time = *times->earlier_best, .new_time = times->run}, false);
}

// Showing the times also closes the run: with gamewin and gamestart cleared and the room set back
// to the start, the next PlaySg begins a new run instead of asking "finishsgm".
void Extra::ShowTime(const Times& times, bool single) {
  Progress& sgm = profile_state.Of(ProgressType::kSgm);
  sgm.common.gamewin = false;
  sgm.common.gamestart = false;
  sgm.common.extra.Set("cur_room", SecretGameRun::kStartRoom);
  sgm.common.currentroom = SecretGameRun::kStartRoom;
  sgm.common.currentmaproom = SecretGameRun::kStartRoom;

  for (const auto& [key, value] :
       {std::pair{"old_time", times.old_time}, std::pair{"new_time", times.new_time},
        std::pair{"cur_time", times.cur_time}}) {
    const Obj text = scene[std::string("txt_extra_") + key];
    // A time without a value hides its text. After a first won run only new_time has one, so the
    // other two texts disappear.
    text.SetVisible(value.has_value());
    if (value) text.SetParam(0, FormatRunTime(*value));
  }
  scene["txt_extra_new_time"].SetY(single ? kNewTimeAlone : kNewTimeWithBest);

  // The lock is released only in the callback at the end of the fade, and the window takes input
  // from that moment too, so it cannot be closed half shown.
  common_impl.Lock(true);
  scene[kTimeWindow].AttachTo(kName).SetInput(false).SetVisible(true).SetAlpha(0).AnimateTo(
      Prop::kAlpha, 1, kTimeFade, Ease::kLinear, [this] {
        scene[kTimeWindow].SetInput(true);
        common_impl.Lock(false);
      });
}

void Extra::HideTime() {
  common_impl.Lock(true);
  ld.SoundSfx(kClick);
  // The window is hidden and moved out of the room only once it has faded; doing so earlier would
  // cut the fade short.
  scene[kTimeWindow].SetInput(false).AnimateTo(Prop::kAlpha, 0, kTimeFade, Ease::kLinear, [this] {
    scene[kTimeWindow].SetVisible(false).AttachTo(kTabParking);
    common_impl.Lock(false);
  });
}

void Extra::RegisterLaunchRows() {
  auto* windows = dynamic_cast<SystemWindows*>(modules.Find<SystemDialogs>());
  if (!windows) return;
  MessageBoxDialog& box = windows->Get<MessageBoxDialog>();
  box.AddRow("unlockextra", MessageBoxDialog::Notice());
  box.AddRow("unlockbonus", MessageBoxDialog::Notice());
  box.AddRow("unlockscr", MessageBoxDialog::Notice());
  // Confirming resets the record and calls PlaySg again, so the lock and the state of the run are
  // checked anew.
  box.AddRow("finishsgm", MessageBoxDialog::Question([this] {
               SecretGameRun::Reset(profile_state.Of(ProgressType::kSgm));
               PlaySg();
             }));
}

}  // namespace sb
