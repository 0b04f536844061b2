#pragma once

#include "game/interface/framework/widget.h"

namespace sb {

// The folded map in the bottom left corner, which a mini-game may put under lock.
class IntButtonMapImpl : public WidgetImpl {
 public:
  static constexpr char kName[] = "int_button_map_impl";
  static constexpr float POS_X = -86;
  static constexpr float POS_X_NOT_WIDESCREEN = 40;

  using WidgetImpl::WidgetImpl;

  void Init() override;
  void WideScreenUpdate() override;
  void Lock();
  void UnLock();

 private:
  void SetUsable(bool usable);
};

// Asks for the chapter map.
class IntButtonMap : public PairedWidget<IntButtonMapImpl> {
 public:
  static constexpr char kName[] = "int_button_map";
  using PairedWidget::PairedWidget;

  void Init(float layer) override { Mount(layer, {.shown = true}); }
  void MouseDown();
};

}  // namespace sb
