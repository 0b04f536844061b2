/*
 * Sets up a hidden-object search in which three finds must first be freed by dragging a tool to
 * them. A small table drives the setup: each row becomes a mark record under its task, and the
 * search frame does the rest.
 */
#include "levels/level/ho_forgottenstuff2/forgotten_stuff.h"

#include <array>
#include <string>

namespace sb {
namespace {

// What shuts each marked find away, and the clip of the tool that frees it.
struct ShutAway {
  const char* task;
  const char* clip;
  const char* tool;
};
// The row for "bbb" plays the clip "use_scissors" with the sound
// "aud_use_scissors_ho_townsquare2", and its dragged item's name ends in "_drag_bbb".
constexpr std::array kShutAway = {ShutAway{"bbb", "use_scissors", "scissors"},
                                  ShutAway{"hhh", "use_eraser", "eraser"}, ShutAway{"lll", "use_key", "key"}};

}  // namespace

void ForgottenStuff::Init() {
  for (const ShutAway& shut : kShutAway) {
    const std::string task = shut.task;
    mark_task_arr[task] = {.type_unmark = Unmark::kDragDrop,
                           .obj_anim = "anm_" + Word() + "_unmark_" + task,
                           .animfunc = shut.clip,
                           .sfx = std::string("aud_use_") + shut.tool + "_ho_townsquare2",
                           .item = "spr_" + Word() + "_drag_" + task};
  }
  DefineSearch({.owner = "townsquare2", .ambience = "aud_ho_townsquare2_env", .reward = "electricaltape"},
               SearchEnding::kDialog);
  // A find's shadow is a separate object, so it has to go with the find; the check allows for
  // finds without one.
  ItemFound = [this](const std::string& task) {
    if (const Obj shadow = scene[ObjectOf(task) + "_sh"]; shadow.Exists()) shadow.Delete();
  };
}

}  // namespace sb
