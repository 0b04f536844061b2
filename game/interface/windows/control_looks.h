#pragma once

#include <string>

#include "game/context.h"

namespace sb {

// Gives the controls of a dialog their hover and pressed states, by the names of their pictures. A control is
// whatever takes a press or a drag. "dialog_x", with or without a prefix, lights "spr_dialog_x_focus" under
// the pointer (a check box "spr_dialog_x_check_focus") and flashes "spr_dialog_x_pressed" at a press.
class ControlLooks : public Service {
 public:
  using Service::Service;

  // Binds `object` and everything inside it.
  void Bind(const std::string& dialog, const Obj& object);

 private:
  void BindHover(const std::string& dialog, const Obj& control, const std::string& part);
};

}  // namespace sb
