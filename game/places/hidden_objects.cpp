/*
 * Records the progress of a hidden-object scene in the entry of its win step and rebuilds the
 * scene from it. InitHo empties the record for a fresh start, HoTaskFind and HoItemFind append
 * finds, and ProcessHoStart replays them into the scene. Both find methods first settle which
 * scene is meant through SearchedScene, and tell its listener only after the step is started.
 * Marks on tasks live in the same entry, apart from the finds.
 */
#include "game/places/hidden_objects.h"

#include <algorithm>

#include "game/core/names.h"
#include "game/core/step_names.h"
#include "game/hubs.h"
#include "game/places/inventory_module.h"
#include "game/toolkit/scene_helpers.h"

namespace sb {
namespace {

constexpr char kTaskPanel[] = "int_taskpanel";
constexpr int kTaskNamePart = 3;

// Null, and an error in the log, for a scene that has no win step.
ProgressEntry* StartedEntry(Cmn& cmn, const std::string& ho) {
  cmn.SetEventStart(WinStepOf(ho));
  return cmn.FindEntry(WinStepOf(ho));
}

void Disable(const Obj& object) { SetEnabled(object, false).SetAlpha(0); }

void RemoveFound(const Scene& scene, const std::string& name, FoundObjects mode) {
  const Obj object = scene[name];
  if (mode == FoundObjects::kDelete) object.Delete();
  if (object.Exists()) Disable(object);
  if (const Obj shadow = scene[ShadowOf(name)]; shadow.Exists()) Disable(shadow.SetScale(0).SetRes(""));
}

// Which scene the player is searching: a room of its own, a mini scene in a zone, or one inside a
// compound item. It is asked before a find is counted, since the last find may close the scene.
class SearchedScene : public Service {
 public:
  explicit SearchedScene(const Context& context)
      : Service(context),
        room_module_(room.CurrentModule()),
        mini_scene_(room_module_ ? room_module_->mini_ho : ""),
        in_compound_item_(!interface.GetCurrentComplexInv().empty()),
        inventory_(ld.GetInventoryModule()) {}

  std::string Name(bool may_be_mini = true) const {
    if (IsInventoryScene()) return inventory_->mini_ho;
    return may_be_mini && !mini_scene_.empty() ? mini_scene_ : GetObjectName(room.GetCurrent());
  }

  bool IsInCompoundItem() const { return in_compound_item_; }

  void CountForAchievements() const {
    if (IsStory(cmn.ActiveProgressType()) && mini_scene_.empty()) interface_impl.CountTaskHoAchievement();
  }

  // A mini scene reports to its room's module, a scene of its own to the module "ho_" plus its
  // name, and a compound item to the inventory module if that has a mini scene. Otherwise nobody
  // is told.
  void Notify(const std::string& found) const {
    const PlaceModule* listener = room_module_;
    if (in_compound_item_) {
      listener = IsInventoryScene() ? inventory_ : nullptr;
    } else if (mini_scene_.empty()) {
      listener = modules.Find<PlaceModule>("ho_" + Name());
    }
    if (!listener || !listener->ItemFound) return;
    // Called through a copy, since the callback may close the scene and take the original with it.
    const auto item_found = listener->ItemFound;
    item_found(found);
  }

 private:
  bool IsInventoryScene() const { return in_compound_item_ && inventory_ && !inventory_->mini_ho.empty(); }

