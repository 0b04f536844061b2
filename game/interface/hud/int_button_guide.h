#pragma once

#include "game/interface/framework/widget.h"

namespace sb {

// A small book on the ledge.
class IntButtonGuideImpl : public WidgetImpl {
 public:
  static constexpr char kName[] = "int_button_guide_impl";
  using WidgetImpl::WidgetImpl;

  void Init() override;
  void WideScreenUpdate() override;
};

// Asks for the strategy guide. No level of this game adds it.
class IntButtonGuide : public PairedWidget<IntButtonGuideImpl> {
 public:
  static constexpr char kName[] = "int_button_guide";
  using PairedWidget::PairedWidget;

  void Init(float layer) override { Mount(layer, {.shown = true}); }
  void MouseDown();
};

}  // namespace sb
