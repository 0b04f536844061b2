// The picture list's side of hovering over a picture and dragging it out.

#include <utility>

#include "game/hubs.h"
#include "game/interface/panels/int_itempanel.h"

namespace sb {

// Each event's present handler is stored per picture before the slot is cleared. CallOwnHandler
// can then run the picture's own reaction after the list's. A picture that isn't responsive gets
// no handlers from the list, and its dragging is switched off.
void IntItempanel::TakeOverHandlers(const std::string& picture, bool responsive) {
  const Obj object = scene[picture];
  for (const auto& [event, handler] : {std::pair{Event::kStartDrag, &IntItempanel::StartDrag},
                                       std::pair{Event::kDrop, &IntItempanel::StopDrag},
                                       std::pair{Event::kEnter, &IntItempanel::ItemMouseEnter},
                                       std::pair{Event::kLeave, &IntItempanel::ItemMouseLeave}}) {
    pictures_[picture].own_handlers[event] = object.GetHandler(event);
    object.SetHandler(event, {});
    // The name is captured by copy, since the parameter is a reference and the handler runs long
    // after this call.
    if (responsive) object.On(event, [this, call = handler, picture] { (this->*call)(picture); });
  }
  if (!responsive) object.Set(Prop::kDrag, false);
}

// The picture must still be listed when this is called. An event for which the picture had no
// handler of its own is skipped.
void IntItempanel::CallOwnHandler(const std::string& picture, Event event) {
  // A copy, since the handler may take its picture off the list.
  if (const Handler handler = pictures_.at(picture).own_handlers[event]) {
    handler({picture, engine.GetInput().Pointer()});
  }
}

void IntItempanel::ItemMouseEnter(const std::string& picture) {
  GetLook().ItemMouseEnterAnim(Holder(picture), "item_menter");
  CallOwnHandler(picture, Event::kEnter);
}

void IntItempanel::ItemMouseLeave(const std::string& picture) {
  GetLook().ItemMouseLeaveAnim(Holder(picture), "item_mleave");
  CallOwnHandler(picture, Event::kLeave);
}

// The name is noted first, so that the picture's own handler, run last, already finds a drag it
// can cancel.
void IntItempanel::StartDrag(const std::string& picture) {
  dragging_object_ = picture;
  scene[picture].SetInput(false);
  engine.SetCursor(CURSOR_NULL);
  // Registered before the animation starts, so that an early end isn't missed. The picture takes
  // no input on its way to the cursor.
  ExpectEnd("item_drag", [object = scene[picture]] { object.SetInput(true); });
  GetLook().ItemDragAnim(Holder(picture), Home(picture), "item_drag");
  CallOwnHandler(picture, Event::kStartDrag);
}

// The picture's own handler decides the outcome. If it clears or changes dragging_object_, the
// picture isn't sent home.
void IntItempanel::StopDrag(const std::string& picture) {
  scene.StopFlight(FlightKind::kInventoryToCursor, Holder(picture));
  scene[picture].SetInput(false);
  CallOwnHandler(picture, Event::kDrop);
  if (dragging_object_ != picture) return;  // That was a find, or the end of the scene.
  dragging_object_.clear();
  engine.SetCursor(CURSOR_DEFAULT);
  // The name in the id keeps two pictures flying home at once apart: "key" gives "item_drop_key".
  const std::string event_id = "item_drop_" + picture;
  ExpectEnd(event_id, [object = scene[picture]] { object.SetInput(true); });
  GetLook().ItemDropAnim(Holder(picture), Home(picture), event_id);
}

void IntItempanel::CancelDrag() {
  // Emptied before the engine's drag is stopped. Should that raise a drop, StopDrag finds another
  // name and starts no flight home.
  const std::string picture = std::exchange(dragging_object_, "");
  if (picture.empty()) return;
  if (engine.GetInput().Dragged() == picture) engine.GetInput().StopDrag();
  scene.StopFlight(FlightKind::kInventoryToCursor, Holder(picture));
  // No flight here: the holder is back at its home's origin at once.
  scene[Holder(picture)].AttachTo(Home(picture)).SetPos({});
  engine.SetCursor(CURSOR_DEFAULT);
}

void IntItempanel::StdItemFlyAnimation(const std::string& object, const std::string& target,
                                       const Callback& on_end, bool reveal_target) {
  scene.StartFlight({.kind = FlightKind::kSceneToInventory,
                     .object = object,
                     .target = target,
                     .show = reveal_target,
                     .on_arrival = on_end});
}

void IntItempanel::StdItemDragAnimation(const std::string& object, const std::string& target,
                                        const Callback& on_end) {
  scene.StartFlight(
      {.kind = FlightKind::kInventoryToCursor, .object = object, .target = target, .on_arrival = on_end});
}

// `end_scale` is the size on landing. IntItempanelImpl passes ITEM_SCALE, the size to which its
// hover zoom also returns.
void IntItempanel::StdItemDropAnimation(const std::string& object, const std::string& target,
                                        const Callback& on_end, float end_scale) {
  scene.StartFlight({.kind = FlightKind::kCursorToInventory,
                     .object = object,
                     .target = target,
                     .end_scale = end_scale,
                     .on_arrival = on_end});
}

}  // namespace sb
