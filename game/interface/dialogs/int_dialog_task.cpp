#include "game/interface/dialogs/int_dialog_task.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "game/hubs.h"
#include "game/interface/dialogs/int_tutorial.h"
#include "game/interface/dialogs/reading_time.h"
#include "game/interface/framework/fades.h"
#include "game/interface/framework/fitting.h"
#include "game/interface/hud/int_panel_notification.h"
#include "game/interface/inventory/int_complex_inv.h"

namespace sb {
namespace {

constexpr char kBody[] = "obj_int_dialog_task";
constexpr char kBack[] = "anm_int_dialog_task_task_back";
constexpr char kGoal[] = "txt_int_dialog_task_description";
constexpr char kHoldTimer[] = "tmr_int_dialog_task_showing_timer";
constexpr float kGoalHeight = 50;
constexpr float kGoalFadeTime = 0.5f;
constexpr char kReturnTimer[] = "tmr_int_dialog_task_after_tip";
// A box that follows another comes within this time of the first one's close; the toast waits for it.
constexpr float kReturnDelay = 0.4f;
// Typed for less than this, a goal has shown hardly a word: it can wait for a card and come back whole.
constexpr float kBarelyBegun = 1;
// How long a goal met while it was still typing stays once it has typed out.
constexpr float kReachedHold = 1;
// The state of a toast that the player asked for with the task button.
constexpr char kAskedState[] = "current_task";
// A hidden-object scene and a puzzle, whose finds and pieces lie anywhere, the top too.
constexpr std::array<std::string_view, 2> kBoardPrefixes = {"ho_", "mg_"};

}  // namespace

void IntDialogTask::Init(float layer) {
  Hang(layer);
  OnDisplayChange([this] { Place(); });
  FreezeOnLevelPause();
  goal_size_ = scene[kGoal].Number(Prop::kFontSize);
  scene[kBody].SetAlpha(0).SetInput(false).On(Event::kPress, [this] { Pressed(); });
  Place();
}

void IntDialogTask::Show(const TaskToastRecord& record) {
  if (IsCovered(record)) {
    waiting_ = record;
    return;
  }
  // A toast still up is replaced: its hold ends here rather than over the new goal's typing.
  ld.CancelTimer(kHoldTimer);
  Callback replaced = hide ? nullptr : std::exchange(func_end_, nullptr);
  record_ = record;
  waiting_.reset();
  closing_ = false;
  cut_short_ = false;
  if (record.task != reached_task_) reached_task_.clear();
  show = hide = false;
  func_end_ = record.func_end;
  shown_at_ = engine.Now();
  Place();
  scene["txt_int_dialog_task_header"].SetText("str_dialog_task_header_" + record.state);

  const std::string goal_id = "str_dialog_task_" + record.task;
  const Obj goal = scene[kGoal];
  ShrinkToHeight(goal.SetFontSize(goal_size_).SetText(goal_id), kGoalHeight);
  FadeIn(goal, kGoalFadeTime, Ease::kLinear);
  common_impl.PrintText(kGoal, goal_id, SHOWED_TIME, [this] { Hold(); });

  scene[kBody].SetAlpha(1).SetInput(true);
  ld.AnimPlay(kBack, "task_start",
              [this] { ld.AnimPlay(kBack, "task_static", [this] { ld.AnimPlay(kBack, "task_static"); }); });
  Invoke(std::move(replaced));
}

void IntDialogTask::Hide() {
  ld.CancelTimer(kHoldTimer);
  common_impl.StopPrinting(kGoal);
  show = hide = false;
  closing_ = true;
  scene[kBody].SetInput(false);
  ld.AnimPlay(kBack, "task_close", [this] { OnClosed(); });
}

// A player who clicks at the goal as it types wants to read it, not to lose it.
void IntDialogTask::Pressed() {
  if (hide || closing_) return;
  if (show) return Hide();
  common_impl.ShowText(kGoal);
}

void IntDialogTask::GiveWay(bool come_back) {
  ld.CancelTimer(kReturnTimer);
  if (hide) return;
  // Gone at once, since a box or a close-up comes in quicker than the close clip runs. A toast on its way out
  // is not brought back; one still typing always is, since a new goal is read whole.
  if (!closing_ && (come_back || !show)) {
    waiting_ = record_;
    waiting_->func_end = std::exchange(func_end_, nullptr);
    cut_short_ = !show;
  }
  ld.CancelTimer(kHoldTimer);
  common_impl.StopPrinting(kGoal);
  scene[kBack].Stop();
  OnClosed();
}

void IntDialogTask::SaidBeside() {
  if (!hide && !show && !closing_ && engine.Now() - shown_at_ < kBarelyBegun) GiveWay();
}

void IntDialogTask::WayCleared() {
  if (!waiting_) return;
  ld.StartTimer(kReturnTimer, kReturnDelay, [this] {
    if (!waiting_ || IsCovered(*waiting_)) return;
    const TaskToastRecord record = *std::exchange(waiting_, std::nullopt);
    Show(record);
  });
}

void IntDialogTask::GoalReached(const std::string& task) {
  // A new goal is read whole, even when the player has met it at once: it closes once it has typed out.
  if (waiting_ && waiting_->task == task) {
    if (cut_short_) {
      reached_task_ = task;
    } else {
      ld.CancelTimer(kReturnTimer);
      Invoke(std::exchange(waiting_, std::nullopt)->func_end);
    }
  }
  if (hide || closing_ || record_.task != task) return;
  if (show) {
    Hide();
  } else {
    reached_task_ = task;
  }
}

void IntDialogTask::TalkBegins() {
  talking_ = true;
  GiveWay(/*come_back=*/true);
}

void IntDialogTask::TalkEnded() {
  talking_ = false;
  WayCleared();
}

void IntDialogTask::RoomEntered() {
  if (IsOnBoard()) {
    GiveWay(false);
  } else {
    WayCleared();
  }
}

bool IntDialogTask::IsCovered(const TaskToastRecord& record) const {
  const auto* card = modules.Find<IntPanelNotification>();
  const bool said_beside = card && card->IsUp();
  return talking_ || IsTipUp() ||
         ((common.IsInSubRoom() || IsItemOpen() || IsOnBoard() || said_beside) &&
          record.state != kAskedState);
}

bool IntDialogTask::IsOnBoard() const {
  const std::string& room_name = common.GetRoomEntered();
  return std::ranges::any_of(kBoardPrefixes,
                             [&](std::string_view prefix) { return room_name.starts_with(prefix); });
}

bool IntDialogTask::IsItemOpen() const {
  const auto* close_up = modules.Find<IntComplexInv>();
  return close_up && !close_up->GetCurrentName().empty();
}

bool IntDialogTask::IsTipUp() const {
  const auto* box = modules.Find<IntTutorial>();
  return box && box->IsActive();
}

void IntDialogTask::Place() { scene[kBack].SetX(POS_X); }

void IntDialogTask::Hold() {
  show = true;
  const float reading = ReadingTime(engine.strings.Get("str_dialog_task_" + record_.task));
  // The typing is read as it goes, also when a press cut it short.
  const auto typed_for = static_cast<float>(engine.Now() - shown_at_);
  const float hold =
      record_.task == reached_task_ ? kReachedHold : std::max(SHOWED_TIME, reading - typed_for);
  ld.CancelTimer(kHoldTimer);
  ld.StartTimer(kHoldTimer, hold, [this] { Hide(); });
}

void IntDialogTask::OnClosed() {
  closing_ = false;
  show = false;
  hide = true;
  scene[kBody].SetAlpha(0).SetInput(false);
  if (!waiting_) reached_task_.clear();  // Asked for again later, it holds as long as any.
  Invoke(std::exchange(func_end_, nullptr));
}

}  // namespace sb
