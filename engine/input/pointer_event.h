#pragma once

#include <functional>
#include <string>

#include "engine/math/geometry.h"

namespace sb {

// The handlers an object can carry. kSubmit is a text edit's Enter key, or the end of a timer
// that has no end callback.
enum class Event { kPress, kRelease, kEnter, kLeave, kMove, kStartDrag, kDrag, kDrop, kSubmit };
inline constexpr int kEventCount = 9;

struct PointerEvent {
  std::string sender;  // The object whose handler is called.
  Vec2 position;       // The pointer, in field coordinates.
};

using Handler = std::function<void(const PointerEvent&)>;

}  // namespace sb
