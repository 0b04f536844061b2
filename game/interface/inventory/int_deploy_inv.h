#pragma once

#include <string>

#include "game/interface/framework/widget.h"

namespace sb {

// A plain view of an item's big picture, "deploy_inv_<item>", faded in over the scene. A fade that is asked
// for during the other one takes over from it.
class IntDeployInv : public Widget {
 public:
  static constexpr char kName[] = "int_deploy_inv";

  bool show = false;     // From the end of the fade in to the end of the fade out.
  std::string show_obj;  // Kept after hiding.

  using Widget::Widget;

  void Init(float layer) override;
  void Show(const std::string& item);
  void Hide();
  bool IsOnScreen() const { return show; }

 private:
  void BindCloser(const std::string& object, const std::string& focus, int cursor);
  void ParkPicture();
  void Record(bool shown);
};

}  // namespace sb
