#pragma once

#include <optional>
#include <string>

#include "game/context.h"

namespace sb {

// A nine-slice frame: its wanted outer size, and the sizes of a corner and of the stretching middle.
struct FrameGrid {
  Vec2 grid;
  Vec2 corner;
  Vec2 mid;
};

// How a frame's size follows from its content's. On either axis 0 means "not set".
struct GridSizing {
  Vec2 fixed;
  Vec2 border;  // Added once, not for each side.
  Vec2 min;
  Vec2 max;
};

// Lays out frames, and switches the interface as a whole.
class InterfaceLayout : public Service {
 public:
  using Service::Service;

  // Sizes the grid "grd_<frame>" round its origin, and places those of its nine anchor points that
  // exist: "pnt_<frame>_mid", "_top", "_rgt_top" and so on.
  void FrameGridSet(const std::string& frame, const FrameGrid& params);
  static Vec2 GetParamsForGrid(const GridSizing& sizing, Vec2 content);

  void InterfaceSetVisible(bool visible, bool fade = false);
  // The pause overlay stays usable while the rest is off.
  void InterfaceSetInput(bool input);
  // Crops and squeezes a widget's root on a notched phone.
  void FitWidgetToPhone(const std::string& widget);
  // How far the screen reaches beyond each side of the field: 0 to 171.
  float GetWideMargin() const;

  // Everything after the first "_".
  static std::optional<std::string> GetObjectName(const std::string& name);
  // "casual" or "adv".
  std::string GetGameModeDesc() const;
  float GetGlobalVector(const std::string& first, const std::string& second) const;
};

}  // namespace sb
