#pragma once

#include <string>
#include <vector>

#include "game/context.h"

namespace sb {

// Stages count from 1. Stage 0 is the start of the route and `kRouteEnd` its end; neither has a zone.
inline constexpr int kRouteStages = 4;
inline constexpr int kRouteEnd = kRouteStages + 1;

constexpr bool IsRouteStage(int stage) { return stage >= 1 && stage <= kRouteStages; }
std::vector<std::string> RouteTasks(int stage);
std::string RouteZone(int stage);
std::string RouteGate(int stage);

// The look of the route scene: the dotted line across the map, the gate of the stop where it stands, and
// each stage's strip of pictures on the panel.
class RouteView : public Service {
 public:
  using Service::Service;

  // Makes the points, and takes the objects out of reach until their zones open.
  void Build() const;
  void ShowPath(int stage) const;
  // Walks from the stop before to this one, point by point.
  void DrawStretch(int stage, Callback on_end) const;
  void SetZoneOpened(int stage, bool opened) const;
  void ShowCollected() const;

 private:
  void ShowGate(int stage, bool shown) const;
};

}  // namespace sb
