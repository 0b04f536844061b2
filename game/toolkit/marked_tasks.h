#pragma once

#include <map>
#include <optional>
#include <string>

#include "game/context.h"
#include "game/script/carried_piece.h"

namespace sb {

enum class Unmark { kClick, kDragDrop };

// What must be done in a hidden-object scene before one of its objects can be found. Absent names
// follow from the scene word <ho> and the task key <task>.
struct MarkedTaskRule {
  Unmark type_unmark = Unmark::kClick;
  std::optional<std::string> zone;      // "gfx_<ho>_unmark_<task>_zone"
  std::optional<std::string> obj_anim;  // "anm_<ho>_unmark_<task>"; "" with `animfunc` "" plays nothing.
  std::optional<std::string> animfunc;  // "unmark_<task>"
  std::string sfx;
  Callback func_start;  // Before the clip of a drop.
  Callback func_end;
  Callback func_load;  // Whenever the final look is put in place; it may run twice.

  // The rest is for kDragDrop.
  std::optional<std::string> item;  // "spr_<ho>_<task>_part_1"
  float pos_z_drop_item = 0;
  std::string sfx_get = kLiftSound;
  std::string sfx_drop_wrong;
  Callback zone_mdown;
  std::optional<std::string> anim_idle;  // The hint clip of a press on the zone; "" is "idle_<task>".
  std::string sfx_idle;
};

using MarkedTaskTable = std::map<std::string, MarkedTaskRule>;

// Wires the marked tasks of hidden-object scenes. `ho` is the scene's name without "ho_".
class MarkedTasks : public Service {
 public:
  using Service::Service;

  void MarkedTaskHoInit(const std::string& ho, const MarkedTaskTable& mark_task_arr);
  // Tries to unmark a task of the scene on screen. Success raises "<ho>_unmark_<task>" after the clip.
  void MarkedTaskHo_unmark(const std::string& ho, const std::string& task);
  // Answers the function that puts the task's final look in place.
  Callback MarkedTaskHo_unmark_func(const std::string& task, const MarkedTaskRule& record,
                                    const std::string& ho);

 private:
  void WireMarkedDrop(const std::string& ho, const std::string& task, const MarkedTaskRule& record);
  void WireMarkedClick(const std::string& ho, const std::string& task, const MarkedTaskRule& record);

  std::map<std::string, MarkedTaskTable> marked_tasks_;  // By room.
};

}  // namespace sb
