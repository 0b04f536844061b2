/*
 * Blocks presses for a while after a tap, and turns hover popups into tap popups. Init creates an
 * input-catching node and a popup timer under the screen root; the other methods look these up by
 * name, so it has to run before them. TapDown and TapDownTimer switch the node's input on and
 * start a freshly named timer that switches it off, so the state of the block lives in the scene,
 * not in a member. InventoryPopupItem rewires an item's handlers and records it in inventory_info,
 * while ShowPopUp keeps active_popup true until the popup timer ends.
 */
#include "game/port/port_touch.h"

#include <algorithm>
#include <string_view>

#include "game/hubs.h"

namespace sb {
namespace {

constexpr char kTapBlocker[] = "obj_port_tap_down";
constexpr char kPopupTimer[] = "tmr_port_show_popup";
constexpr float kTapBlockerDepth = 10000;
constexpr Vec2 kTapBlockerSize{4096, 4096};  // Beyond the edges of any screen.
constexpr float kPopupTime = 2;
constexpr int kLowestTimerNumber = 10;
constexpr int kHighestTimerNumber = 9000;

// They can be used on the scene although a tap on them does something.
constexpr std::string_view kItemsWithPassiveTap[] = {"inv_lotus", "inv_snowmanamuletext", "inv_airplaneext",
                                                     "inv_plankext"};

}  // namespace

// The blocker covers dialogs and the pause overlay too, so it and the timers that release it hang
// where a pause does not freeze them.
void PortTouch::Init() {
  scene.Create(kTapBlocker, ObjectKind::kNode, kScreenRoot)
      .SetZ(kTapBlockerDepth)
      .SetInputRect(Rect::Around(kFieldCentre, kTapBlockerSize))
      .SetInput(false);
  scene.Create(kPopupTimer, ObjectKind::kTimer, kScreenRoot);
}

void PortTouch::TapDown(float seconds) {
  TapDownLocker(true);
  StartUniqueTimer("port_tap_down_", seconds, [this] { TapDownEnd(); });
}

bool PortTouch::IsTapBlocked() const { return scene[kTapBlocker].Input(); }

void PortTouch::TapDownTimer(float seconds, Callback on_end) {
  TapDownLocker(true);
  // The blocker is released before on_end runs, so a callback that blocks taps again keeps its new
  // block.
  StartUniqueTimer("port_tap_down_timer_", seconds, [this, on_end = std::move(on_end)] {
    TapDownEnd();
    Invoke(on_end);
  });
}

void PortTouch::TapDownEnd() { TapDownLocker(false); }

void PortTouch::TapDownLocker(bool locked) { scene[kTapBlocker].SetInput(locked); }

void PortTouch::callFuncTimer(float seconds, Callback callback) {
  StartUniqueTimer("port_call_func_timer_", seconds, std::move(callback));
}

void PortTouch::StartUniqueTimer(const std::string& prefix, float seconds, Callback on_end) {
  std::string name;
  do {
    name = prefix + std::to_string(engine.random.Int(kLowestTimerNumber, kHighestTimerNumber));
  } while (scene[name].Exists());
  const Obj timer = scene.Create(name, ObjectKind::kTimer, kScreenRoot);
  timer.StartTimer(seconds, [timer, on_end = std::move(on_end)] {
    // The callback comes before the deletion, so this timer's name is still taken while it runs
    // and a timer started inside it gets another.
    Invoke(on_end);
    timer.Delete();
  });
}

void PortTouch::InventoryPopupInit(const std::string& container) {
  for (const std::string& item : scene[container].Children()) InventoryPopupItem(item);
}

void PortTouch::InventoryPopupItem(const std::string& item) {
  const Obj object = scene[item];
  const Handler hover = object.GetHandler(Event::kEnter);
  const Handler press = object.GetHandler(Event::kPress);
  // An item with no press handler gives false, and so does "inv_lotus" even with one; an unlisted
  // item with a press handler gives true.
  inventory_info.push_back({item, press && std::ranges::count(kItemsWithPassiveTap, item) == 0});
  object.SetHandler(Event::kEnter, {}).SetHandler(Event::kLeave, {});
  object.On(Event::kPress, [hover, press](const PointerEvent& event) {
    if (hover) hover(event);
    if (press) press(event);
  });
}

void PortTouch::ShowPopUp(const std::string& text_id) {
  active_popup = true;
  scene[kPopupTimer].StartTimer(kPopupTime, [this, text_id] {
    active_popup = false;
    interface.PopupHide(text_id);
  });
}

void PortTouch::ShowPopUpHO(const std::string& text_id) {
  interface.PopupShow(text_id);
  ShowPopUp(text_id);
}

}  // namespace sb
