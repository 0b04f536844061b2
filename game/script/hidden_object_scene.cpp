/*
 * Plays a word search from entry to win, keeping its finds in the active progress so that a
 * half-played picture can be rebuilt. `Define` must run first: it stores the traits that the room
 * and gate names are built from, then hooks handlers to the win step. On entry `PreOpen` prepares
 * the record, fills the task panel and removes what was already found, and presses then arrive
 * through the "TaskComplete" action. `EndDirectly` raises the win step itself, with no search
 * finished.
 */
#include "game/script/hidden_object_scene.h"

#include <utility>

#include "game/core/names.h"
#include "game/hubs.h"
#include "game/script/acts.h"
#include "game/script/row_check.h"

namespace sb {
namespace {

constexpr float kDirectEndingPause = 0.5;

// What the player acts on to free a marked task.
std::vector<std::string> MarkedTaskHandles(const std::string& word, const std::string& task,
                                           const MarkedTaskRule& rule) {
  // For the word "attic" and the task "aaa" the default zone is "gfx_attic_unmark_aaa_zone"; a
  // rule that is not a click puts "spr_attic_aaa_part_1" before it. A name given in the rule
  // replaces its default.
  const std::string zone = rule.zone.value_or("gfx_" + word + "_unmark_" + task + "_zone");
  if (rule.type_unmark == Unmark::kClick) return {zone};
  return {rule.item.value_or("spr_" + word + "_" + task + "_part_1"), zone};
}

}  // namespace

void HiddenObjectScene::Define(HoTraits traits) {
  traits_ = std::move(traits);
  if (traits_.ambience.empty()) traits_.ambience = "aud_" + traits_.owner + "_env";

  game.relations[Name()].exitroom = ExitRoom();
  common_impl.hint[WinStep()] = {.type = HintType::kWin, .room = ExitRoom(), .zz = Name(), .zz_gate = Gate()};
  AddAction("TaskComplete", [this](const ActionCall& call) { TaskComplete(call.argument); });

  cmn.AddSubscriber(WinStep(), [this] {
    if (cmn.IsEventDone(WinStep())) GiveReward();
  });
  if (!traits_.reward.empty()) {
    steps::DeclareRow({*this, *this, WinStep()}, WinStep(),
                      {{Ref::kItem, "inv_" + traits_.reward}, {Ref::kObject, ObjectOf("win")}});
  }
  if (!traits_.owner_pictures.empty())
    steps::DeclareRow({*this, *this, WinStep()}, WinStep(), InPlace(ExitRoom(), traits_.owner_pictures));
  WireMarkedTasks();
  const auto resume = [this] {
    cur_prg = cmn.ActiveProgressType();
    RestoreFreedTasks();
  };
  cmn.AddSubscriber(WinStep(), resume, Name());
}

void HiddenObjectScene::PreOpen() {
  cur_prg = cmn.ActiveProgressType();
  ld.SoundEnv(traits_.ambience);
  // The record is begun before the step is marked. A later entry finds the step done and so leaves
  // the saved finds alone.
  if (const std::string first_visit = "opn_" + Word(); !cmn.IsEventDone(first_visit)) {
    BeginRecord();
    cmn.SetEventDone(first_visit);
  }
  ld.SoundHoTheme(true);
  ShowPanel();
  for (const FoundRecord& find : Record().found) RestoreFind(find);
}

void HiddenObjectScene::Open() {
  if (traits_.tutorial.empty() || cur_prg == ProgressType::kScr) return;
  steps::Perform({*this, *this, ""}, {steps::Tutorial(traits_.tutorial)});
}

void HiddenObjectScene::PreClose() {
  ld.SoundHoTheme(false);
  HidePanel();
}

void HiddenObjectScene::BeginRecord() {
  cmn.InitHo(Word());
  for (const auto& [task, rule] : mark_task_arr) cmn.SetMarkedTask(Word(), task);
}

std::vector<TaskPanelEntry> HiddenObjectScene::TaskList() const {
  std::vector<TaskPanelEntry> list;
  for (const char* task : kTaskKeys) {
    // The hint takes the first group that takes input: the object once it is freed, until then what frees it.
    HintGroups hint = {{ObjectOf(task)}};
    const auto rule = mark_task_arr.find(task);
    const bool marked = rule != mark_task_arr.end();
    // For a marked "aaa" in "attic" the groups are {"spr_attic_aaa"} and then its handles; an
    // unmarked task has the first group alone.
    if (marked) hint.push_back(MarkedTaskHandles(Word(), task, rule->second));
    interface.TaskPanelTaskAdd(list, task, 1, marked, std::move(hint));
  }
  return list;
}

void HiddenObjectScene::ShowPanel() { interface.TaskPanelShow(TaskList(), Word()); }

void HiddenObjectScene::RestoreFind(const FoundRecord& find) {
  for (const std::string& name : {find.object, ShadowOf(find.object)}) {
    if (scene[name].Exists()) scene[name].Delete();
  }
}

void HiddenObjectScene::TaskComplete(const std::string& task) { cmn.HoTaskFind(ObjectOf(task), task); }

void HiddenObjectScene::HidePanel() { interface.TaskPanelHide(); }

void HiddenObjectScene::GiveReward() {
  if (!traits_.reward.empty()) interface.InventoryItemAdd("inv_" + traits_.reward, ObjectOf("win"));
  scene[Gate()].Delete();
}

void HiddenObjectScene::EndDirectly() {
  ld.Lock(true);
  HidePanel();
  interface_impl.StopHoAchievements();
  for (const std::string& event : {WinStep(), WinStep() + "_end"}) {
    cmn.AddSubscriber(event, [this] { interface.CheckInvPlus(); });
  }
  // The saved room is moved out of the scene before the win is marked, so progress that holds the
  // win does not point back into a finished search.
  cmn.ActiveProgress().common.currentroom = ExitRoom();
  cmn.SetEventDone(WinStep());
  cmn.CallEventHandler(WinStep(), Name());
  // The lock taken at the top is released only in this callback, so an early return added between
  // them would leave it on.
  ld.StartTimer(kDirectEndingPause, [this] {
    ld.Lock(false);
    common.GotoRoom(ExitRoom());
    interface_impl.ShowHoAchievements();
  });
}

std::string HiddenObjectScene::Word() const { return GetObjectName(Name()); }

// Looks the entry up in the active progress at each call, so it follows a switch to another kind
// of progress.
ProgressEntry& HiddenObjectScene::Record() const { return cmn.ActiveProgress().steps[WinStep()]; }

void HiddenObjectScene::WireMarkedTasks() {
  ld.MarkedTaskHoInit(Word(), mark_task_arr);
  for (const auto& [task, rule] : mark_task_arr) {
    cmn.AddSubscriber(Word() + "_unmark_" + task, ld.MarkedTaskHo_unmark_func(task, rule, Word()), Name());
  }
}

void HiddenObjectScene::RestoreFreedTasks() {
  for (const auto& [task, rule] : mark_task_arr) {
    // Once the scene is won every marked task is freed, even one that the player never freed, as
    // `EndDirectly` allows.
    if (cmn.IsEventDone(WinStep()) || cmn.IsUnmarkedTask(Word(), task)) {
      ld.MarkedTaskHo_unmark_func(task, rule, Word())();
    }
  }
}

}  // namespace sb
