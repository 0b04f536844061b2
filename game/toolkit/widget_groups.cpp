/*
 * Shows or hides several interface widgets in one call, given as a list or as a preset that is
 * first turned into its list.
 */
#include "game/toolkit/widget_groups.h"

#include "game/hubs.h"

namespace sb {
namespace {

std::vector<WidgetType> WidgetsOf(WidgetPreset preset) {
  switch (preset) {
    // Showing and hiding share one list, since the direction comes from `visible` and not from the
    // preset.
    case WidgetPreset::kDialogVideoShow:
    case WidgetPreset::kDialogVideoHide:
      return {InterfaceWidget_Inventory, InterfaceWidget_BtnHint, InterfaceWidget_BtnMenu,
              InterfaceWidget_BtnMap, InterfaceWidget_Helper};
    case WidgetPreset::kDialogVideoShowNoHint:
      return {InterfaceWidget_Inventory, InterfaceWidget_BtnMenu, InterfaceWidget_BtnMap,
              InterfaceWidget_Helper};
    case WidgetPreset::kDialogStoryMG:
      return {InterfaceWidget_BtnSkip, InterfaceWidget_BtnReset, InterfaceWidget_BtnInfo,
              InterfaceWidget_BtnMenu, InterfaceWidget_BtnMap,   InterfaceWidget_Helper};
    // An empty list makes the call do nothing.
    case WidgetPreset::kEmpty:
      break;
  }
  return {};
}

}  // namespace

void WidgetGroups::SetWidgetsVisible(const std::vector<WidgetType>& widgets, bool visible, bool fast) {
  // `WidgetSetVisible` takes the opposite of `fast`, so the flag is turned here.
  for (const WidgetType widget : widgets) interface.WidgetSetVisible(widget, visible, !fast);
}

void WidgetGroups::SetWidgetsVisible(WidgetPreset preset, bool visible, bool fast) {
  SetWidgetsVisible(WidgetsOf(preset), visible, fast);
}

}  // namespace sb
