/*
 * Drives the replay panel: fades for the body and the slot, popup and drag effects for the carried
 * item, and a stopwatch for the run. The fades of body and slot switch input off at the start, and
 * on again only after fading in. The watch runs from StartTimer until GetTime stops it, which both
 * closing the panel and winning do. ShowWinPanel settles the run: it compares the time with the
 * saved best, shows both and resets the hunt's steps.
 */
#include "game/extras/int_panelscr.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "game/extras/run_time.h"
#include "game/hubs.h"
#include "game/script/carried_piece.h"

namespace sb {
namespace {

constexpr char kBody[] = "int_panelscr_root";
constexpr char kSlot[] = "spr_panelscr_slot";
constexpr char kSlotBack[] = "spr_panelscr_slot_back";
constexpr char kWinPanel[] = "obj_panelscr_winpanel";
constexpr char kWinPicture[] = "spr_panelscr_winpanel";
constexpr char kWinText[] = "txt_panelscr_winpanel";
constexpr float kWinFade = 0.5f;
constexpr float kWinPictureScale = 1.2f;
constexpr float kLongestTime = 6000;
constexpr char kStartRoom[] = "rm_entrypointscr";
// The steps of the older hunt that a won run forgets.
constexpr std::array kHuntSteps = {"opn_masterscr",        "opn_entrypointscr", "opn_xmasstatuescr",
                                   "win_xmasstatuescr",    "use_scapulascr",    "opn_entertainmentscr",
                                   "win_entertainmentscr", "use_keyscr",        "opn_holidayscr",
                                   "win_holidayscr"};

// Starts from a fixed alpha and not from the current one: fading in begins at 0 and fading out at
// 1.
Keys FadeKeys(bool in) {
  return {{0, Ease::kOut, in ? 0. : 1.}, {IntPanelscr::SHOW_TIME, Ease::kOut, in ? 1. : 0.}};
}

}  // namespace

void IntPanelscr::Init(float layer) {
  Hang(layer);
  FreezeOnLevelPause();
  watch_.Create(Name());
}

void IntPanelscr::Enabled(bool flag) { scene[kBody].SetVisible(flag).SetInput(flag).SetAlpha(flag ? 1 : 0); }

void IntPanelscr::MouseDownClose() {
  // Called for its effect: it stops the watch before the timers are saved, and the time it answers
  // is not used.
  GetTime();
  common.SaveInterfaceTimers();
  common_impl.ReturnToExtras();
}

void IntPanelscr::ButtonMouseEnter(const std::string& object) {
  ld.ShCur(CURSOR_HAND);
  const Obj hover = scene[object];
  // The duration shrinks with the distance left, which keeps the pace even: from alpha 0.4 the
  // remaining 0.6 takes 0.18 s.
  hover.AnimateTo(Prop::kAlpha, 1, MOUSE_OVER_ANIM_TIME * (1 - hover.Alpha()));
}

void IntPanelscr::ButtonMouseLeave(const std::string& object) {
  ld.ShCur(CURSOR_DEFAULT);
  const Obj hover = scene[object];
  hover.AnimateTo(Prop::kAlpha, 0, MOUSE_OVER_ANIM_TIME * hover.Alpha());
}

void IntPanelscr::ShowAnim(const std::string& /*event_id*/) {
  // A call during a running fade in is dropped. The flag falls when the fade ends, and a later
  // call fades in anew from 0.
  if (std::exchange(is_showing_, true)) return;
  scene[kBody].SetVisible(true).SetInput(false).Animate(Prop::kAlpha, FadeKeys(true), [this] {
    is_showing_ = false;
    scene[kBody].SetInput(true);
  });
}

void IntPanelscr::HideAnim(const std::string& /*event_id*/) {
  if (std::exchange(is_hiding_, true)) return;
  scene[kBody].SetActive(true).SetVisible(true).SetInput(false).Animate(Prop::kAlpha, FadeKeys(false),
                                                                        [this] {
                                                                          is_hiding_ = false;
                                                                          scene[kBody].SetVisible(false);
                                                                        });
}

void IntPanelscr::EnabledSlot(bool flag) { scene[kSlot].SetVisible(flag).SetInput(flag); }

void IntPanelscr::FadeSlot(bool in) {
  const Obj slot = scene[kSlot];
  slot.SetActive(true).SetVisible(true).SetInput(false).Animate(Prop::kAlpha, FadeKeys(in), [slot, in] {
    if (in) {
      slot.SetInput(true);
    } else {
      // The slot ends up inactive as well as hidden, which is why each fade activates it again
      // first.
      slot.SetActive(false).SetVisible(false);
    }
  });
}

void IntPanelscr::ShowSlot() { FadeSlot(true); }
void IntPanelscr::HideSlot() { FadeSlot(false); }

void IntPanelscr::PopupShow(const std::string& text_id) {
  interface.PopupShow(text_id);
  // Remembered for PopupHide, which gets no name. The third part of the text id names the item, so
  // "txt_popup_lamp" gives "inv_lamp".
  popup_item_ = "inv_" + NamePart(text_id, 3);
  if (const Obj item = scene[popup_item_]; item.Exists()) {
    item.AnimateTo(Prop::kScaleX, ITEM_SCALE_FOCUS, SHOW_ANIM_TIME)
        .AnimateTo(Prop::kScaleY, ITEM_SCALE_FOCUS, SHOW_ANIM_TIME);
  }
  ld.ShCur(CURSOR_GET);
}

void IntPanelscr::PopupHide() {
  interface.PopupHide();
  if (const Obj item = scene[popup_item_]; item.Exists()) {
    item.AnimateTo(Prop::kScaleX, ITEM_SCALE, SHOW_ANIM_TIME)
        .AnimateTo(Prop::kScaleY, ITEM_SCALE, SHOW_ANIM_TIME);
  }
  ld.ShCur(CURSOR_DEFAULT);
}

void IntPanelscr::ItemStartDrag(const std::string& item) {
  scene[item].SetScale(ITEM_SCALE_FLY);
  scene[kSlotBack].Animate(Prop::kAlpha, Tween(1, 0, SHOW_ANIM_TIME, Ease::kLinear));
  ld.ShCur(CURSOR_NULL);
  ld.SoundSfx(kLiftSound);
}

// Ends what ItemStartDrag began: the item goes back from ITEM_SCALE_FLY to its resting scale, and
// the slot's back fades in again.
void IntPanelscr::UseItem(const std::string& item) {
  ld.ShCur(CURSOR_DEFAULT);
  ld.UseItem(item);
  scene[item].SetScale(ITEM_SCALE);
  scene[kSlotBack].Animate(Prop::kAlpha, Tween(0, 1, SHOW_ANIM_TIME, Ease::kLinear));
}

void IntPanelscr::StartTimer(float seconds) { watch_.Start(seconds); }

float IntPanelscr::GetTime() { return watch_.Stop(); }

std::string IntPanelscr::format_time(float seconds) {
  // 6000 s is 100 minutes, the first time that would need three digits for its minutes.
  return seconds >= kLongestTime ? "99:59" : FormatRunTime(seconds);
}

void IntPanelscr::ShowWinPanel() {
  // Stays locked until the win panel has faded in; the callback of that fade unlocks.
  common_impl.Lock(true);
  ShowAnim(kShowEvent);
  scene[kWinPanel].SetActive(true).SetVisible(true).SetInput(true).SetAlpha(0).AnimateTo(
      Prop::kAlpha, 1, kWinFade, Ease::kLinear, [this] { common_impl.Lock(false); });
  scene[kWinPicture].Animate(
      kScale, {{0, Ease::kLinear, kWinPictureScale, kWinPictureScale}, {kWinFade, Ease::kLinear, 1, 1}});

  Progress& replays = profile_state.Of(ProgressType::kScr);
  const float time = GetTime();
  replays.common.time = time;
  const SavedValue& saved = replays.common.extra["besttime"];
  // A saved best counts only if it is a number, not negative and no worse than this run. With 90
  // saved, a run of 120 keeps 90; with 150 saved, or nothing, 120 becomes the best.
  const bool has_best =
      saved.GetKind() == SavedValue::Kind::kNumber && saved.Number() >= 0 && saved.Number() <= time;
  const float best = has_best ? static_cast<float>(saved.Number()) : time;
  replays.common.extra.Set("besttime", best);
  ld.LogTrace(fmt::format(" int_panelscr.ShowWinPanel() -> current time: {} best time:{}", time, best));
  scene[kWinText].SetParam(0, format_time(time)).SetParam(1, format_time(best));
  // Cleared once the text is set, so the finished run's time does not stay in the record.
  replays.common.time = 0;

  interface.TaskPanelHide();
  interface.ItemPanelHide();
  interface.WidgetSetInput(InterfaceWidget_BtnHint, false);
  interface.WidgetSetVisible(InterfaceWidget_BtnHint, false, true);
  for (const char* step : kHuntSteps) replays.steps[step] = {};
  replays.common.extra.Set("cur_room", kStartRoom);
}

void IntPanelscr::HideWinPanel() {
  // Leaving goes through the room's own action; nothing happens if that room is not found.
  if (Module* room = modules.Find("rm_masterscr")) room->RunAction("go_back");
}

}  // namespace sb
