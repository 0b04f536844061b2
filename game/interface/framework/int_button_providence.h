#pragma once

#include <string>
#include <vector>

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
  // Swaps the room's gates and use places for the places of its open providence steps, and back.
  void SetRoomRevealed(bool revealed);

 private:
  std::vector<std::string> hidden_;
  std::vector<std::string> revealed_;
};

}  // namespace sb
