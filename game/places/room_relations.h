#pragma once

#include <string>

#include "game/context.h"

namespace sb {

// A zoom on a room or one of its parts, as `RoomRelations::Zoom` plays it.
struct RoomZoom {
  std::string room;    // The object that moves; by default the room on screen.
  std::string target;  // What it zooms on; by default the room on screen.
  bool zoom_in = false;
  Callback on_end;
  float scale = 1.5f;
  Vec2 offset;
  float time = 1.2f;
  bool no_scale = false;
};

// `ld.Room`: how a location hangs among the others. Names that do not exist are answered as "".
class RoomRelations : public Service {
 public:
  using Service::Service;

  std::string Current() const;
  bool IsZoomable(const std::string& location) const;
  std::string Parent(const std::string& location) const;
  std::string CurrentParent() const;
  std::string ParentGate(const std::string& location) const;
  bool GateAwailable(const std::string& location) const;  // Whether the parent gate takes input.
  bool Opened(const std::string& location) const;         // Whether it has been visited.
  void Zoom(const RoomZoom& zoom);
};

}  // namespace sb
