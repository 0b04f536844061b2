/*
 * Runs the button for the current key task. Update stores the task's id and shows or hides the
 * button, and a press toggles the toast that displays that task. Update_FromSetEventDone turns a
 * finished event into a new task or a completed one, by going through the level's task list.
 */
#include "game/interface/hud/int_button_task.h"

#include "engine/platform/phone_bridge.h"
#include "game/hubs.h"
#include "game/interface/dialogs/int_dialog_task.h"
#include "game/interface/hud/hud_layout.h"
#include "game/toolkit/scene_helpers.h"

namespace sb {
namespace {

constexpr char kButton[] = "obj_int_button_task";
constexpr char kCaption[] = "txt_int_button_task";
constexpr HudPlacement kPlacement{.narrow = {147, 0.8f}, .wide = {0}};

}  // namespace

void IntButtonTask::Init(float layer) {
  Hang(layer, "obj_int_inventory_task");
  // The callback serves later display changes; the call at the end of Init sets the first
  // placement.
  OnDisplayChange([this] { WideScreenUpdate(); });
  BindButton(kButton, {.press = [this] { ToggleToast(); },
                       .focus = {"spr_int_button_task_focus", "spr_int_button_task_focus_2"},
                       .caption = kCaption,
                       .enter = [this] { interface.InventoryOpen(); },
                       .leave = [this] { interface.InventoryClose(); },
                       .on_hud = true});
  // The button starts hidden and without input, until a task is set.
  Update(false, "none");
  common_impl.SetButtonTextColor({kCaption}, kHudCaptionSize);
  WideScreenUpdate();
}

void IntButtonTask::WideScreenUpdate() { PlaceButton(scene[kButton], kPlacement, WideMargin()); }

void IntButtonTask::Update(bool state, const std::string& task) {
  engine.log.Trace("Key task " + task + (state ? " shown" : " hidden"));
  task_current = task;
  // Input and visibility follow the same flag, so a hidden button cannot take a press.
  SetRunning(Root().SetInput(state), state);
}

void IntButtonTask::Update_FromSetEventDone(const std::string& event_name) {
  const ProgressType type = cmn.ActiveProgressType();
  // Other kinds of progress have no id prefix here and leave the task as it is.
  if (type != ProgressType::kStd && type != ProgressType::kExt) return;
  const std::string prefix = type == ProgressType::kStd ? "leveltask_" : "leveltask_ce_";

  int number = 0;
  for (const LevelTask& task : game.level_tasks) {
    // Counted before the test below, so tasks passed over keep their numbers: the third entry is
    // "leveltask_3" in standard progress, whatever the first two are.
    ++number;
    // The event has to start or end this task, and the task must have started. An end event that
    // comes before its start changes nothing.
    if ((task.start != event_name && task.end != event_name) || !ld.CheckRequirements(task.start)) continue;
    const std::string id = prefix + std::to_string(number);
    if (ld.CheckRequirements(task.end)) {
      interface.KeyTaskDone();
    } else if (id != task_current) {  // A scene's win is heard as it is won and again as it ends.
      interface.SetTask(id);
    }
    // Only the first matching task is acted on.
    return;
  }
}

// While the toast is still moving it is neither fully shown nor fully hidden, and the press does
// nothing.
void IntButtonTask::ToggleToast() {
  const auto* toast = modules.Find<IntDialogTask>();
  if (!toast) return;
  if (toast->IsFullyShown()) {
    interface.DialogTaskHide();
  } else if (toast->IsFullyHidden()) {
    if (engine.config.IsPhone()) engine.platform.bridge.SendAnalytics("ClickTask", {});
    interface.DialogTaskShow(task_current);
  }
}

}  // namespace sb
