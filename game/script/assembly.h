#pragma once

#include <string>
#include <vector>

#include "game/script/section.h"

namespace sb::steps {

// One item that goes into a compound item's close-up.
struct AssemblyPart {
  std::string item;
  Clip clip;            // Its use; the clip's animation leaves the look once every part is in.
  std::string on_icon;  // The layer of the item's icon that shows it in place.
};

// A compound item finished by several items, in any order. Each use plays its part's clip and shows the
// part on the icon, so that the bar shows how far the work has come. After the last one the parts leave,
// `finish` plays, and the icon's part layers give way to its finished one.
//
//   Assemble(pass, {.need = {kPass, "hh_passbase"},
//                   .parts = {{"glue3", {kGlue, "use_glue"}, "inv_passbase3_glue"}, ...},
//                   .finish = {kPass, "get_passbase", "aud_see_allpartspass_passbase3"},
//                   .finished_icon = "inv_passbase3_back_final",
//                   .enables = {"spr_passbase3_pass3"}});
struct Assembly {
  Need need;  // What a press on a part's drop place without its item does.
  std::vector<AssemblyPart> parts;
  // Parts whose animation is empty on its first frame go back to it rather than being hidden.
  bool parts_rewind = false;
  // A part shows on the icon from the moment it is put on, not only once its clip has played.
  bool icon_at_once = false;
  Clip finish;                // Played after the last part's clip; the whole rests on its last frame.
  Names icon_leaves;          // Layers of the icon besides the parts' that the finished look hides.
  std::string finished_icon;  // Shown in their place, where the icon has such a layer.
  Effects end;                // The rest of the finished look.
  Names enables;
};

void Assemble(const Section& close_up, const Assembly& assembly);

}  // namespace sb::steps
