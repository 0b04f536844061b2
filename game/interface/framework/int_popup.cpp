#include "game/interface/framework/int_popup.h"

#include "game/hubs.h"
#include "game/toolkit/scene_helpers.h"

namespace sb {
namespace {

constexpr float SHOW_ANIM_TIME = 0.2f;
constexpr float HIDE_ANIM_TIME = 0.2f;

constexpr char kText[] = "txt_int_popup";
constexpr char kShowTimer[] = "tmr_int_popup_show";
constexpr Vec2 kAboveInventory{512, 645};
constexpr float kCursorWidth = 32;

bool NamesGateOrItem(const std::string& text_id) {
  return text_id.find("inv_") != std::string::npos || text_id.find("pop_") != std::string::npos;
}

}  // namespace

void IntPopupImpl::GrowAnim(Vec2 start, Vec2 end, const std::string& event_id) {
  BaseRoot()
      .Animate(Prop::kAlpha, Tween(0, 1, SHOW_ANIM_TIME, Ease::kIn), End(event_id))
      .Animate(kPos, Tween(start, end, SHOW_ANIM_TIME, Ease::kIn))
      .Animate(kScale, Tween(Vec2{0, 0}, Vec2{1, 1}, SHOW_ANIM_TIME, Ease::kIn));
}

void IntPopupImpl::HideAnim(const std::string& event_id) {
  BaseRoot()
      .Animate(Prop::kAlpha, Tween(1, 0, HIDE_ANIM_TIME, Ease::kOut), End(event_id))
      .Animate(kScale, Tween(Vec2{1, 1}, Vec2{0, 0}, HIDE_ANIM_TIME, Ease::kOut));
}

void IntPopup::Init(float layer) {
  Mount(layer, {.follows_display = false});
  // The delay has to run while the root is inactive.
  scene[kShowTimer].AttachTo(InterfaceWidget_Top_Name);
}

void IntPopup::Show(const std::string& text_id, const PopupParams& params, std::optional<Vec2> from) {
  text_id_ = text_id;
  scene[kShowTimer].StartTimer(SHOW_TIME, [this, text_id, params, from] { Appear(text_id, params, from); });
}

void IntPopup::Hide() {
  scene[kShowTimer].SetPlaying(false);
  if (!std::exchange(ishide_, true)) PairedWidget::Hide();
}

void IntPopup::Hide(const std::string& text_id) {
  if (text_id == text_id_) Hide();
}

Vec2 IntPopup::RestingPoint(Vec2 start, Vec2 size, float margin) {
  const Vec2 half = size / 2;
  const Vec2 reach = half + IntPopupImpl::OFFSET_POS;
  const float left = -margin;
  const float right = kFieldSize.x + margin;

  if (start.y < size.y) {  // No room above, so it goes below and beside the pointer.
    const bool near_left = start.x < left + size.x;
    return {near_left ? start.x + reach.x + kCursorWidth : start.x - reach.x, start.y + reach.y};
  }
  Vec2 end{start.x, start.y - reach.y};
  if (start.x < left + half.x) end.x = left + reach.x;
  if (start.x > right - half.x) end.x = right - reach.x;
  return end;
}

void IntPopup::Appear(const std::string& text_id, const PopupParams& params, std::optional<Vec2> from) {
  ishide_ = false;
  const Obj text = scene[kText];
  text.SetText(text_id);
  for (int i = 0; i < kTextParamCount; ++i) text.SetParam(i, params[i]);

  Vec2 start = from.value_or(engine.GetInput().Pointer());
  if (NamesGateOrItem(text_id)) {
    // Above the inventory bar.
    start = kAboveInventory;
    // Each name has its time from when it shows.
    port.ShowPopUp(text_id);
  }
  const Vec2 size = text.DrawSize() + IntPopupImpl::GRID_BORDER;
  interface.FrameGridSet(kName, {.grid = size, .corner = IntPopupImpl::GRID_CORNER});
  // Not `BeginShow`: a tooltip never takes input.
  SetRunning(Root(), true);
  // A short text gets a wider frame than it asked for, and that is what must stay on screen.
  const Vec2 framed{scene["grd_int_popup"].InputRect().value_or(Rect{}).w, size.y};
  GetLook().GrowAnim(start, RestingPoint(start, framed, WideMargin()), kShowEvent);
}

}  // namespace sb
