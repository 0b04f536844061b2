#include "game/devtools/cheater/hot_keys.h"

#include <fmt/format.h>

#include "game/devtools/cheater/cheater.h"
#include "game/hubs.h"
#include "game/places/inventory_module.h"
#include "game/services/tutorial_answers.h"

namespace sb {
namespace {

namespace key {
constexpr int kQ = 81, kTilde = 192, kB = 66, kS = 83, kW = 87;
constexpr int kAlt = 18, kSpace = 32, kM = 77, kI = 73, kPageUp = 33, kPageDown = 34, kDelete = 46;
constexpr int kNumLock = 144, kEnd = 35, kHome = 36, kScrollLock = 145, kInsert = 0, kC = 67, kShift = 16;
constexpr int kZ = 90, kX = 88, kNum9 = 105, kNum3 = 99, kNum8 = 104, kNum2 = 98, kNum4 = 100, kNum6 = 102;
constexpr int kPause = 19, kF12 = 123, kNumPlus = 107, kPlus = 187, kNumMinus = 109, kMinus = 189;
constexpr int kDigitZero = 48;
}  // namespace key

constexpr float kSkipGuardSeconds = 1.5f;
constexpr float kSlowMotionSpeed = 0.2f;
constexpr float kTrackTurn = 0.01f;
constexpr float kShiftFactor = 10;
constexpr char kConsoleList[] = "cheater_execute_list";

}  // namespace

void HotKeys::Init(std::vector<std::string> track_objs) {
  track_objs_ = std::move(track_objs);
  track_factor_ = 1;
}

void HotKeys::HotKey(int code) {
  if (!keycodes_logging_off_) engine.log.Trace("CheaterKeyPress " + std::to_string(code));
  if (!panel_.review.IsOn()) {
    if (!EveryonesKey(code)) return;
    if (panel_.HasDesignerKeys()) DesignersKey(code);
  }
  ReviewKey(code);
}

bool HotKeys::EveryonesKey(int code) {
  const bool console_shown = scene[kConsoleList].Visible();
  switch (code) {
    case key::kQ:
      if (!common.is_inmenunow) panel_.runner.NextStep();
      return false;
    case key::kTilde:
      panel_.sound_helper.SmartScreenShot();
      return false;
    case key::kB:
      if (console_shown || common.is_inmenunow) return false;
      panel_.grids.BotTryStartStop();
      if (panel_.IsSoundCheater()) panel_.runner.NextStep();
      return false;
    case key::kS:
      SkipKey();
      return false;
    case key::kW:
      if (engine.config.IsEditorBuild() && room.GetCurrent() == "rm_intro") {
        interface.DialogVideoHide();
        cmn.GotoRoom("rm_menu", {.need_fade = false});
      }
      return false;
    default:
      return true;
  }
}

void HotKeys::SkipKey() {
  if (skip_video_now_) return;
  skip_video_now_ = true;
  ld.StartTimer(kSkipGuardSeconds, [this] { skip_video_now_ = false; });
  const std::string first = "opn_entrypoint";
  if (panel_.IsLdCheater() && panel_.runner.Entry(first) && !ld.CheckRequirements({first})) {
    cmn.SetEventDone(first);
    cmn.CallEventHandler(first);
    if (auto* chapter = modules.Find<TutorialHost>(ChapterOf(profile_state.currentprogress)))
      chapter->TutorialDisable();
  }
  panel_.buttons.SkipVideo();
}

void HotKeys::DesignersKey(int code) {
  if (code == key::kAlt) {
    ld_cheater_alt_ = !ld_cheater_alt_;
  } else if (ld_cheater_alt_) {
    panel_.functions.Run(code - key::kDigitZero);
    ld_cheater_alt_ = false;
  }
  const bool console_shown = scene[kConsoleList].Visible();
  const bool in_chapter = !game.progress_names.empty();
  switch (code) {
    case key::kSpace:
      return MiniGameSkip();
    case key::kM:
      if (!common.is_inmenunow && !console_shown) panel_.grids.SetFastTravelGrid();
      return;
    case key::kI:
      if (!common.is_inmenunow && !console_shown) panel_.inventory_grid.Toggle();
      return;
    case key::kPageUp:
      if (in_chapter) panel_.runner.Undo();
      return;
    case key::kPageDown:
      if (in_chapter) panel_.runner.NextStep();
      return;
    case key::kDelete:
      if (in_chapter) panel_.runner.Here();
      return;
    case key::kNumLock:
      return SlowMotion();
    case key::kEnd:
      return common.LevelSwitch("level");
    case key::kHome:
      return common.LevelSwitch("levelext");
    case key::kScrollLock:
      return ToggleInterface();
    case key::kInsert:
      panel_.InsertFastExecuter = !panel_.InsertFastExecuter;
      return;
    case key::kC:
      keycodes_logging_off_ = !keycodes_logging_off_;
      engine.log.Trace(keycodes_logging_off_ ? "keycodes_logging_off" : "keycodes_logging_on");
      return;
    case key::kShift:
      track_shift_on_ = !track_shift_on_;
      engine.log.Trace(track_shift_on_ ? "track_shift_on" : "track_shift_off");
      return;
    case key::kZ:
      return TrackSelect(false);
    case key::kX:
      if (engine.config.IsEditorBuild()) TrackSelect(true);
      return;
    case key::kNum9:
      return TrackChange(Prop::kAng, -kTrackTurn);
    case key::kNum3:
      return TrackChange(Prop::kAng, kTrackTurn);
    case key::kNum8:
      return TrackChange(Prop::kPosY, -track_factor_);
    case key::kNum2:
      return TrackChange(Prop::kPosY, track_factor_);
    case key::kNum4:
      return TrackChange(Prop::kPosX, -track_factor_);
    case key::kNum6:
      return TrackChange(Prop::kPosX, track_factor_);
    default:
      return;
  }
}

void HotKeys::ReviewKey(int code) {
  if (code == key::kPause || code == key::kF12) panel_.review.Toggle();
  if (code == key::kNumPlus || code == key::kPlus) panel_.review.ReviewMarkUp();
  if (code == key::kNumMinus || code == key::kMinus) panel_.review.ReviewMarkDown();
}

void HotKeys::MiniGameSkip() {
  if (cmn.current_mg.empty()) return;
  if (!interface.GetCurrentComplexInv().empty()) {
    if (auto* inventory = ld.GetInventoryModule()) inventory->Skip();
    return;
  }
  if (PlaceModule* place = room.CurrentModule()) {
    place->Skip();
    engine.log.Trace("cheater: PROBEL MG SKIP - public.Skip()");
  }
}

void HotKeys::SlowMotion() {
  slow_motion = !slow_motion;
  if (slow_motion) {
    engine.SetSpeed(kSlowMotionSpeed);
    ld.LogTrace("SlowMotion speed >> ", kSlowMotionSpeed, engine.Speed());
  } else {
    engine.SetSpeed(1);
    ld.LogTrace("SlowMotion disabled", engine.Speed());
  }
}

void HotKeys::ToggleInterface() {
  ld.LogTrace(interface_hidden_ ? 0 : 1);
  interface_hidden_ = !interface_hidden_;
  interface.InterfaceSetVisible(!interface_hidden_, /*fade=*/true);
  scene["int_pause"].SetVisible(!interface_hidden_);
}

void HotKeys::TrackSelect(bool editor_log) {
  if (track_objs_.empty()) return;
  if (!editor_log) {
    track_select_ = track_select_ ? (*track_select_ + 1) % track_objs_.size() : 0;
    track_started_ = true;
  }
  if (!track_select_) return;
  const Obj selected = scene[track_objs_[*track_select_]];
  if (!selected.Exists()) {
    if (!editor_log) engine.log.Trace("Error: no such object <" + selected.Name() + "> press Z again");
    return;
  }
  ld.LogTrace(editor_log ? "||" : ">>", selected.Name() + " @ " + selected.Parent(),
              fmt::format(" pos_x = {:.2f}", selected.X()), fmt::format("pos_y = {:.2f}", selected.Y()),
              fmt::format("ang = {:.2f}", selected.Angle()));
}

void HotKeys::TrackChange(Prop prop, float step) {
  if (!track_started_ || !track_select_) return;
  const Obj selected = scene[track_objs_[*track_select_]];
  if (!selected.Exists()) return;
  selected.Set(prop, selected.Number(prop) + step * (track_shift_on_ ? kShiftFactor : 1));
}

}  // namespace sb
