#pragma once

#include <optional>

#include "engine/scene/obj.h"

namespace sb {

// Lets a scene's own panel stand in for a look's list. The scene draws it in field coordinates, where it is
// to be once the look has slid in.
class PanelSwap {
 public:
  // `shown_y` is the y of the look's root then. Does nothing during a swap, or without such a panel.
  void Begin(const Obj& list, const Obj& own_panel, const Obj& look_root, float shown_y);
  // Does nothing without a swap.
  void End();

 private:
  struct Swapped {
    Obj list;
    Obj own_panel;
    Vec2 shift;
  };

  std::optional<Swapped> swapped_;
};

}  // namespace sb
