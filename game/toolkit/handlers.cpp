/*
 * Wraps or replaces an object's pointer handlers, and builds hover and cursor behaviour out of its
 * enter and leave events.
 */
#include "game/toolkit/handlers.h"

#include <utility>

#include "game/hubs.h"

namespace sb {

void AppendHandler(const Obj& object, Event event, Handler handler) {
  // The present handler is read here, when the new one is added, so repeated calls stack up in
  // order, while a later plain On drops the whole chain.
  object.On(event,
            [earlier = object.GetHandler(event), handler = std::move(handler)](const PointerEvent& pointer) {
              if (earlier) earlier(pointer);
              handler(pointer);
            });
}

const Obj& OnHover(const Obj& object, const std::function<void(bool over)>& hover) {
  return object.On(Event::kEnter, [hover] { hover(true); }).On(Event::kLeave, [hover] { hover(false); });
}

const Obj& BindCursor(Ld& ld, const Obj& object, CursorKind cursor) {
  return OnHover(object, [&ld, cursor](bool over) { ld.ShCur(over ? cursor : CURSOR_DEFAULT); });
}

void AppendCursor(Ld& ld, const Obj& object, CursorKind cursor) {
  AppendHandler(object, Event::kEnter, [&ld, cursor](const PointerEvent&) { ld.ShCur(cursor); });
  AppendHandler(object, Event::kLeave, [&ld](const PointerEvent&) { ld.ShCur(CURSOR_DEFAULT); });
}

}  // namespace sb
