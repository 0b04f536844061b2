#pragma once

#include <string>

#include "game/interface/framework/widget.h"

namespace sb {

// The button at the information panel's right end.
class IntButtonResetImpl : public WidgetImpl {
 public:
  static constexpr char kName[] = "int_button_reset_impl";
  static constexpr float MOVE_ANIM_TIME = 0.4f;

  using WidgetImpl::WidgetImpl;

  void Init() override;
  void ShowAnim(const std::string& event_id) override;
  void HideAnim(const std::string& event_id) override;
};

// Asks to start the open puzzle over. It hangs on the information panel, so add that first.
class IntButtonReset : public PairedWidget<IntButtonResetImpl> {
 public:
  static constexpr char kName[] = "int_button_reset";
  using PairedWidget::PairedWidget;

  void Init(float layer) override { Mount(layer, {.parent = "obj_int_button_info_reset"}); }
  void MouseDown();
};

}  // namespace sb
