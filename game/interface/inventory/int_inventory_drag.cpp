// The bar's side of dragging an item out and dropping it.

#include "engine/input/script_drags.h"
#include "game/hubs.h"
#include "game/interface/inventory/int_inventory.h"

namespace sb {

void IntInventory::TakeOverHandlers(const std::string& item) {
  const Obj object = scene[item];
  const auto take_over = [&](Event event, void (IntInventory::*handler)(const std::string&)) {
    objects_params_[item].own_handlers[event] = object.GetHandler(event);
    object.On(event, [this, handler, item] { (this->*handler)(item); });
  };
  take_over(Event::kStartDrag, &IntInventory::StartDrag);
  take_over(Event::kDrop, &IntInventory::StopDrag);
  take_over(Event::kEnter, &IntInventory::ItemMouseEnter);
  take_over(Event::kLeave, &IntInventory::ItemMouseLeave);
  object.Set(Prop::kDrag, true);
}

void IntInventory::ReturnHandlers(const std::string& item) {
  for (const auto& [event, handler] : objects_params_[item].own_handlers)
    scene[item].SetHandler(event, handler);
  objects_params_.erase(item);
}

void IntInventory::CallOwnHandler(const std::string& item, Event event) {
  const auto params = objects_params_.find(item);
  if (params == objects_params_.end()) return;
  // A copy, since using the item may take it out of the bar.
  const Handler handler = params->second.own_handlers[event];
  if (handler) handler({item, engine.GetInput().Pointer()});
}

void IntInventory::InvSetDropable(const std::string& item, bool dropable, bool once) {
  if (ScriptDrags::Of(engine.GetInput()).suspended) return;
  const auto params = objects_params_.find(item);
  if (params == objects_params_.end()) {
    engine.log.Trace("EROR: Trying set dropable not existing object " + (item.empty() ? "nil" : item));
    return;
  }
  params->second.dropable = dropable;
  params->second.once = once;
}

bool IntInventory::IsDropable(const std::string& item) const {
  const auto params = objects_params_.find(item);
  return params == objects_params_.end() || params->second.dropable;
}

void IntInventory::StartDrag(const std::string& item) {
  dragging_object_ = item;
  // A mere click leaves the item on the pointer. That flag lasts for this drag only, because it would keep
  // the item draggable after a script has turned `drag` off.
  scene[item].SetInput(false).Set(Prop::kDragDrop, true);
  GetLook().ItemDragAnim(HolderOf(item), HomeOf(item),
                         Await("item_drag", [this, item] { scene[item].SetInput(true); }));
  engine.SetCursor(CURSOR_NULL);
  ld.SoundSfx("reserved/aud_take_inventory");
  CallOwnHandler(item, Event::kStartDrag);
}

void IntInventory::StopDrag(const std::string& item) {
  if (fly_items.contains(HolderOf(item))) return;
  if (IsDropable(item)) CallOwnHandler(item, Event::kDrop);

  // Asked again, because that handler may refuse its own drop.
  if (!IsDropable(item)) {
    if (objects_params_[item].once) InvSetDropable(item, true);
    engine.GetInput().KeepDragging();
    return;
  }
  // The item has left the pointer, so nothing is left there for its name to describe.
  interface.PopupHide(NamePlateOf(item));
  if (dragging_object_ != item) return;  // The use has taken it out of the bar.
  EndDrag(item);
  if (scene[item].Exists()) FlyToInventory(item);
}

void IntInventory::EndDrag(const std::string& item) {
  scene.StopFlight(FlightKind::kInventoryToCursor, HolderOf(item));
  scene[item].Set(Prop::kDragDrop, false);
  dragging_object_.clear();
  engine.SetCursor(CURSOR_DEFAULT);
}

// The dragged item is leaving the bar. A drag is not a flight, so the flight count is left alone.
void IntInventory::CancelDrag(const std::string& item) {
  if (engine.GetInput().Dragged() == item) engine.GetInput().StopDrag();
  EndDrag(item);
  Hide(false);
}

void IntInventory::FlyToInventory(const std::string& item) {
  scene[item].SetInput(false);
  ++count_fly_animation_playing_;
  GetLook().ItemDropAnim(HolderOf(item), HomeOf(item), Await("item_drop_" + item, [this, item] {
                           scene[item].SetInput(true);
                           --count_fly_animation_playing_;
                           Hide(false);
                         }));
}

void IntInventory::StdItemDragAnimation(const std::string& object, const std::string& target,
                                        const Callback& on_end) {
  scene.StartFlight(
      {.kind = FlightKind::kInventoryToCursor, .object = object, .target = target, .on_arrival = on_end});
}

void IntInventory::StdItemDropAnimation(const std::string& object, const std::string& target,
                                        const Callback& on_end, float end_scale) {
  if (!fly_items.insert(object).second) return;
  scene.StartFlight({.kind = FlightKind::kCursorToInventory,
                     .object = object,
                     .target = target,
                     .end_scale = end_scale,
                     .on_arrival = on_end});
}

void IntInventory::ItemMouseEnter(const std::string& item) {
  GetLook().ItemMouseEnterAnim(HolderOf(item), Await("item_menter"));
  CallOwnHandler(item, Event::kEnter);
}

void IntInventory::ItemMouseLeave(const std::string& item) {
  GetLook().ItemMouseLeaveAnim(HolderOf(item), Await("item_mleave"));
  CallOwnHandler(item, Event::kLeave);
}

}  // namespace sb
