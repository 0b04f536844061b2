/*
 * Aims the arrow from the pointer at the place that needs the dragged object. Point has
 * FindWaitingUse pick the first fitting step in progress order, then TargetOf choose what to aim
 * at on the current screen. If either finds nothing, the arrow is hidden through its alpha, which
 * keeps that apart from the visibility set by SetVisible.
 */
#include "game/interface/inventory/helper_arrow.h"

#include <cmath>

#include "game/hubs.h"
#include "game/interface/inventory/int_complex_inv.h"

namespace sb {
namespace {

constexpr char kArrow[] = "spr_helper_arrow";

}  // namespace

std::string HelperArrow::Point(const std::string& drag_object) const {
  const HintEntry* row = FindWaitingUse(drag_object);
  const std::string target = row ? TargetOf(*row) : "";
  scene[kArrow].SetAlpha(target.empty() ? 0 : 1);
  if (target.empty()) return "";
  // Unturned, the arrow points left.
  const Vec2 way = scene[target].PosIn() - engine.GetInput().Pointer();
  // Negating x makes left the zero angle: a target straight left gives 0 and one straight right
  // gives pi. Negative results are moved up a full turn, so -pi/2 becomes 3*pi/2.
  const float angle = std::atan2(way.y, -way.x);
  scene[kArrow].SetAngle(angle < 0 ? angle + 2 * kPi : angle);
  return target;
}

void HelperArrow::SetVisible(bool visible) const { scene[kArrow].SetVisible(visible); }

const HintEntry* HelperArrow::FindWaitingUse(const std::string& drag_object) const {
  // Hint rows inside compound items share one room name, so an open close-up is searched under
  // that and not under its own name.
  std::string place = interface.GetCurrentComplexInv().empty() ? common.GetCurrentRoom() : kCompoundItemRoom;
  if (ld.UseItemLock) place.clear();
  for (const std::string& step : game.progress_names) {
    const HintEntry* row = cmn.FindHint(step);
    if (step.find("use_helper") == std::string::npos || !row || row->inv_obj != drag_object) continue;
    // The use place must take input, and so must the zone's gate if the row names one.
    const bool reachable =
        scene[row->use_place].Input() && (row->zz_gate.empty() || scene[row->zz_gate].Input());
    if (reachable && !cmn.IsEventDone(step) && (row->room == place || row->zz == place)) return row;
  }
  return nullptr;
}

std::string HelperArrow::TargetOf(const HintEntry& row) const {
  const std::string on_screen = common.IsInSubRoom() ? common.GetCurrentSubRoom() : common.GetCurrentRoom();
  const std::string kind = GetObjectPrefix(on_screen);
  if (kind == "rm" && row.room == on_screen) {
    // From the room, a place inside a zone is reached through its gate, so the arrow aims at the
    // gate while that takes input.
    return !row.zz.empty() && scene[row.zz_gate].Input() ? row.zz_gate : row.use_place;
  }
  if ((kind == "zz" || kind == "mg") && row.zz == on_screen) return row.use_place;
  const bool in_close_up =
      !interface.GetCurrentComplexInv().empty() && scene[row.zz].Parent() == IntComplexInvImpl::kName;
  return in_close_up ? row.use_place : "";
}

}  // namespace sb
