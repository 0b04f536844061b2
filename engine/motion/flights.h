#pragma once

#include <vector>

#include "engine/math/geometry.h"
#include "engine/motion/flight.h"

namespace sb {

struct Node;
struct World;

// Flies objects to other objects and to the pointer.
class Flights {
 public:
  explicit Flights(World& world) : world_(world) {}

  void Start(Flight flight);
  void Stop(FlightKind kind, const std::string& object);
  bool AnyUnderWay() const;

  void Advance(float seconds);
  void CallBack();
  void FollowPointer();
  // A quick hand drops before the item has caught up; the drop must count where the pointer is.
  void CatchUpWithPointer();

 private:
  enum class Stage { kFlying, kArriving, kRiding };
  struct Run {
    Flight flight;
    Vec2 from;
    Vec2 to;
    Vec2 from_scale;
    float duration = 0;
    float elapsed = 0;
    Stage stage = Stage::kFlying;
  };

  void Place(Run& run);
  void Land(const Flight& flight);

  World& world_;
  std::vector<Run> runs_;
};

}  // namespace sb
