#pragma once

#include <functional>

#include "engine/scene/obj.h"
#include "game/context.h"
#include "game/services/cursor_kind.h"

// The usual ways to give an object its pointer handlers.
namespace sb {

// The handler that the object has already keeps running, and runs first.
void AppendHandler(const Obj& object, Event event, Handler handler);

// `hover` is told true when the pointer comes and false when it goes.
const Obj& OnHover(const Obj& object, const std::function<void(bool over)>& hover);

// Shows the cursor while the pointer is over the object: in place of its hover handlers, or after them.
const Obj& BindCursor(Ld& ld, const Obj& object, CursorKind cursor);
void AppendCursor(Ld& ld, const Obj& object, CursorKind cursor);

}  // namespace sb
