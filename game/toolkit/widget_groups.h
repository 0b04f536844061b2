#pragma once

#include <vector>

#include "game/context.h"
#include "game/interface/framework/widget_type.h"

namespace sb {

enum class WidgetPreset {
  kEmpty,
  kDialogVideoShow,
  kDialogVideoHide,
  kDialogVideoShowNoHint,
  kDialogStoryMG
};

// Shows and hides groups of HUD widgets around videos and conversations. They fade unless `fast` is set.
class WidgetGroups : public Service {
 public:
  using Service::Service;

  void SetWidgetsVisible(const std::vector<WidgetType>& widgets, bool visible, bool fast = false);
  // A preset only names the widgets; `visible` decides what happens to them.
  void SetWidgetsVisible(WidgetPreset preset, bool visible, bool fast = false);
};

}  // namespace sb
