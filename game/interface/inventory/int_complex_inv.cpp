#include "game/interface/inventory/int_complex_inv.h"

#include <string_view>
#include <vector>

#include "game/core/step_names.h"
#include "game/hubs.h"
#include "game/interface/inventory/inventory_names.h"
#include "game/interface/part_names.h"
#include "game/places/inventory_module.h"

namespace sb {
namespace {

constexpr char kOpeningLock[] = "complex";
constexpr float SHOW_ANIM_TIME = 0.5;
constexpr Rect kCrop{-683, -384, 1366, 768};
// From the centre of the field: the bar's first slot, at the bottom edge.
constexpr Vec2 kFirstSlot{-264, 384};

constexpr char kNamePlate[] = "obj_int_complex_inv_impl_plate";
constexpr char kNameText[] = "txt_int_complex_inv_impl_name";

std::string ItemWord(const std::string& close_up) { return NamePart(close_up, 3); }

}  // namespace

void IntComplexInv::Show(const std::string& close_up) {
  if (state_ != State::kHidden) return;
  current_object_ = close_up;
  state_ = State::kShowing;
  ld.LockCustom(kOpeningLock, true);
  hold.Then(close_up, [this] { Open(); });
}

void IntComplexInv::StepDone() {
  if (state_ != State::kHidden && !current_object_.empty()) GetLook().ShowNamePlate(current_object_);
}

void IntComplexInv::Open() {
  BeginShow([this] {
    state_ = State::kShown;
    scene[current_object_].SetPos({}).SetInput(true);
  });
  Root().SetAlpha(0);
  scene[current_object_].SetPos({}).SetInput(false).AttachTo(Look::kName);
  GetLook().ShowAnim(kShowEvent);
}

void IntComplexInv::Hide() {
  if (state_ != State::kShown) return;
  BeginHide([this] {
    scene[current_object_].Detach();
    state_ = State::kHidden;
    current_object_.clear();
  });
  // Still "shown" meanwhile: taking the item's last part comes back here to close it.
  GetLook().HideAnim(kHideEvent);
  state_ = State::kHiding;
}

void IntComplexInvImpl::Init() {
  const auto close = [this] { Base<IntComplexInv>().Hide(); };
  scene["spr_int_complex_inv_impl_back"].On(Event::kPress, close);
  BindButton(kCloseUpCloseButton, {.press = close, .focus = {"spr_int_complex_inv_impl_close_focus"}});
  BindButton("obj_int_complex_inv_impl_exit", {.press = close,
                                               .focus = {"spr_int_complex_inv_impl_exit_focus"},
                                               .enter = [this] { engine.SetCursor(CURSOR_DOWN); }});
}

void IntComplexInvImpl::ShowAnim(const std::string& event_id) {
  const std::string close_up = Base<IntComplexInv>().GetCurrentName();
  if (!subroom.IsClosingNow()) ld.CloseSubRoom();
  ld.LockCustom(kOpeningLock, true);
  BaseRoot().SetInput(true).SetAlpha(0).AnimateTo(
      Prop::kAlpha, 1, SHOW_ANIM_TIME, Ease::kInOut, [this, close_up, event_id] {
        ld.LockCustom(kOpeningLock, false);
        Invoke(End(event_id));
        Announce(close_up, {PlaceEvent::kOpenBefore, "_open", PlaceEvent::kOpenAfter});
      });
  if (close_up.empty()) return;
  ShowNamePlate(close_up);

  const bool exempt = crop_exempt_.contains(close_up.substr(close_up.rfind('_') + 1));
  scene[close_up]
      .SetCropRect(exempt ? std::nullopt : std::optional(kCrop))
      .Animate(kScale, Tween(Vec2{0, 0}, Vec2{1, 1}, SHOW_ANIM_TIME, Ease::kLinear))
      .Animate(kPos, Tween(SlotPoint(close_up), Vec2{0, 0}, SHOW_ANIM_TIME, Ease::kLinear));
  Announce(close_up, {PlaceEvent::kPreOpenBefore, "_preopen", PlaceEvent::kPreOpenAfter});
}

void IntComplexInvImpl::HideAnim(const std::string& event_id) {
  const std::string close_up = Base<IntComplexInv>().GetCurrentName();
  TakeRemainingParts(close_up);
  // The last take has started the fade. Should the takes leave the item unfinished, it closes all the same.
  if (!Base<IntComplexInv>().IsOnScreen()) return;

  BaseRoot().SetAlpha(1).AnimateTo(Prop::kAlpha, 0, SHOW_ANIM_TIME, Ease::kInOut, [this, close_up, event_id] {
    Invoke(End(event_id));
    Announce(close_up, {PlaceEvent::kCloseBefore, "_close", PlaceEvent::kCloseAfter});
  });
  scene[close_up].SetScale(1).Animate(kScale, {{SHOW_ANIM_TIME, Ease::kLinear, 0, 0}});
  Announce(close_up, {PlaceEvent::kPreCloseBefore, "_preclose", PlaceEvent::kPreCloseAfter});
  if (const std::string mini_game = cmn.current_mg; cmn.IsEventUnderWay(WinStepOf(mini_game))) {
    cmn.MiniGameHide(mini_game);
  }
  scene[close_up].SetPos({}).Animate(kPos, {{SHOW_ANIM_TIME, Ease::kLinear, SlotPoint(close_up)}});
}

// Whether the close-up was opened from the bar or by a step; the bar's own fleeting label of the item gives
// way to the plaque.
void IntComplexInvImpl::ShowNamePlate(const std::string& close_up) {
  interface.PopupHide(NamePlateOf("inv_" + ItemWord(close_up)));
  const std::string name = NamePlateOf(ShownItemOf(close_up));
  const bool named = engine.strings.Has(name);
  scene[kNamePlate].SetVisible(named);
  if (named) scene[kNameText].SetText(name);
}

// A mended item shows whole until it is taken out, "get_<item>": it goes by the name of what it has become.
// One that gives several things stays itself.
std::string IntComplexInvImpl::ShownItemOf(const std::string& close_up) const {
  constexpr std::string_view kTake = "get_";
  const std::string item = "inv_" + ItemWord(close_up);
  std::vector<std::string> takes;
  for (const auto& [step, row] : common_impl.hint) {
    if (row.zz != close_up || ld.CheckRequirements(step)) continue;
    if (row.type != HintType::kGet) return item;
    takes.push_back(step);
  }
  if (takes.size() != 1 || !takes.front().starts_with(kTake)) return item;
  const std::string mended = "inv_" + takes.front().substr(kTake.size());
  return engine.strings.Has(NamePlateOf(mended)) ? mended : item;
}

// When nothing but taking is left to do in an item, closing it takes those parts for the player.
void IntComplexInvImpl::TakeRemainingParts(const std::string& close_up) {
  std::vector<std::string> takes;
  for (const auto& [step, row] : common_impl.hint) {
    if (row.zz != close_up || ld.CheckRequirements(step)) continue;
    if (row.type != HintType::kGet) return;
    takes.push_back(step);
  }
  for (const std::string& step : takes) {
    if (!ld.CheckRequirements(step)) RunItemAction(step);
  }
}

void IntComplexInvImpl::Announce(const std::string& close_up, const Stage& stage) {
  if (ItemWord(close_up).empty()) return;
  ld.ZRMeventRun(stage.before, close_up);
  RunItemAction(ItemWord(close_up) + stage.action);
  ld.ZRMeventRun(stage.after, close_up);
}

void IntComplexInvImpl::RunItemAction(const std::string& action) {
  InventoryModule* items = ld.GetInventoryModule();
  if (items && items->HasAction(action)) items->RunAction(action);
}

Vec2 IntComplexInvImpl::SlotPoint(const std::string& close_up) const {
  const Obj slot = scene[SlotOf("inv_" + ItemWord(close_up))];
  return {slot.Exists() ? kFirstSlot.x + slot.X() : 0, kFirstSlot.y};
}

}  // namespace sb
