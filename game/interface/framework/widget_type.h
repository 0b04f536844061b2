#pragma once

namespace sb {

// The kinds of widget. The registry of `interface` maps each to the module that implements it.
enum WidgetType {
  // Built in: added with `WidgetAdd`.
  InterfaceWidget_Pause,
  InterfaceWidget_BtnMenu,
  InterfaceWidget_BtnHint,
  InterfaceWidget_BtnSkip,
  InterfaceWidget_BtnInfo,
  InterfaceWidget_BtnReset,
  InterfaceWidget_Inventory,
  InterfaceWidget_TaskPanel,
  InterfaceWidget_ItemPanel,
  InterfaceWidget_Effects,
  InterfaceWidget_DialogHo,
  InterfaceWidget_FrameSubroom,
  InterfaceWidget_Popup,
  InterfaceWidget_BlackBarText,
  InterfaceWidget_Dialog,
  InterfaceWidget_DialogVideo,
  InterfaceWidget_DialogStory,
  InterfaceWidget_DialogCharacter,
  InterfaceWidget_Window,
  InterfaceWidget_Tutorial,
  InterfaceWidget_Map,
  InterfaceWidget_BtnMap,
  InterfaceWidget_TaskHeader,
  InterfaceWidget_BtnGuide,
  InterfaceWidget_StrategyGuide,

  // Reserved: they name no module.
  InterfaceWidget_Custom,
  InterfaceWidget_Top,
  InterfaceWidget_Transporter,

  // Custom: each is entered in the registry by its own add operation, such as `LockAdd`.
  InterfaceWidget_BtnLock,
  InterfaceWidget_Lock,
  InterfaceWidget_PanelNotification,
  InterfaceWidget_ComplexInv,
  InterfaceWidget_Dialog_Hint,
  InterfaceWidget_PanelHoPair,
  InterfaceWidget_Button_Task,
  InterfaceWidget_Dialog_Task,
  InterfaceWidget_Panelsgm,
  InterfaceWidget_Panelscr,
  InterfaceWidget_Cube,
  InterfaceWidget_Helper,
  InterfaceWidget_Deploy_Inv,
  InterfaceWidget_Btn_Providence,
  InterfaceWidget_Diary,
  InterfaceWidget_DiaryDcn,
  InterfaceWidget_Btn_Diary,
  InterfaceWidget_Btn_Investigation,
};

// The node over the HUD for things in flight and for the interface's timers.
inline constexpr char InterfaceWidget_Top_Name[] = "int_top";

// A module's path is one of these followed by its name.
inline constexpr char kBaseWidgetFolder[] = "assets/shared/interface/";
inline constexpr char kGameWidgetFolder[] = "assets/interface/";  // Implementations and own widgets.

// With these the task header swaps the layers of the task panel and the inventory bar.
struct Command_TaskPanel_DecreaseZ {};
struct Command_TaskPanel_IncreaseZ {};
struct Command_Inventory_IncreaseZ {};
struct Command_Inventory_DecreaseZ {};

}  // namespace sb
