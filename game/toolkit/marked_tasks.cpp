/*
 * Runs the tasks that must be done in a hidden-object scene before an object can be found. Init
 * stores the scene's table under its room name and wires each task as a click on a zone or a piece
 * dropped on one. Both routes end in MarkedTaskHo_unmark, which finds the task through the current
 * room, takes the lock, plays the clip and then reports the task done. MarkedTaskHo_unmark_func
 * instead builds a callback that sets the finished look without playing the clip.
 */
#include "game/toolkit/marked_tasks.h"

#include <utility>

#include "game/core/names.h"
#include "game/hubs.h"
#include "game/script/effects.h"
#include "game/toolkit/handlers.h"

namespace sb {
namespace {

constexpr float kCarriedDepth = 50;

// A task's objects and clip, with the defaults filled in.
struct TaskNames {
  // Later names are built from earlier ones, so the fields must stay declared in this order. For
  // `ho` "barn" and task "key", the piece is "spr_barn_key_part_1" and the clip is "unmark_key".
  TaskNames(const std::string& ho, const std::string& task, const MarkedTaskRule& record)
      : hidden_object("spr_" + ho + "_" + task),
        piece(record.item.value_or(hidden_object + "_part_1")),
        shadow(ShadowOf(piece)),
        zone(record.zone.value_or("gfx_" + ho + "_unmark_" + task + "_zone")),
        animation(record.obj_anim.value_or("anm_" + ho + "_unmark_" + task)),
        clip(record.animfunc.value_or("unmark_" + task)) {}

  std::string hidden_object;
  std::string piece;
  std::string shadow;
  std::string zone;
  std::string animation;
  std::string clip;
};

// A missing object is logged but still returned, so the wiring goes on.
Obj Expected(const Obj& object, Log& log) {
  if (!object.Exists()) log.Trace("Error: Object not created - " + object.Name());
  return object;
}

// A shadow is optional, so a missing one is passed over without a log entry.
void ShowShadow(const Obj& shadow, bool shown) {
  if (shadow.Exists()) shadow.SetAlpha(shown ? 1 : 0);
}

}  // namespace

void MarkedTasks::MarkedTaskHoInit(const std::string& ho, const MarkedTaskTable& mark_task_arr) {
  // This key must equal the room's name, because unmarking looks the table up by the current room.
  marked_tasks_["ho_" + ho] = mark_task_arr;
  for (const auto& [task, record] : mark_task_arr) {
    if (record.type_unmark == Unmark::kDragDrop) {
      WireMarkedDrop(ho, task, record);
    } else {
      WireMarkedClick(ho, task, record);
    }
  }
}

void MarkedTasks::WireMarkedDrop(const std::string& ho, const std::string& task,
                                 const MarkedTaskRule& record) {
  const TaskNames names(ho, task, record);
  const Obj piece = Expected(scene[names.piece], engine.log);
  piece.SetZ(record.pos_z_drop_item).Set(Prop::kDrag, true);
  AppendHandler(piece, Event::kPress, [=, this](const PointerEvent&) {
    piece.SetZ(kCarriedDepth);
    ShowShadow(scene[names.shadow], false);
    ld.SoundSfx(record.sfx_get);
  });
  AppendHandler(piece, Event::kDrop, [=, this](const PointerEvent&) { MarkedTaskHo_unmark(ho, task); });
  AppendCursor(ld, piece, CURSOR_GET);

  const Obj zone = Expected(scene[names.zone], engine.log);
  // One answer is given per press: the task's own handler if set, a remark alone if no idle clip
  // is given, or else the idle clip through Need.
  zone.On(Event::kPress, [=, this] {
    if (record.zone_mdown) return record.zone_mdown();
    const std::string remark = "need_" + ho + "_" + task;
    if (!record.anim_idle) return common_impl.ShowBbt(remark);
    ld.Anim.Need(names.animation, record.anim_idle->empty() ? "idle_" + task : *record.anim_idle, remark,
                 record.sfx_idle);
  });
  AppendCursor(ld, zone, CURSOR_USE);
}

void MarkedTasks::WireMarkedClick(const std::string& ho, const std::string& task,
                                  const MarkedTaskRule& record) {
  const Obj zone = Expected(scene[TaskNames(ho, task, record).zone], engine.log);
  AppendHandler(zone, Event::kPress, [=, this](const PointerEvent&) { MarkedTaskHo_unmark(ho, task); });
  AppendCursor(ld, zone, CURSOR_HAND);
}

void MarkedTasks::MarkedTaskHo_unmark(const std::string& ho, const std::string& task) {
  const auto table = marked_tasks_.find(room.GetCurrent());
  if (table == marked_tasks_.end() || !table->second.contains(task)) return;
  const MarkedTaskRule record = table->second.at(task);
  const TaskNames names(ho, task, record);
  const bool dropped = record.type_unmark == Unmark::kDragDrop;

  // A failed drop returns before anything is locked or deleted, so the piece can be tried again.
  if (dropped && !ld.ApplyCheck(names.piece, names.zone, false)) {
    scene[names.piece].SetZ(record.pos_z_drop_item);
    ShowShadow(scene[names.shadow], true);
    return ld.SoundSfx(record.sfx_drop_wrong);
  }

  common_impl.Lock(true);
  scene[names.zone].Delete();
  if (dropped) {
    scene[names.piece].Delete();
    Invoke(record.func_start);
  }
  // The lock is released only here, so the clip call has to reach this callback. Unlocking comes
  // first, so the event and the task's callbacks start without this lock.
  const auto finish = [=, this] {
    common_impl.Lock(false);
    cmn.UnmarkTask(ho, task);
    cmn.CallEventHandler(ho + "_unmark_" + task);
    Invoke(record.func_end);
    Invoke(record.func_load);
  };
  ld.AnimPlay(names.animation, names.clip, finish, record.sfx);
}

Callback MarkedTasks::MarkedTaskHo_unmark_func(const std::string& task, const MarkedTaskRule& record,
                                               const std::string& ho) {
  return [this, names = TaskNames(ho, task, record), func_load = record.func_load] {
    // A click task may have no piece or shadow, and a finished task has already lost its zone, so
    // each object is checked first.
    for (const std::string& name : {names.piece, names.shadow, names.zone}) {
      if (scene[name].Exists()) scene[name].Delete();
    }
    if (!names.animation.empty()) scene[names.animation].PoseClip(names.clip, steps::kLastFrame);
    scene[names.hidden_object].SetAlpha(1).SetInput(true);
    Invoke(func_load);
  };
}

}  // namespace sb
