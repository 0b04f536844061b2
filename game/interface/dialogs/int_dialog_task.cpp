/*
 * Shows the current goal on a toast that types its text, holds it and closes by itself or at a
 * press. Show starts the typing, whose end calls Hold; Hold's timer calls Hide, and the end of the
 * closing animation calls OnClosed. The show and hide flags are both false between the settled
 * states.
 */
#include "game/interface/dialogs/int_dialog_task.h"

#include <utility>

#include "game/hubs.h"
#include "game/interface/framework/fades.h"
#include "game/interface/framework/fitting.h"

namespace sb {
namespace {

constexpr char kBody[] = "obj_int_dialog_task";
constexpr char kBack[] = "anm_int_dialog_task_task_back";
constexpr char kGoal[] = "txt_int_dialog_task_description";
constexpr char kHoldTimer[] = "tmr_int_dialog_task_showing_timer";
// The goal's box on the toast: a long goal is set smaller to fit it.
constexpr float kGoalHeight = 50;
constexpr float kGoalFadeTime = 0.5f;

}  // namespace

void IntDialogTask::Init(float layer) {
  Hang(layer);
  OnDisplayChange([this] { Place(); });
  FreezeOnLevelPause();
  show = false;
  hide = true;
  goal_size_ = scene[kGoal].Number(Prop::kFontSize);
  scene[kBody].SetAlpha(0).SetInput(false).On(Event::kPress, [this] { Hide(); });
  Place();
}

void IntDialogTask::Show(const TaskToastRecord& record) {
  show = hide = false;
  scene["txt_int_dialog_task_header"].SetText("str_dialog_task_header_" + record.state);
  const Obj goal = scene[kGoal];
  goal.SetText("");
  func_end_ = record.func_end;
  Place();

  const std::string goal_id = "str_dialog_task_" + record.task;
  // The whole goal is fitted before the typing begins, so the letters keep one size while they
  // appear.
  ShrinkToHeight(goal.SetFontSize(goal_size_).SetText(goal_id), kGoalHeight);
  FadeIn(goal, kGoalFadeTime, Ease::kLinear);
  common_impl.PrintText(kGoal, goal_id, SHOWED_TIME, [this] { Hold(); });

  // Pressable whenever it can be seen: a press closes it in any phase.
  scene[kBody].SetAlpha(1).SetInput(true);
  ld.AnimPlay(kBack, "task_start",
              [this] { ld.AnimPlay(kBack, "task_static", [this] { ld.AnimPlay(kBack, "task_static"); }); });
}

void IntDialogTask::Hide() {
  // A press may come during the hold; without this the timer would close the toast a second time.
  ld.CancelTimer(kHoldTimer);
  show = hide = false;
  ld.AnimPlay(kBack, "task_close", [this] { OnClosed(); });
}

void IntDialogTask::Place() { scene[kBack].SetX(POS_X); }

void IntDialogTask::Hold() {
  show = true;
  hide = false;
  ld.CancelTimer(kHoldTimer);
  ld.StartTimer(kHoldTimer, SHOWED_TIME, [this] { Hide(); });
}

void IntDialogTask::OnClosed() {
  show = false;
  hide = true;
  scene[kBody].SetAlpha(0).SetInput(false);
  // The function is taken out before it runs, so it runs once, and if it shows another toast the
  // new toast's function is not wiped.
  Invoke(std::exchange(func_end_, nullptr));
}

}  // namespace sb
