#pragma once

#include <string>

#include "game/interface/framework/widget.h"

namespace sb {

// The win dialog's controls, and its growing and shrinking.
class IntDialogHoImpl : public WidgetImpl {
 public:
  static constexpr char kName[] = "int_dialog_ho_impl";

  using WidgetImpl::WidgetImpl;

  void Init() override;
  void ShowAnim(const std::string& event_id) override;
  void HideAnim(const std::string& event_id) override;

 private:
  void TintCaption(bool hovered);
};

// Shows the reward of a won hidden-object scene. It announces its closing at the press, so that the reward
// flies to the inventory out of the shrinking dialog. It keeps the picture, which that flight uses up.
class IntDialogHo : public PairedWidget<IntDialogHoImpl> {
 public:
  static constexpr char kName[] = "int_dialog_ho";
  static constexpr bool kHasScene = true;  // Parts of its own beside its look: its scene holds them.

  using PairedWidget::PairedWidget;

  void Init(float layer) override { Mount(layer, {.follows_display = false}); }
  void Show(const std::string& picture);
  void MouseDown();
};

}  // namespace sb
