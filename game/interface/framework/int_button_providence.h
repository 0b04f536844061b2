#pragma once

#include "game/interface/framework/widget.h"

namespace sb {

// The button that switches the providence mode on and off. No level of this game adds it.
class IntButtonProvidence : public Widget {
 public:
  static constexpr char kName[] = "int_button_providence";
  using Widget::Widget;

  void Init(float layer) override;
  void Show();
  void Hide();
  void MouseDown();
};

}  // namespace sb
