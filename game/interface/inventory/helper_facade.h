#pragma once

#include <optional>
#include <string>

#include "engine/base/callback.h"
#include "game/context.h"

namespace sb {

// The companion's drag object, which is also its item name in hint rows and use steps.
inline constexpr char kHelperDragObject[] = "obj_helper_cursor_drag";

// How the rest of the game reaches the helper companion.
class HelperFacade : public Service {
 public:
  using Service::Service;

  void HelperAdd(std::optional<float> layer = {});
  void HelperGet();
  void HelperSetVisible(bool visible);
  void HelperFirstVid();
  void HelperJump(const Callback& on_end = {});
  void HelperReturn();
  // The loop with which it asks for attention.
  void HelperVidStart();
  void HelperVidEnd();
  // It was dropped where it has no use.
  void HelperWrongApply();
  // The pointer enters or leaves a use place, or with `zone_gate` the gate of a zone that may hold one.
  void HelperEnterZone(const std::string& zone_gate = "");
  void HelperLeaveZone();
};

}  // namespace sb
