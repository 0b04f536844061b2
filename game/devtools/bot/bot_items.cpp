/*
 * Scrolls the inventory to an item and carries things across the field by pointer input. A timed
 * drag presses and moves at once, waits `kCarryTime`, then swaps in a drop handler for one use and
 * puts the object down. That handler moves the object to the target before its own drop handler
 * runs, so the result does not hang on where the pointer left it. `DragAsPlayer` does without the
 * wait and the swap.
 */
#include "game/devtools/bot/bot_items.h"

#include <functional>
#include <utility>

#include "game/devtools/bot/bot_run.h"
#include "game/hubs.h"
#include "game/interface/inventory/inventory_names.h"

namespace sb {
namespace {

constexpr float kCarryTime = 0.65f;
constexpr float kDropDelay = 0.1f;
constexpr int kAttemptsBeforeSwitchingOn = 3;

// The next drop goes to `wrapper`, with a function that runs the object's own handler and puts it back where
// it stands now.
void WrapNextDrop(const Obj& object, const std::function<void(const Callback& drop)>& wrapper) {
  const Handler own = object.GetHandler(Event::kDrop);
  object.On(Event::kDrop, [=, home = object.Pos()](const PointerEvent& event) {
    // Put back before the drop runs, so the wrapper works once and a new handler set by the
    // object's own one is not overwritten.
    object.SetHandler(Event::kDrop, own);
    wrapper([=] {
      if (own) own(event);
      object.SetPos(home);
    });
  });
}

}  // namespace

bool BotItems::BotInvObjShow(const std::string& item) {
  // An item already being dragged, or whose slot is not in the inventory row, needs no scrolling.
  if (bot.survey.BotIsObjDragNow(item) || scene[SlotOf(item)].Parent() != kInventoryRow) return true;
  if (bot.settings.as_player) {
    if (bot.clicks.Reach(item)) return true;
    const Side side = scene[SlotOf(item)].PosIn().x < kFieldCentre.x ? Side::kLeft : Side::kRight;
    if (const auto arrow = engine.GetInput().FindHitPoint(ArrowZone(side))) bot.clicks.ClickAt(*arrow);
    // False even after a click on the arrow, so the caller has to ask again until the item can be
    // reached.
    return false;
  }
  // The first request for an item opens the bar and answers false, and a repeat answers true.
  // Asking for A, A, B gives false, true, false.
  if (std::exchange(shown_item_, item) == item) return true;
  interface.InventoryOpen();
  interface.InventoryShowObject(item);
  return false;
}

bool BotItems::BotTryObjUse(const std::string& item, const std::string& place, const Callback& continuation) {
  const Obj object = scene[item];
  if (!object.Exists()) {
    bot.BotLog("BotTryObjUse: '" + item + "' - объкт для драга не существует или Input/Drag выключен");
    return false;
  }
  if (!object.Input()) {
    WaitOrSwitchOn(object, Prop::kInput, "Input");
  } else if (object.Number(Prop::kDrag) == 0) {
    WaitOrSwitchOn(object, Prop::kDrag, "Drag");
  } else if (!scene[place].Exists()) {
    bot.BotLog("BotTryObjUse: '" + place + "' - места применения не существует");
    // The click count is consulted once the item and the place are both ready, so waiting for a
    // flag does not go through it.
    return false;
  } else if (bot.clicks.BotClickLogger(item) >= bot.settings.clicks_before_stop) {
    return false;
  } else {
    TryObjDragDrop(item, place, continuation);
  }
  return true;
}

void BotItems::WaitOrSwitchOn(const Obj& item, Prop flag, const std::string& flag_name) {
  // Both flags share one count for the item, kept for the whole run. Attempts 1 to 3 just wait,
  // and the fourth switches the flag on.
  if (++switched_off_attempts_[item.Name()] > kAttemptsBeforeSwitchingOn) {
    bot.BotLog("BotTryObjUse: '" + item.Name() + "' - у объекта для драга выключен " + flag_name +
               ", включаем програмно");
    item.Set(flag, true);
  }
  bot.BotStepWait();
}

void BotItems::TryObjDragDrop(const std::string& item, const std::string& place,
                              const Callback& continuation) {
  // The scenes give a use place as a rectangle, which need not lie round its origin.
  const Vec2 target = scene[place].BoundsIn().Centre();
  PickUp(scene[item].PosIn(), target);
  bot.After(kCarryTime, [=, this, object = scene[item]] {
    object.On(Event::kEnter, [] {}).On(Event::kLeave, [] {});
    WrapNextDrop(object, [=, &scene = scene, &ld = ld](const Callback& drop) {
      // The target is in field coordinates, while the object's position is relative to its parent.
      object.SetPos(scene[object.Parent()].FromField(target));
      ld.StartTimer(kDropDelay, drop);
    });
    // The wrapper has to be set before this, since putting the object down is what sets off the
    // drop. The continuation then runs without waiting for the drop's extra `kDropDelay`.
    PutDown(object, target);
    Invoke(continuation);
  });
}

void BotItems::BotMouseDragDrop(Vec2 take, Vec2 drop) {
  PickUp(take, drop);
  bot.After(kCarryTime, [this, drop] {
    const Obj dragged = scene[engine.GetInput().Dragged()];
    // If the press took hold of nothing, the drag ends here without a drop.
    if (!dragged.Exists()) return;
    WrapNextDrop(dragged, [=](const Callback& own_drop) {
      dragged.SetPos(drop);
      own_drop();
    });
    PutDown(dragged, drop);
  });
}

void BotItems::DragAsPlayer(Vec2 take, Vec2 drop) const {
  engine.GetInput().Move(take);
  PickUp(take, drop);
  engine.GetInput().Release(drop);
}

void BotItems::PickUp(Vec2 take, Vec2 carry_to) const {
  engine.GetInput().Press(take);
  engine.GetInput().Move(carry_to);
}

void BotItems::PutDown(const Obj& dragged, Vec2 point) const {
  dragged.Number(Prop::kDrag) != 0 ? engine.GetInput().Release(point) : engine.GetInput().Press(point);
}

}  // namespace sb
