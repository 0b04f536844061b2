/*
 * Moves objects along timed paths to a target or the pointer, then reports their arrival. Start
 * records a run, Advance moves its clock and places the object, and CallBack settles runs that
 * have reached their end and calls their callbacks. A run to the pointer stays in the list
 * afterwards, riding along until it is stopped, replaced or its object disappears; other runs are
 * erased on landing.
 */
#include "engine/motion/flights.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/world.h"

namespace sb {
namespace {

constexpr float kToCursorSeconds = 0.1f;
constexpr float kDefaultSeconds = 0.2f;
constexpr float kArcSecondsPerUnit = 0.0007f;
constexpr float kReturnSecondsPerUnit = 0.0003f;
// The arc rises by this share of the distance flown.
constexpr float kArcHeight = 0.18f;

bool IsToCursor(const Flight& flight) { return flight.kind == FlightKind::kInventoryToCursor; }
bool IsFromCursor(const Flight& flight) { return flight.kind == FlightKind::kCursorToInventory; }

// Distance adds to the given or default time except on the way to the cursor: by default an arc
// over 500 units takes 0.2 + 0.35 = 0.55 seconds.
float Duration(const Flight& flight, float distance) {
  if (IsToCursor(flight)) return flight.time.value_or(kToCursorSeconds);
  const float per_unit = IsFromCursor(flight) ? kReturnSecondsPerUnit : kArcSecondsPerUnit;
  return flight.time.value_or(kDefaultSeconds) + distance * per_unit;
}

}  // namespace

void Flights::Start(Flight flight) {
  std::erase_if(runs_, [&](const Run& run) { return run.flight.object == flight.object; });
  Run run{.flight = std::move(flight)};
  // Without the object the run keeps a duration of zero, so the next Advance marks it as arriving
  // and the callback still comes.
  if (Node* node = world_.Require(run.flight.object)) {
    run.from = node->FieldPos();
    if (IsToCursor(run.flight) || IsFromCursor(run.flight)) {
      // Field position and scale are read before Attach, because the pose is relative to the
      // parent that Attach replaces.
      node->pose.scale = node->FieldScale();
      world_.tree.Attach(*node, *world_.drag_carrier);
      node->MoveToFieldPos(run.from);
    }
    run.from_scale = node->pose.scale;
    const Node* target = IsToCursor(run.flight) ? nullptr : world_.Require(run.flight.target);
    run.to = target ? target->FieldPos() : run.from;
    run.duration = Duration(run.flight, (run.to - run.from).Length());
  }
  runs_.push_back(std::move(run));
}

void Flights::Stop(FlightKind kind, const std::string& object) {
  std::erase_if(runs_,
                [&](const Run& run) { return run.flight.kind == kind && run.flight.object == object; });
}

bool Flights::AnyUnderWay() const {
  return std::ranges::any_of(runs_, [](const Run& run) { return run.stage != Stage::kRiding; });
}

void Flights::Advance(float seconds) {
  // Only riding runs are dropped with their object; one still flying owes a callback.
  std::erase_if(runs_, [this](const Run& run) {
    return run.stage == Stage::kRiding && !world_.tree.Find(run.flight.object);
  });
  for (Run& run : runs_) {
    run.elapsed = std::min(run.elapsed + seconds, run.duration);
    if (run.stage == Stage::kFlying && run.elapsed >= run.duration) run.stage = Stage::kArriving;
    Place(run);
  }
}

void Flights::CallBack() {
  // Searches anew after each callback, which may start and stop flights.
  while (!world_.engine.IsLevelSwitchPending()) {
    const auto run = std::ranges::find(runs_, Stage::kArriving, &Run::stage);
    if (run == runs_.end()) return;
    // A copy, since erasing the run or a callback that changes the list would invalidate a
    // reference into it.
    const Flight flight = run->flight;
    run->stage = Stage::kRiding;
    if (!IsToCursor(flight)) {
      runs_.erase(run);
      Land(flight);
    }
    world_.engine.Guard(flight.on_arrival);
  }
}

void Flights::FollowPointer() {
  for (Run& run : runs_) {
    if (IsToCursor(run.flight)) Place(run);
  }
}

void Flights::CatchUpWithPointer() {
  for (Run& run : runs_) {
    // The stage is left alone, so arrival is still noticed by the next Advance.
    if (IsToCursor(run.flight)) run.elapsed = run.duration;
  }
  FollowPointer();
}

void Flights::Place(Run& run) {
  Node* node = world_.tree.Find(run.flight.object);
  if (!node) return;
  const Node* target = world_.tree.Find(run.flight.target);
  if (IsToCursor(run.flight)) {
    run.to = world_.input.Pointer();
  } else if (target) {
    // If the target is gone, the last known position stays the destination.
    run.to = target->FieldPos();
  }
  const float share = run.duration > 0 ? Eased(Ease::kInOut, run.elapsed / run.duration) : 1;
  Vec2 point = Lerp(run.from, run.to, share);
  if (!IsToCursor(run.flight) && !IsFromCursor(run.flight)) {
    // The factor 4 s (1 - s) peaks at 1 halfway, so a flight of 500 units rises 90 there.
    // Subtracting lifts it, as y points down.
    point.y -= 4 * share * (1 - share) * kArcHeight * (run.to - run.from).Length();
  }
  node->MoveToFieldPos(point);
  if (run.flight.end_scale) {
    // A returning object is not yet under its target, so the target's field scale is multiplied
    // in; Land then sets the plain end scale as a child's.
    const Vec2 unit = IsFromCursor(run.flight) && target ? target->FieldScale() : Vec2{1, 1};
    node->pose.scale = Lerp(run.from_scale, unit * *run.flight.end_scale, share);
  }
}

void Flights::Land(const Flight& flight) {
  Node* target = world_.tree.Find(flight.target);
  if (!target) return;
  if (flight.show) {
    target->visible = true;
    target->pose.scale = {1, 1};
  }
  Node* node = world_.tree.Find(flight.object);
  if (node && IsFromCursor(flight)) {
    world_.tree.Attach(*node, *target);
    node->pose.pos = {};
    if (flight.end_scale) node->pose.scale = {*flight.end_scale, *flight.end_scale};
  }
}

}  // namespace sb
