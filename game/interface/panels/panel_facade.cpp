#include "game/interface/panels/panel_facade.h"

#include "game/hubs.h"

namespace sb {

void PanelFacade::TaskPanelTaskAdd(std::vector<TaskPanelEntry>& list, const std::string& task, int count,
                                   bool marked, HintGroups hint) {
  list.push_back({task, count, marked, std::move(hint)});
}

std::string PanelFacade::TaskPanelGetTaskId(const std::string& scene_name, const std::string& task) {
  return "tsk_" + scene_name + "_" + task;
}

void PanelFacade::TaskPanelShow(std::vector<TaskPanelEntry> /*list*/, const std::string& /*scene_name*/) {}

void PanelFacade::TaskPanelHide() {}

void PanelFacade::TaskPanelTaskComplete(const std::string& /*scene_name*/, const std::string& /*task*/,
                                        const std::string& /*object*/, bool /*no_anim*/) {}

void PanelFacade::TaskPanelTaskMark(const std::string& /*scene_name*/, const std::string& /*task*/) {}

void PanelFacade::TaskPanelTaskUnmark(const std::string& /*scene_name*/, const std::string& /*task*/) {}

void PanelFacade::TaskPanelHoHintShow() {}

void PanelFacade::TaskPanelHideTextPanel(const std::string& /*scene_name*/) {}

void PanelFacade::TaskPanelShowTextPanel(const std::string& /*scene_name*/) {}

void PanelFacade::TaskPanelShowTaskLast(const TaskPanelEntry& /*task*/) {}

void PanelFacade::TaskPanelSetPosTaskByRule(int /*words*/) {}

void PanelFacade::ItemPanelItemAdd(std::vector<ItemPanelEntry>& /*list*/, const std::string& /*item*/,
                                   HintGroups /*hint*/) {}

void PanelFacade::ItemPanelShow(std::vector<ItemPanelEntry> /*list*/) {}

void PanelFacade::ItemPanelHide() {}

void PanelFacade::ItemPanelItemRemove(const std::string& /*picture*/) {}

void PanelFacade::ItemShowObject(const std::string& /*picture*/) {}

void PanelFacade::ItemPanelHoHintShow() {}

void PanelFacade::ItemPanelTryToComplete() {}

void PanelFacade::DialogHoShow(const std::string& /*scene_name*/) {}

void PanelFacade::PanelhopairAdd(float layer) {
  interface.CustomWidgetAdd(InterfaceWidget_PanelHoPair, "assets/interface/int_panelhopair",
                            "int_panelhopair", layer);
}

}  // namespace sb
