/*
 * Decides whether a group of objects can be hinted at and where the sparkle for an object goes.
 */
#include "game/interface/panels/hint_targets.h"

#include <algorithm>

#include "game/core/names.h"

namespace sb {

bool IsHintable(const Scene& scene, const std::vector<std::string>& group) {
  // The empty check is needed because all_of is true for an empty range, which would pass a group
  // with nothing to sparkle.
  return !group.empty() &&
         std::ranges::all_of(group, [&](const std::string& name) { return scene[name].Input(); });
}

HoHintTarget HintTargetFor(const Scene& scene, const std::string& object) {
  const Obj point = scene["obj_" + GetObjectName(object) + "_hint"];
  const Obj target = point.Exists() ? point : scene[object];
  return {target.Name(), target.PosIn() + target.DrawOffset(), IsOnTaskPanel(target.Name())};
}

bool IsOnTaskPanel(const std::string& object) { return object.find("_taskpanel_") != std::string::npos; }

}  // namespace sb
