/*
 * Moves the inventory bar and the word list in step with the task header. Each look slides its
 * whole root along y: to one open height on its own, or to a height reckoned from the header's
 * when the header is there too. The timed slides take an event id and signal their end through it.
 * A find runs as a chain: the object and a trail fly to the word's line, the object's arrival
 * starts a flash there, and a timer then calls the caller back.
 */
#include "game/interface/panels/taskheader_looks.h"

#include <cmath>

#include "game/hubs.h"
#include "game/interface/inventory/int_inventory.h"
#include "game/interface/panels/int_taskheader.h"
#include "game/interface/panels/int_taskpanel.h"
#include "game/interface/part_names.h"
#include "game/toolkit/scene_helpers.h"

namespace sb {
namespace {

using Header = IntTaskheaderImpl;

constexpr float kSlideTime = Header::MOVE_ANIM_TIME_BEG;
constexpr float kOpenY = 714;  // Of either, on its own.

// Larger y is lower on the screen: the bar opens at 714 and closes at 803, a travel of 89.
constexpr float kBarClosedY = 803;
constexpr float kBarBelowHeader = 37;

constexpr char kCounter[] = "obj_int_taskpanel_collect";
// How far the header travels; the counter covers the same distance on its way out.
constexpr float kCounterTravel = Header::MOVE_ANIM_POS_Y_BOT - Header::MOVE_ANIM_POS_Y_TOP;
constexpr float kListClosedY = 888;
constexpr float kListBelowHeader = -15;
constexpr float kFindLead = 0.2;  // The object arrives this much before its trail.
constexpr float kFlashTime = 0.3;

}  // namespace

void IntTaskheaderInventoryImpl::Init() {
  ITEM_POSITION_OFFSET = 110;
  ITEM_SCALE = 0.7;
  ITEM_SCALE_FOCUS = 0.8;
  DONT_DELETE_ITEMS = false;

  const auto open = [this] { Base<IntInventory>().Show(true); };
  const auto close = [this] { Base<IntInventory>().Hide(false); };
  // The arrow zones get the same enter and leave calls as the tray and the handle, so that the bar
  // is also open while the pointer is on an arrow. The closures copy `side`, as they outlive the
  // loop.
  for (const Side side : {Side::kLeft, Side::kRight}) {
    BindButton(ArrowZone(side), {.press = [this, side] { Base<IntInventory>().ArrowClick(side); },
                                 .focus = {ArrowPicture(side, "focus")},
                                 .enter = open,
                                 .leave = close});
    ArrowSetVisible(side, false);
  }
  for (const char* part : {kInventoryTray, kInventoryHandle})
    scene[part].On(Event::kEnter, open).On(Event::kLeave, close);
  // The bar starts closed, without a slide.
  ForceHide();
}

void IntTaskheaderInventoryImpl::ShowAnim(const std::string& event_id) {
  Root().AnimateTo(Prop::kPosY, kOpenY, kSlideTime, Ease::kOut, End(event_id));
}

void IntTaskheaderInventoryImpl::HideAnim(const std::string& event_id) {
  Root().AnimateTo(Prop::kPosY, kBarClosedY, kSlideTime, Ease::kIn, End(event_id));
}

// The slide is stopped first, since a running one would go on moving the root away from the height
// set here.
void IntTaskheaderInventoryImpl::ForceShow() { Root().StopAnimation(Prop::kPosY).SetY(kOpenY); }

void IntTaskheaderInventoryImpl::ForceHide() { Root().StopAnimation(Prop::kPosY).SetY(kBarClosedY); }

void IntTaskheaderInventoryImpl::TaskHeaderShowAnim(const std::string& event_id) {
  ChangeOver(false, Header::MOVE_ANIM_POS_Y_TOP + kBarBelowHeader, Ease::kOut, event_id);
}

void IntTaskheaderInventoryImpl::TaskHeaderHideAnim(const std::string& event_id) {
  ChangeOver(true, kBarClosedY, Ease::kIn, event_id);
}

void IntTaskheaderInventoryImpl::ChangeOver(bool with_handle, float y, Ease ease,
                                            const std::string& event_id) {
  // The handle has a timer of its own: a reward that flies in meanwhile opens the bar, and cuts the dip
  // short.
  scene["tmr_int_inventory_header"].StartTimer(
      kSlideTime, [handle = scene[kInventoryHandle], with_handle] { SetEnabled(handle, with_handle); });
  // Two legs: down to 37 below the header's bottom position, in the same time as the timer above,
  // then on to `y`. The event belongs to the end of the whole movement, not to the dip.
  Root().Animate(Prop::kPosY,
                 {{kSlideTime, Ease::kIn, Header::MOVE_ANIM_POS_Y_BOT + kBarBelowHeader},
                  {Header::MOVE_ANIM_TIME_END, ease, y}},
                 End(event_id));
}

void IntTaskheaderInventoryImpl::ArrowSetVisible(Side side, bool live) {
  scene[ArrowZone(side)].SetVisible(live);
}

void IntTaskheaderInventoryImpl::ItemFlyAnim(const FlyIn& fly_in, const std::string& event_id) {
  // The object has to hang under the flying node before the flight starts, or the node would
  // travel without it.
  MoveUnder(scene[fly_in.scene_object], fly_in.flying_node);
  Base<IntInventory>().StdItemFlyAnimation(fly_in.flying_node, HomeOf(fly_in.item), End(event_id),
                                           fly_in.is_first);
}

void IntTaskheaderInventoryImpl::ItemMoveAnim(const std::string& slot, SlotMove move, float x,
                                              const std::string& event_id) {
  // The slot's place in the row follows from its target x: with slots 110 apart, x = 220 gives 2.
  // Rounding keeps an inexact 219.99 at 2, where cutting off would give 1. A slot out of view ends
  // with scale and alpha 0.
  if (move == SlotMove::kPlain) {
    // A slot that was still growing or shrinking must not stay half-way.
    const float presence = Base<IntInventory>().Row().IsInView(std::lround(x / ITEM_POSITION_OFFSET)) ? 1 : 0;
    scene[slot].StopAnimations().SetScale(presence).SetAlpha(presence);
  }
  IntInventoryImpl::ItemMoveAnim(slot, move, x, event_id);
}

void IntTaskheaderTaskpanelImpl::Init() {
  normal_color_ = {1, 0.89411, 0.78};
  marked_color_ = {1, 0.705882, 0.368627};
  completed_color_ = {0.552941, 0.454902, 0.443137};
  shown_y_ = Header::MOVE_ANIM_POS_Y_TOP + kListBelowHeader;
  hidden_y_ = kListClosedY;
  // From here on the counter does not follow the list's root, which is why the two task header
  // slides place it themselves.
  scene[kCounter].AttachTo(InterfaceWidget_Top_Name);
  IntTaskpanelImpl::Init();
}

void IntTaskheaderTaskpanelImpl::ShowAnim(const std::string& event_id) {
  Root().AnimateTo(Prop::kPosY, kOpenY, kSlideTime, Ease::kOut, End(event_id));
}

void IntTaskheaderTaskpanelImpl::HideAnim(const std::string& event_id) {
  SlideOut({{kSlideTime, Ease::kIn, kListClosedY}}, event_id);
}

void IntTaskheaderTaskpanelImpl::TaskHeaderShowAnim(const std::string& event_id) {
  // A hide may have left the counter down or still sinking, so it is stopped and put back at 0 at
  // once.
  scene[kCounter].StopAnimation(Prop::kPosY).SetY(0);
  Root().Animate(Prop::kPosY, Header::RisingKeys(kListBelowHeader), End(event_id));
}

void IntTaskheaderTaskpanelImpl::TaskHeaderHideAnim(const std::string& event_id) {
  // The counter sinks beside the panel, and only the panel's slide carries the event.
  scene[kCounter].SetY(0).AnimateTo(Prop::kPosY, kCounterTravel, kSlideTime, Ease::kIn);
  SlideOut(Header::SinkingKeys(kListBelowHeader), event_id);
}

// `on_end` travels through `arrive` into FlashLine, while the trail's own landing just deletes the
// trail. The remaining count in the name tells the trails of successive finds apart, as in
// "lamp_effect_2" and "lamp_effect_1".
void IntTaskheaderTaskpanelImpl::PlayFind(const TaskFind& find, const Callback& on_end) {
  const Obj found = MoveUnder(scene[find.object], InterfaceWidget_Top_Name);
  const Obj trail = scene.Create(find.object + "_effect_" + std::to_string(find.remaining),
                                 ObjectKind::kParticles, find.object);
  trail.SetRes("assets/interface/resources/fx/p_hint_selection").RestartParticles();

  auto& panel = Base<IntTaskpanel>();
  const std::string line = TaskSlot(find.position);
  const auto arrive = [this, found, find, on_end] {
    found.AnimateTo(Prop::kAlpha, 0, kFlashTime);
    FlashLine(find, on_end);
  };
  panel.StdFlyAnimation(find.object, line, arrive, kFindLead);
  panel.StdFlyAnimation(trail.Name(), line, [trail] { trail.Delete(); });
}

// The flash is at its brightest at 0.3, which is when `on_end` runs. The caller thus goes on while
// the particles are still fading, and they delete themselves afterwards.
void IntTaskheaderTaskpanelImpl::FlashLine(const TaskFind& find, const Callback& on_end) {
  const std::string line = TaskSlot(find.position);
  const Obj flash =
      scene.Create(line + "_effect_" + std::to_string(find.remaining), ObjectKind::kParticles, line);
  flash.SetRes("assets/interface/resources/fx/tasks")
      .RestartParticles()
      .Animate(Prop::kAlpha,
               {{0, Ease::kLinear, 0}, {kFlashTime, Ease::kLinear, 1}, {2 * kFlashTime, Ease::kLinear, 0}},
               [flash] { flash.Delete(); });
  // Not under the panel: a hide would freeze it there, and the completion lock with it.
  ld.StartTimer(kFlashTime, on_end);
}

}  // namespace sb
