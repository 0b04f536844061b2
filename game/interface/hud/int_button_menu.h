#pragma once

#include "game/interface/framework/widget.h"

namespace sb {

// A sign that hangs in the top right corner.
class IntButtonMenuImpl : public WidgetImpl {
 public:
  static constexpr char kName[] = "int_button_menu_impl";
  using WidgetImpl::WidgetImpl;

  void Init() override;
  void WideScreenUpdate() override;
};

// Asks for the options window.
class IntButtonMenu : public PairedWidget<IntButtonMenuImpl> {
 public:
  static constexpr char kName[] = "int_button_menu";
  using PairedWidget::PairedWidget;

  void Init(float layer) override { Mount(layer, {.shown = true}); }
  void MouseDown();
};

}  // namespace sb