  // Has to be declared before mini_scene_, which is initialised from it.
  const PlaceModule* room_module_;
  const std::string mini_scene_;
  const bool in_compound_item_;
  const InventoryModule* inventory_;
};

}  // namespace

// True means that the record has just been emptied. False means that the scene was already started
// and `afresh` was not asked for, or that it has no win step.
bool HiddenObjects::InitHo(const std::string& ho, bool afresh) {
  if (!afresh && cmn.IsEventStart(WinStepOf(ho))) return false;
  ProgressEntry* win = StartedEntry(cmn, ho);
  if (!win) return false;
  win->found.clear();
  win->unmark.clear();
  win->group.clear();
  return true;
}

void HiddenObjects::ProcessHoStart(const std::string& ho, FoundObjects mode, const FoundVisitor& visit) {
  const ProgressEntry* win = cmn.FindEntry(WinStepOf(ho));
  // The insert comes first, so a call without an entry also uses up the scene's one replay.
  if (!restored_scenes_.insert(ho).second || !win) return;
  const ProgressEntry record = *win;  // The scene's callbacks may change it.

  for (const FoundRecord& find : record.found) {
    if (mode != FoundObjects::kKeep) RemoveFound(scene, find.item.empty() ? find.object : find.item, mode);
  }
  // A second pass, so that visitors run with all finds already removed, unless they are kept. An
  // item find is visited twice: by task with its object, then by item name with no object.
  for (const FoundRecord& find : record.found) {
    if (visit && !find.task.empty()) visit(find.task, find.object);
    if (visit && !find.item.empty()) visit(NamePart(find.item, kTaskNamePart), "");
  }

  Module* owner = modules.Find("ho_" + ho);
  // A scene without a module of its own belongs to the room in its hint row.
  if (const HintEntry* row = common_impl.FindHint(WinStepOf(ho)); row && !owner)
    owner = modules.Find(row->room);
  if (!owner) return;
  for (const std::string& group : record.group) owner->RunAction(group + "_func_end");
}

void HiddenObjects::HoTaskFind(const std::string& object, const std::string& task, bool no_animation,
                               float depth) {
  // A second press on the same object is not counted again.
  if (!registered_finds_.insert(object).second) return;
  const SearchedScene searched(*this);
  const std::string ho = searched.Name(room.GetCurrent().starts_with("rm_"));
  const FoundRecord find{.task = task.empty() ? NamePart(object, kTaskNamePart) : task, .object = object};
  scene[object].SetZ(depth);
  if (ProgressEntry* win = StartedEntry(cmn, ho)) win->found.push_back(find);

  interface.TaskPanelTaskComplete(ho, find.task, find.object, no_animation);
  if (!searched.IsInCompoundItem()) searched.CountForAchievements();
  searched.Notify(find.task);
}

void HiddenObjects::HoItemFind(const std::string& object, const std::string& silhouette, bool no_animation) {
  const SearchedScene searched(*this);
  // Without a silhouette the object only has to lie on its "obj_" counterpart: the step is started
  // and the listener told, but no find is recorded.
  if (silhouette.empty()) {
    if (!scene[object].Overlaps("obj_" + GetObjectName(object))) return;
    StartedEntry(cmn, searched.Name());
    searched.CountForAchievements();
    searched.Notify(object);
    return;
  }

  const FoundRecord find{NamePart(object, kTaskNamePart), object, "spr_" + GetObjectName(object)};
  if (ProgressEntry* win = StartedEntry(cmn, searched.Name())) win->found.push_back(find);
  interface.ItemPanelItemRemove(silhouette);
  if (const Obj sprite = scene[find.object]; sprite.Exists()) sprite.SetInput(false);
  searched.Notify(find.item);
  if (!no_animation) ld.FxAnmObj(find.item);
  searched.CountForAchievements();
}

void HiddenObjects::SetMarkedTask(const std::string& ho, const std::string& task) {
  // Unlike UnmarkTask this does not start the step; without an entry only the panel changes.
  if (ProgressEntry* win = cmn.FindEntry(WinStepOf(ho))) win->unmark[task].done = false;
  if (scene[kTaskPanel].Input()) interface.TaskPanelTaskMark(ho, task);
}

void HiddenObjects::UnmarkTask(const std::string& ho, const std::string& task) {
  if (ProgressEntry* win = StartedEntry(cmn, ho)) win->unmark[task].done = true;
  if (scene[kTaskPanel].Input()) interface.TaskPanelTaskUnmark(ho, task);
}

bool HiddenObjects::IsUnmarkedTask(const std::string& ho, const std::string& task) const {
  // IsMarkedTask comes first: it rules out the null entry and the missing key.
  return IsMarkedTask(ho, task) && cmn.FindEntry(WinStepOf(ho))->unmark.at(task).done;
}

bool HiddenObjects::IsMarkedTask(const std::string& ho, const std::string& task) const {
  const ProgressEntry* win = cmn.FindEntry(WinStepOf(ho));
  // An unmarked task stays in the map, so it still answers true here.
  return win && win->unmark.contains(task);
}

bool HiddenObjects::IsFindedTask(const std::string& ho, const std::string& task) const {
  return GetFindedTaskCount(ho, task) > 0;
}

bool HiddenObjects::IsFoundTask(const std::string& ho, const std::string& task) const {
  return IsFindedTask(ho, task);
}

int HiddenObjects::GetFindedTaskCount(const std::string& ho, const std::string& task) const {
  const ProgressEntry* win = cmn.FindEntry(WinStepOf(ho));
  // Several objects may share a task, and each counts: three "cup" records give 3.
  return win ? static_cast<int>(std::ranges::count(win->found, task, &FoundRecord::task)) : 0;
}

}  // namespace sb
