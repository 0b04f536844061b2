#pragma once

#include <string>

#include "game/interface/framework/widget.h"

namespace sb {

// Offers to take the player to the location where the next step lies.
class IntDialogHint : public Widget {
 public:
  static constexpr char kName[] = "int_dialog_hint";
  static constexpr float SHOW_ANIM_TIME = 0.3f;

  using Widget::Widget;

  void Init(float layer) override;
  void Show(const std::string& room_name);
  void Hide();
  // Travels there.
  void MouseDown(const std::string& room_name);

 private:
  std::string offered_room_;
};

}  // namespace sb
