/*
 * Gives HUD tests one shared set of widgets to add while a level is set up. The function is
 * inline, so that several test sources can include it without clashing definitions.
 */
#pragma once

#include <string>

#include "tests/support/attic_fixture.h"

namespace sb {

// Adds the main story's HUD, in its order and at its layers.
inline void AddHud(Interface& interface) {
  interface.WidgetAdd(InterfaceWidget_Pause, 1800);
  interface.WidgetAdd(InterfaceWidget_BtnMenu, 8);
  interface.WidgetAdd(InterfaceWidget_BtnHint, 13);
  interface.WidgetAdd(InterfaceWidget_BtnSkip, 14);
  interface.WidgetAdd(InterfaceWidget_BtnInfo, 9);
  interface.WidgetAdd(InterfaceWidget_BtnReset, 10);
  interface.WidgetAdd(InterfaceWidget_Inventory, 9);
  // The lock button is added at layer zero, beneath the widgets around it.
  interface.ButtonLockAdd(0);
  interface.WidgetAdd(InterfaceWidget_Dialog, 20);
  interface.WidgetAdd(InterfaceWidget_Map, 16);
  interface.WidgetAdd(InterfaceWidget_BtnMap, 13);
  interface.PanelNotificationAdd(10);
  interface.ButtonTaskAdd(20);
  interface.DialogTaskAdd(20);
}

}  // namespace sb
