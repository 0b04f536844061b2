#pragma once

#include <optional>
#include <string>

#include "engine/base/callback.h"

namespace sb {

// What becomes of the flying object:
//  kSceneToInventory, kSceneToTaskPanel: it flies in an arc, under its own parent, and stays at the target.
//  kInventoryToCursor: it moves under the drag carrier and follows the pointer until the flight is stopped.
//  kCursorToInventory: it flies under the drag carrier, then hangs under the target at its origin.
enum class FlightKind { kSceneToInventory, kInventoryToCursor, kCursorToInventory, kSceneToTaskPanel };

// A flight tracks its target while that moves, and calls back even if the target or the object is gone.
// A new flight of the same object replaces the old one, whose callback is dropped.
struct Flight {
  FlightKind kind = FlightKind::kSceneToInventory;
  std::string object;
  std::string target;
  bool show = false;  // At arrival the target becomes visible at scale 1.
  std::optional<float> end_scale;
  std::optional<float> time;  // The shortest duration; long flights take a little more.
  Callback on_arrival;
};

}  // namespace sb
