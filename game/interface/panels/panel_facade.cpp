/*
 * Stands between the hidden-object scenes and the panels that draw their lists. Showing a list
 * sets a countdown of what is still to be found, and each reported find lowers it, so a list has
 * to be shown before its finds are reported. At zero the scene's step is marked as won, whether or
 * not a panel is there to show it. Panels are looked up anew on each call and may be absent. Words
 * and pictures have separate countdowns but share the switch of the inventory bar and the start of
 * the achievements.
 */
#include "game/interface/panels/panel_facade.h"

#include <algorithm>
#include <utility>

#include "game/core/step_names.h"
#include "game/hubs.h"
#include "game/interface/inventory/int_inventory.h"
#include "game/interface/panels/int_dialog_ho.h"
#include "game/interface/panels/int_itempanel.h"
#include "game/interface/panels/int_taskheader.h"
#include "game/interface/panels/int_taskpanel.h"
#include "game/places/inventory_module.h"

namespace sb {
namespace {

constexpr char kSceneWithoutReward[] = "mhoropehookext";

// Empty both when the room has no open mini scene and when it has no module.
std::string MiniScene(const RoomManager& room) {
  const PlaceModule* place = room.CurrentModule();
  return place ? place->mini_ho : "";
}

std::string NamedOrCurrent(const RoomManager& room, const std::string& scene_name) {
  return scene_name.empty() ? GetObjectName(room.GetCurrent()) : scene_name;
}

ProgressEntry& WinEntry(const Cmn& cmn, const std::string& scene_name) {
  return cmn.ActiveProgress().steps[WinStepOf(scene_name)];
}

// Brings one word to where the player left it. A count of 3 with two records of that task leaves
// 1, and more records than the count leave 0 rather than a negative number. The entry must still
// carry its bare key, as the records are kept under that.
void Restore(TaskPanelEntry& task, const ProgressEntry& win) {
  const auto unmark = win.unmark.find(task.name);
  if (unmark != win.unmark.end() && unmark->second.done) task.marked = false;
  const auto found = static_cast<int>(std::ranges::count(win.found, task.name, &FoundRecord::task));
  task.count = std::max(0, task.count - found);
}

void ResumeAtExit(const Cmn& cmn, GameTables& game, const std::string& scene_name) {
  // Room names carry the "ho_" prefix, scene names do not.
  cmn.ActiveProgress().common.currentroom = game.relations["ho_" + scene_name].exitroom;
}

void CallHoComplete(const Modules& modules, const std::string& scene_name) {
  if (auto* place = modules.Find<PlaceModule>("ho_" + scene_name)) place->HoComplete();
}

}  // namespace

void PanelFacade::TaskPanelTaskAdd(std::vector<TaskPanelEntry>& list, const std::string& task, int count,
                                   bool marked, HintGroups hint, std::optional<TaskGroup> group) {
  // A group without a name is treated as no group at all.
  if (group && group->group_name.empty()) group.reset();
  list.push_back({task, count, marked, std::move(hint), std::move(group)});
}

std::string PanelFacade::TaskPanelGetTaskId(const std::string& scene_name, const std::string& task) {
  return "tsk_" + scene_name + "_" + task;
}

// Rebuilds the list from the record, counts what is left and brings in the panels. Counts of 1 and
// 3 with one of the three found give a countdown of 1 + 2 = 3.
void PanelFacade::TaskPanelShow(std::vector<TaskPanelEntry> list, const std::string& scene_name) {
  const std::string name = NamedOrCurrent(room, scene_name);
  SetSearchMode(true);
  TrackSearch(name);

  ProgressEntry& win = WinEntry(cmn, name);
  task_countdown_ = 0;
  for (TaskPanelEntry& task : list) {
    // A first visit has nothing to restore. `start` is set only after the loop, so this still sees
    // the state from before the call.
    if (win.start) Restore(task, win);
    // Only now may the key become an id: Restore compares bare keys, and would find no record for
    // "tsk_attic_key".
    task.name = TaskPanelGetTaskId(name, task.name);
    task_countdown_ += task.count;
  }
  // An empty list does not count as a start.
  if (!list.empty()) win.start = true;

  auto* panel = modules.Find<IntTaskpanel>();
  if (!panel) return;
  auto* header = modules.Find<IntTaskheader>();
  // Without a task header the panel comes in by itself. With one, header, inventory bar and panel
  // share the space, and each has its own way of showing for that.
  if (!header) return panel->Show(std::move(list));
  header->Show();
  if (auto* bar = modules.Find<IntInventory>()) bar->ShowForTaskHeader();
  panel->ShowForTaskHeader(std::move(list));
}

void PanelFacade::TaskPanelHide() {
  // Comes before the look-up, so the inventory gets its input back even when there is no panel to
  // hide.
  SetSearchMode(false);
  auto* panel = modules.Find<IntTaskpanel>();
  if (!panel) return;
  auto* header = modules.Find<IntTaskheader>();
  if (!header) return panel->Hide();
  header->Hide();
  if (auto* bar = modules.Find<IntInventory>()) bar->HideForTaskHeader();
  panel->HideForTaskHeader();
}

// Counts one find, ends the scene on the last one and lets the panel show it. The win is stored
// before the animation starts, so it does not depend on the animation being seen to its end.
void PanelFacade::TaskPanelTaskComplete(const std::string& scene_name, const std::string& task,
                                        const std::string& object, bool no_anim) {
  const std::string name = NamedOrCurrent(room, scene_name);
  // Testing for exactly zero lets the ending run once for a shown list, as a further find takes
  // the count below it.
  if (--task_countdown_ == 0) {
    // Has to be taken before the panel hears of the find: the list's look lifts it when no find is
    // animating, which for a find without animation can be within that very call.
    common_impl.LockCustom(kTaskCompletionLock, true);
    cmn.SetSceneWon(WinStepOf(name));
    // Only a scene that is the room itself sets the room to resume in and calls its module. The
    // end of a mini scene leaves the room around it as it is.
    if (GetObjectName(room.GetCurrent()) == name && MiniScene(room) != name) {
      ResumeAtExit(cmn, game, name);
      CallHoComplete(modules, name);
    }
  }
  if (auto* panel = modules.Find<IntTaskpanel>()) {
    panel->CompleteTask(TaskPanelGetTaskId(name, task), object, no_anim);
  } else {
    // With no panel there is no animation to lift the lock at its end, so it is lifted here.
    common_impl.LockCustom(kTaskCompletionLock, false);
    ld.LogTrace("func interface.TaskPanelTaskComplete need int_taskpanel!");
  }
}

void PanelFacade::TaskPanelTaskMark(const std::string& scene_name, const std::string& task) {
  if (auto* panel = modules.Find<IntTaskpanel>())
    panel->SetTaskMark(TaskPanelGetTaskId(scene_name, task), true);
}

void PanelFacade::TaskPanelTaskUnmark(const std::string& scene_name, const std::string& task) {
  if (auto* panel = modules.Find<IntTaskpanel>())
    panel->SetTaskMark(TaskPanelGetTaskId(scene_name, task), false);
}

void PanelFacade::TaskPanelHoHintShow() {
  if (auto* panel = modules.Find<IntTaskpanel>()) panel->ShowHoHint();
}

void PanelFacade::TaskPanelHideTextPanel(const std::string& scene_name) {
  if (auto* look = modules.Find<IntTaskpanelImpl>()) look->HideTextPanel(scene_name);
}

void PanelFacade::TaskPanelShowTextPanel(const std::string& scene_name) {
  if (auto* look = modules.Find<IntTaskpanelImpl>()) look->ShowTextPanel(scene_name);
}

void PanelFacade::TaskPanelShowTaskLast(const TaskPanelEntry& task) {
  // Goes straight to the look and leaves the countdown alone, so this word is not one of the finds
  // that win the scene.
  if (auto* look = modules.Find<IntTaskpanelImpl>()) look->ShowTaskLast({task.name, task.count, task.marked});
}

void PanelFacade::TaskPanelSetPosTaskByRule(int words) {
  if (auto* look = modules.Find<IntTaskpanelImpl>()) look->SetPosTaskByRule(words);
}

void PanelFacade::ItemPanelItemAdd(std::vector<ItemPanelEntry>& list, const std::string& item,
                                   HintGroups hint, HintForm form) {
  const std::string name = GetPictureSceneName();
  // A find is known by its key: a record of a find by word has no `item`, and a key may be part of any name.
  const auto names_item = [&](const FoundRecord& find) { return find.task == item; };
  // No record means that nothing has been found yet, and the item is added.
  const ProgressEntry* win = cmn.FindEntry(WinStepOf(name));
  if (win && std::ranges::any_of(win->found, names_item)) return;
  const std::string stem = name + "_" + item;
  // By default the hint points at the object of the item itself: "key" in scene "attic" becomes
  // the picture "itm_attic_key" with the hint "obj_attic_key".
  if (hint.empty()) hint = {{"obj_" + stem}};
  list.push_back({"itm_" + stem, std::move(hint), form});
}

void PanelFacade::ItemPanelShow(std::vector<ItemPanelEntry> list) {
  // Found items were left out when the list was built, so its size is what is left to find. It has
  // to be read before the list is moved into the panel.
  item_countdown_ = static_cast<int>(list.size());
  SetSearchMode(true);
  TrackSearch(GetRoomSceneName());
  if (auto* panel = modules.Find<IntItempanel>()) panel->Show(std::move(list));
}

void PanelFacade::ItemPanelHide() {
  SetSearchMode(false);
  if (auto* panel = modules.Find<IntItempanel>()) panel->Hide();
}

// Takes a picture off the panel and, after the last one, ends the scene. With neither a mini scene
// nor a compound item open, the scene is the room, and a saved game resumes at its exit. Otherwise
// the dialog comes up and the room to resume in is left unchanged.
void PanelFacade::ItemPanelItemRemove(const std::string& picture) {
  if (auto* panel = modules.Find<IntItempanel>()) panel->DeleteObject(picture);
  if (--item_countdown_ != 0) return;

  const std::string name = GetPictureSceneName();
  cmn.SetSceneWon(WinStepOf(name));
  if (MiniScene(room).empty() && interface.GetCurrentComplexInv().empty()) {
    ResumeAtExit(cmn, game, name);
  } else {
    common_impl.DialogHo_Show();
  }
  // Called in both cases, but it does something only if a module is registered under "ho_" and
  // this name.
  CallHoComplete(modules, name);
}

void PanelFacade::ItemShowObject(const std::string& picture) {
  if (auto* panel = modules.Find<IntItempanel>()) panel->ShowObject(picture);
}

void PanelFacade::ItemPanelHoHintShow() {
  if (auto* panel = modules.Find<IntItempanel>()) panel->ShowHoHint();
}

void PanelFacade::ItemPanelTryToComplete() {
  if (auto* panel = modules.Find<IntItempanel>()) panel->TryCompleteHo();
}

void PanelFacade::DialogHoShow(const std::string& scene_name) {
  const std::string mini_scene = MiniScene(room);
  // An open mini scene goes before the name passed in, so the dialog shows the picture of the
  // scene actually being played.
  const std::string name = mini_scene.empty() ? NamedOrCurrent(room, scene_name) : mini_scene;
  auto* dialog = modules.Find<IntDialogHo>();
  if (dialog && name != kSceneWithoutReward) dialog->Show("spr_" + name + "_win");
}

std::string PanelFacade::GetRoomSceneName() const { return NamedOrCurrent(room, MiniScene(room)); }

std::string PanelFacade::GetPictureSceneName() const {
  // The inventory module is asked for only while a compound item is open. If that item holds no
  // mini scene, the room's name is used.
  const InventoryModule* items = interface.GetCurrentComplexInv().empty() ? nullptr : ld.GetInventoryModule();
  return items && !items->mini_ho.empty() ? items->mini_ho : GetRoomSceneName();
}

// A panel takes the place of the inventory bar, unless the task header lets them share it.
void PanelFacade::SetSearchMode(bool searching) {
  // Input is taken from the bar even when the task header keeps it in view, so during a search it
  // can be seen but not used.
  interface.WidgetSetInput(InterfaceWidget_Inventory, !searching);
  interface.EnableZoom(searching);
  if (!modules.Find<IntTaskheader>()) interface.WidgetSetVisible(InterfaceWidget_Inventory, !searching, true);
}

void PanelFacade::TrackSearch(const std::string& scene_name) {
  // A mini scene is left out, since it is played inside another scene and would start the
  // achievements under its own name.
  if (IsStory(cmn.ActiveProgressType()) && MiniScene(room).empty())
    interface_impl.StartHoAchievements(scene_name);
}

}  // namespace sb
