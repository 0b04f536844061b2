#pragma once

#include "game/interface/framework/widget.h"

namespace sb {

// The pin button's look: an open padlock while the bar hides itself, a closed one while it is pinned.
class IntButtonLockImpl : public WidgetImpl {
 public:
  static constexpr char kName[] = "int_button_lock_impl";

  using WidgetImpl::WidgetImpl;

  void Init() override;
  void LockAnim(bool autohide);

 private:
  void Hover(bool over);
};

// The button inside the inventory bar that pins it open. The flag is the bar's, and the game core flips it;
// the button only reports presses and shows the result.
class IntButtonLock : public PairedWidget<IntButtonLockImpl> {
 public:
  static constexpr char kName[] = "int_button_lock";
  static constexpr bool kHasScene = true;  // Parts of its own beside its look: its scene holds them.

  using PairedWidget::PairedWidget;

  void Init(float layer) override { Mount(layer, {.parent = "obj_int_inventory_lock", .shown = true}); }
  void MouseDown();
  void SetLock(bool autohide);

 private:
  bool state_lock_ = false;
};

}  // namespace sb
