/*
 * Exchanges a list for a scene's own panel and back; the stored record both marks a running swap
 * and holds what End has to undo.
 */
#include "game/interface/panels/panel_swap.h"

namespace sb {

void PanelSwap::Begin(const Obj& list, const Obj& own_panel, const Obj& look_root, float shown_y) {
  if (swapped_ || !own_panel.Exists()) return;
  swapped_ = Swapped{list, own_panel, {look_root.X(), shown_y}};
  list.SetVisible(false);
  // Makes the position relative to the root: with a `shown_y` of 700, y 650 becomes -50.
  own_panel.SetPos(own_panel.Pos() - swapped_->shift).SetVisible(true).SetActive(true).SetInput(true);
  own_panel.AttachTo(look_root.Name());
}

void PanelSwap::End() {
  if (!swapped_) return;
  const auto& [list, own_panel, shift] = *swapped_;
  list.SetVisible(true);
  own_panel.SetPos(own_panel.Pos() + shift).SetVisible(false).SetInput(false).Detach();
  swapped_.reset();
}

}  // namespace sb
