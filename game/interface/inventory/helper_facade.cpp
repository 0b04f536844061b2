/*
 * Passes calls on to the companion's widget and drops them while it isn't loaded. The two zone
 * methods also require that the companion is being dragged, and HelperEnterZone first checks that
 * it has something to do there.
 */
#include "game/interface/inventory/helper_facade.h"

#include <algorithm>

#include "game/hubs.h"
#include "game/interface/inventory/int_helper.h"

namespace sb {

void HelperFacade::HelperAdd(std::optional<float> layer) {
  interface.CustomWidgetAdd(InterfaceWidget_Helper, "assets/interface/int_helper", IntHelper::kName,
                            layer.value_or(0));
  // Looked up only after the add, since the widget may not have existed before it.
  if (auto* helper = modules.Find<IntHelper>()) helper->HelperStaticStart();
}

void HelperFacade::HelperGet() {
  if (auto* helper = modules.Find<IntHelper>()) helper->HelperGet();
}

void HelperFacade::HelperSetVisible(bool visible) {
  if (auto* helper = modules.Find<IntHelper>()) helper->HelperSetVisible(visible);
}

void HelperFacade::HelperFirstVid() {
  if (auto* helper = modules.Find<IntHelper>()) helper->HelperFirstVid();
}

void HelperFacade::HelperJump(const Callback& on_end) {
  // Without the widget on_end is never called, so a caller can't count on it to carry on.
  if (auto* helper = modules.Find<IntHelper>()) helper->HelperJump(on_end);
}

void HelperFacade::HelperReturn() {
  if (auto* helper = modules.Find<IntHelper>()) helper->HelperReturn();
}

void HelperFacade::HelperVidStart() {
  if (auto* helper = modules.Find<IntHelper>()) helper->HelperVidStart();
}

void HelperFacade::HelperVidEnd() {
  if (auto* helper = modules.Find<IntHelper>()) helper->HelperVidEnd();
}

void HelperFacade::HelperWrongApply() {
  if (auto* helper = modules.Find<IntHelper>()) helper->HelperDeActiveCursor();
}

// With no gate the pointer is on a use place itself, and the cursor reacts without a search. A
// gate counts only if its zone has an unfinished use step for the companion whose place takes
// input now.
void HelperFacade::HelperEnterZone(const std::string& zone_gate) {
  auto* helper = modules.Find<IntHelper>();
  if (!helper || !helper->drag_helper) return;
  // The zone's name comes from the third part of the gate's: a gate named "gate_hall_box" would
  // stand for "zz_box".
  const std::string zone = "zz_" + NamePart(zone_gate, 3);
  const auto waits_in_zone = [&](const auto& entry) {
    const auto& [step, row] = entry;
    return row.type == HintType::kUse && row.inv_obj == kHelperDragObject && row.zz == zone &&
           !cmn.IsEventDone(step) && scene[row.use_place].Input();
  };
  if (zone_gate.empty() || std::ranges::any_of(common_impl.hint, waits_in_zone))
    helper->HelperCursorEnterZone();
}

void HelperFacade::HelperLeaveZone() {
  auto* helper = modules.Find<IntHelper>();
  if (helper && helper->drag_helper) helper->HelperCursorLeaveZone();
}

}  // namespace sb
