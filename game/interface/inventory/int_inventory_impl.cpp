/*
 * Moves the inventory bar and its items on screen, and reports back to the bar through the event
 * id that came with the request. Opening and closing both end in Slide, which plays the tab's
 * clip, moves the row and announces the new state, while the Force pair sets the same end states
 * without motion. Drags and drops go back to the bar's own standard flights, and the set
 * fly_items, shared with the bar, marks a holder that is still flying home.
 */
#include "game/interface/inventory/int_inventory_impl.h"

#include <algorithm>

#include "game/hubs.h"
#include "game/interface/inventory/int_inventory.h"
#include "game/interface/part_names.h"
#include "game/toolkit/scene_helpers.h"

namespace sb {
namespace {

constexpr char kTab[] = "anm_int_inventory";
constexpr char kSparkle[] = "obj_int_inventory_fairy";
constexpr char kOpeningClip[] = "func_up";
constexpr char kClosingClip[] = "func_down";
constexpr char kSparkleClip[] = "DoAnim";

constexpr float ANIM_FRAMES = 9;
constexpr float SHOW_POS_Y = -55;
constexpr float HIDE_POS_Y = 55;
constexpr float kSlideTime = 0.15;
constexpr Rect kOpenTabRect{-700, -120, 1400, 250};
constexpr Rect kClosedTabRect{-700, 70, 1400, 250};

}  // namespace

void IntInventoryImpl::Init() {
  for (const Side side : {Side::kLeft, Side::kRight}) {
    BindButton(ArrowZone(side), {.press = [this, side] { Base<IntInventory>().ArrowClick(side); },
                                 .focus = {ArrowPicture(side, "focus")}});
    ArrowSetVisible(side, false);
  }
  for (const char* handle : {kInventoryHandle, kTab}) {
    scene[handle].On(Event::kPress, [this] { Base<IntInventory>().Show(true); });
  }
  // Slide sends this message as it starts, so the area of the tab that takes presses changes at
  // once and not when the clip is over.
  Listen<Event_Inventory_Lock_Change>([this](const Event_Inventory_Lock_Change& message) {
    scene[kTab].SetInputRect(message.changeto ? kClosedTabRect : kOpenTabRect);
  });
  // Puts the tab and the row into the closed pose, so that the first ShowAnim finds the opening
  // clip at frame 0.
  ForceHide();
}

// At rest the tab waits on the first frame of the clip that it will play next.
void IntInventoryImpl::ForceShow() {
  scene[kTab].PoseClip(kClosingClip, 0);
  // A slide still under way has to be stopped first, or it would go on moving the row away from
  // the position set here.
  scene[kInventoryRow].StopAnimation(Prop::kPosY).SetY(SHOW_POS_Y);
}

void IntInventoryImpl::ForceHide() {
  scene[kTab].PoseClip(kOpeningClip, 0);
  scene[kInventoryRow].StopAnimation(Prop::kPosY).SetY(HIDE_POS_Y);
}

void IntInventoryImpl::ShowAnim(const std::string& event_id) {
  const Obj tab = scene[kTab];
  const bool was_closing = tab.Get(Prop::kAnimFunc) != Value(kOpeningClip);
  // A bar that is open already is asked to slide in by the hint; its handle must not dip then.
  const bool is_up = scene[kInventoryRow].Y() == SHOW_POS_Y;
  // A closing clip cut short is turned round at the matching frame: stopped at frame 3, the
  // opening starts at 9 - 3 = 6. Slide raises a negative result to 0.
  const float mirrored_frame = was_closing ? ANIM_FRAMES - tab.Number(Prop::kFrame) : 0;
  Slide(false, is_up ? ANIM_FRAMES : mirrored_frame, event_id);
}

void IntInventoryImpl::HideAnim(const std::string& event_id) { Slide(true, 0, event_id); }

void IntInventoryImpl::Slide(bool away, float first_frame, const std::string& event_id) {
  SetRunning(scene[kSparkle], true);
  // Must be set before RunSparkle, which otherwise takes the slide for finished and switches the
  // sparkle off.
  do_fly_anim_ = true;
  RunSparkle();
  scene[kTab]
      .PlayClip(away ? kClosingClip : kOpeningClip,
                [this, event_id] {
                  // The end of the tab's clip, not that of the row's movement, ends the slide. The
                  // flag falls before the report, and the sparkle stops after its current pass.
                  do_fly_anim_ = false;
                  Invoke(End(event_id));
                })
      .Set(Prop::kFrame, std::max(0.f, first_frame));
  scene[kInventoryRow].AnimateTo(Prop::kPosY, away ? HIDE_POS_Y : SHOW_POS_Y, kSlideTime, Ease::kInOut);
  engine.bus.Send(Event_Inventory_Lock_Change{away});
}

// Plays one pass and calls itself when the left clip ends, for as long as do_fly_anim_ holds. The
// right clip has no callback, so the loop is not driven twice.
void IntInventoryImpl::RunSparkle() {
  if (!do_fly_anim_) {
    SetRunning(scene[kSparkle], false);
    return;
  }
  scene["anm_int_inventory_fairy_left"].PlayClip(kSparkleClip, [this] { RunSparkle(); });
  scene["anm_int_inventory_fairy_right"].PlayClip(kSparkleClip);
}

// Auto-hide is off only around Show and is then restored. A release without an earlier lock does
// nothing, and a bar that does not auto-hide is neither opened nor closed.
void IntInventoryImpl::TempLock(bool on) {
  auto& bar = Base<IntInventory>();
  if (on) temp_locked_ = true;
  if (!temp_locked_ || !bar.GetAutohide()) return;
  if (on) {
    bar.SetAutohide(false);
    bar.Show();
    bar.SetAutohide(true);
  } else {
    temp_locked_ = false;
    bar.Hide();
  }
}

void IntInventoryImpl::ArrowSetVisible(Side side, bool live) {
  scene[ArrowZone(side)].SetInput(live);
  scene[ArrowPicture(side, "na")].SetVisible(!live);
}

void IntInventoryImpl::ItemDragAnim(const std::string& holder, const std::string& home,
                                    const std::string& event_id) {
  Base<IntInventory>().StdItemDragAnimation(holder, home, End(event_id));
}

void IntInventoryImpl::ItemDropAnim(const std::string& holder, const std::string& home,
                                    const std::string& event_id) {
  const auto arrive = [this, holder, event_id] {
    // StopDrag ignores a drop while the holder is in this set, and a second drop flight is
    // refused, so the holder is taken out before the end is reported.
    Base<IntInventory>().fly_items.erase(holder);
    Invoke(End(event_id));
  };
  Base<IntInventory>().StdItemDropAnimation(holder, home, arrive, ITEM_SCALE);
}

void IntInventoryImpl::ItemMoveAnim(const std::string& slot, SlotMove move, float x,
                                    const std::string& event_id) {
  MoveSlot(scene[slot], move, x, ITEM_MOVE_ANIM_TIME, End(event_id));
}

void IntInventoryImpl::ItemMouseEnterAnim(const std::string& holder, const std::string& event_id) {
  ZoomHolder(scene[holder], ITEM_SCALE_FOCUS, ITEM_MOUSE_OVER_ANIM_TIME, End(event_id));
}

void IntInventoryImpl::ItemMouseLeaveAnim(const std::string& holder, const std::string& event_id) {
  // Returns to the scale that BuildSlot gave the holder and that a drop flight ends with, 0.75 by
  // default.
  ZoomHolder(scene[holder], ITEM_SCALE, ITEM_MOUSE_OVER_ANIM_TIME, End(event_id));
}

}  // namespace sb
