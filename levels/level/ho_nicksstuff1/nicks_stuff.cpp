/*
 * Sets up a hidden-object search with four readable notes and three finds that are marked until
 * freed, then leaves the play to the search frame.
 */
#include "levels/level/ho_nicksstuff1/nicks_stuff.h"

#include <string>

#include "game/hubs.h"

namespace sb {

void NicksStuff::Init() {
  ld.NoteInit("spr_nicksstuff1_label", "obj_nicksstuff1_note_big", {.remark = "nicksstuff1_note"});
  // The strings are built as std::string because a literal cannot be added to a plain char
  // pointer. Number "2" ties the sprite ending in "_art2" to "obj_nicksstuff1_note_big_2".
  for (const std::string number : {"1", "2", "3"}) {
    ld.NoteInit("spr_nicksstuff1_art" + number, "obj_nicksstuff1_note_big_" + number,
                {.remark = "nicksstuff1_note" + number});
  }
  for (const std::string task : {"ccc", "ddd", "kkk"}) {
    mark_task_arr[task] = {.zone = "obj_nicksstuff1_" + task + "_zone",
                           .obj_anim = "anm_nicksstuff1_click_" + task,
                           .animfunc = "click_" + task,
                           .sfx = "aud_clk_" + task + "_ho_entrypoint"};
  }
  DefineSearch({.owner = "entrypoint", .reward = "snowball", .tutorial = "ho"}, SearchEnding::kDialog);
}

}  // namespace sb
