/*
 * Passes calls for the diary widgets on to the interface. Adding one enters its type, module and
 * layer, and showing or hiding one changes its visibility with a fade, using the same type as the
 * key.
 */
#include "game/interface/framework/diary_facade.h"

#include "game/hubs.h"

namespace sb {
namespace {

// The module name serves twice, as the last part of the path under the game's widget folder and as
// the widget's own module name.
void AddOwnWidget(Interface& interface, WidgetType type, const std::string& module, float layer) {
  interface.CustomWidgetAdd(type, kGameWidgetFolder + module, module, layer);
}

}  // namespace

void DiaryFacade::DiaryAdd(float layer) {
  AddOwnWidget(interface, InterfaceWidget_Diary, "int_diary", layer);
}
void DiaryFacade::DiaryDcnAdd(float layer) {
  AddOwnWidget(interface, InterfaceWidget_DiaryDcn, "int_diary_dcn", layer);
}
void DiaryFacade::Btn_DiaryAdd(float layer) {
  AddOwnWidget(interface, InterfaceWidget_Btn_Diary, "int_button_diary", layer);
}
void DiaryFacade::InvestigationButtonAdd(float layer) {
  AddOwnWidget(interface, InterfaceWidget_Btn_Investigation, "int_button_investigation", layer);
}

void DiaryFacade::DiaryShow() { interface.WidgetSetVisible(InterfaceWidget_Diary, true, /*fade=*/true); }
void DiaryFacade::DiaryHide() { interface.WidgetSetVisible(InterfaceWidget_Diary, false, /*fade=*/true); }

void DiaryFacade::DiaryDcnShow(const std::string& object, Callback on_end) {
  // Without a loaded module nothing is shown and `on_end` is not called, so a caller must not rely
  // on it to continue.
  if (!modules.Find(interface.WidgetName(InterfaceWidget_DiaryDcn))) return;
  interface.WidgetSetVisible(InterfaceWidget_DiaryDcn, true, /*fade=*/true);
  common_impl.ShowCurrentInterface(object, std::move(on_end));
}

void DiaryFacade::DiaryDcnHide() {
  interface.WidgetSetVisible(InterfaceWidget_DiaryDcn, false, /*fade=*/true);
}

}  // namespace sb
