/*
 * Lets the inventory bar and the word list take turns in front. A press on a tab goes from the
 * look to IntTaskheader::MouseDown, which calls BringToFront and then has the look light the tab.
 * BringToFront sends the depth commands and gives or takes the bar's input. `is_task_` remembers
 * which one is in front, and `state_` makes the tabs deaf unless the header is shown.
 */
#include "game/interface/panels/int_taskheader.h"

#include <utility>

#include "game/hubs.h"
#include "game/interface/framework/fades.h"

namespace sb {
namespace {

constexpr float MOUSE_OVER_ANIM_TIME = 0.3;

std::string TabName(HeaderTab tab) { return tab == HeaderTab::kInventory ? "inventory" : "taskpanel"; }
std::string FocusOf(HeaderTab tab) { return "spr_int_taskheader_" + TabName(tab) + "_focus"; }

}  // namespace

void IntTaskheader::Init(float layer) {
  Mount(layer, {});
  // The argument "inventory" picks the bar, and any other text the word list.
  AddAction("MouseDown", [this](const ActionCall& call) {
    MouseDown(call.argument == TabName(HeaderTab::kInventory) ? HeaderTab::kInventory
                                                              : HeaderTab::kTaskpanel);
  });
}

void IntTaskheader::Show() {
  // A repeated show is dropped, but one during a slide-out goes through.
  if (std::exchange(state_, State::kShow) == State::kShow) return;
  BringToFront(HeaderTab::kTaskpanel);
  WidgetBase::Show();
}

void IntTaskheader::Hide() {
  if (std::exchange(state_, State::kHiding) == State::kHiding) return;
  BringToFront(HeaderTab::kTaskpanel);
  // The callback is set before the slide starts. BringToFront has just taken the bar's input, and
  // it comes back at the end of the slide.
  BeginHide([this] {
    state_ = State::kHide;
    interface.WidgetSetInput(InterfaceWidget_Inventory, true);
  });
  Root().SetActive(true);  // Even if it was never up: only the slide's end gives the bar its input back.
  GetLook().HideAnim(kHideEvent);
}

void IntTaskheader::MouseDown(HeaderTab tab) {
  if (state_ != State::kShow) return;
  BringToFront(tab);
  if (tab == HeaderTab::kInventory) {
    GetLook().InventoryActivateAnim();
  } else {
    GetLook().TaskPanelActivateAnim();
  }
}

void IntTaskheader::BringToFront(HeaderTab tab) {
  const bool to_task = tab == HeaderTab::kTaskpanel;
  // Set even if the tab doesn't change. The end of a hide returns the bar's input while `is_task_`
  // stays true, so the next show must take it away again.
  interface.WidgetSetInput(InterfaceWidget_Inventory, !to_task);
  // The commands are relative steps, +1 or -1 for the word list. Sending one twice in a row would
  // shift the depth for good.
  if (std::exchange(is_task_, to_task) == to_task) return;
  if (to_task) {
    engine.bus.Send(Command_TaskPanel_IncreaseZ{});
    engine.bus.Send(Command_Inventory_DecreaseZ{});
  } else {
    engine.bus.Send(Command_TaskPanel_DecreaseZ{});
    engine.bus.Send(Command_Inventory_IncreaseZ{});
  }
}

// Waits at the bottom until 0.6, then rises until 1.2. With an offset of 10 it goes from 864 to
// 686.
Keys IntTaskheaderImpl::RisingKeys(float offset) {
  const float bottom = MOVE_ANIM_POS_Y_BOT + offset;
  return {{0, Ease::kLinear, bottom},
          {MOVE_ANIM_TIME_BEG, Ease::kLinear, bottom},
          {MOVE_ANIM_TIME_END, Ease::kOut, MOVE_ANIM_POS_Y_TOP + offset}};
}

// The bottom is reached at 0.6 and held until 1.2, so the end is reported 0.6 seconds after the
// slide has stopped.
Keys IntTaskheaderImpl::SinkingKeys(float offset) {
  const float bottom = MOVE_ANIM_POS_Y_BOT + offset;
  return {{MOVE_ANIM_TIME_BEG, Ease::kIn, bottom}, {MOVE_ANIM_TIME_END, Ease::kLinear, bottom}};
}

void IntTaskheaderImpl::Init() {
  for (const HeaderTab tab : {HeaderTab::kInventory, HeaderTab::kTaskpanel}) {
    scene["obj_int_taskheader_" + TabName(tab)]
        .On(Event::kPress, [this, tab] { Base<IntTaskheader>().MouseDown(tab); })
        .On(Event::kEnter, [this, tab] { Hover(tab, true); })
        .On(Event::kLeave, [this, tab] { Hover(tab, false); });
  }
  Root().SetY(MOVE_ANIM_POS_Y_BOT);
}

void IntTaskheaderImpl::ShowAnim(const std::string& event_id) {
  TaskPanelActivateAnim();
  Root().Animate(Prop::kPosY, RisingKeys(), End(event_id));
}

void IntTaskheaderImpl::HideAnim(const std::string& event_id) {
  Root().Animate(Prop::kPosY, SinkingKeys(), End(event_id));
}

void IntTaskheaderImpl::Activate(HeaderTab tab) {
  scene[FocusOf(tab)].StopAnimation(Prop::kAlpha).SetAlpha(1);
  // Changed before the call below, because Hover ignores the active tab, and the old tab's
  // highlight would stay lit.
  active_tab_ = tab;
  Hover(tab == HeaderTab::kInventory ? HeaderTab::kTaskpanel : HeaderTab::kInventory, false);
}

void IntTaskheaderImpl::Hover(HeaderTab tab, bool over) {
  if (tab == active_tab_) return;
  engine.SetCursor(over ? CURSOR_HAND : CURSOR_DEFAULT);
  FadeHighlight(scene[FocusOf(tab)], over, MOUSE_OVER_ANIM_TIME, over ? Ease::kOut : Ease::kIn);
}

}  // namespace sb
