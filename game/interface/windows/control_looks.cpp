/*
 * Walks the object tree of a dialog and wires hover and press effects to the controls whose names
 * hold the dialog's stem. Bind cuts the part's name out of the object's name; its prefix and the
 * pictures that exist for it decide which effects it gets. Nothing is stored here, as what is
 * needed later lives in the handlers.
 */
#include "game/interface/windows/control_looks.h"

#include <string_view>

#include "game/hubs.h"
#include "game/interface/framework/fades.h"
#include "game/toolkit/handlers.h"

namespace sb {
namespace {

constexpr std::string_view kButtonPrefix = "button_";
constexpr float kPressedTime = 0.25f;

// The present press handler is read before SetHandler replaces it, and runs after the fade has
// started. A press handler set later would displace the flash.
void FlashOnPress(const Obj& control, const Obj& pressed_look) {
  control.SetHandler(Event::kPress,
                     [pressed_look, press = control.GetHandler(Event::kPress)](const PointerEvent& event) {
                       FadeOut(pressed_look, kPressedTime, Ease::kIn);
                       press(event);
                     });
}

}  // namespace

void ControlLooks::Bind(const std::string& dialog, const Obj& object) {
  for (const std::string& child : object.Children()) Bind(dialog, scene[child]);

  const std::string stem = "dialog_" + dialog + "_";
  const std::size_t at = object.Name().find(stem);
  const bool is_control = object.GetHandler(Event::kPress) || object.GetHandler(Event::kDrag);
  if (at == std::string::npos || !is_control) return;
  // For the dialog "options", the name "obj_dialog_options_button_left" leaves the part
  // "button_left".
  const std::string part = object.Name().substr(at + stem.size());
  BindHover(dialog, object, part);
  if (const Obj look = scene["spr_" + stem + part + "_pressed"]; look.Exists()) FlashOnPress(object, look);
}

void ControlLooks::BindHover(const std::string& dialog, const Obj& control, const std::string& part) {
  const std::string name = dialog + "_" + part;
  // Standard buttons and check boxes go to the shared look. Another part fades its own focus
  // picture here, and without such a picture it gets no hover.
  if (part.starts_with(kButtonPrefix)) {
    const std::string side = part.substr(kButtonPrefix.size());
    control.On(Event::kEnter, [this, dialog, side] { common_impl.DialogButtonMouseEnter(dialog, side); })
        .On(Event::kLeave, [this, dialog, side] { common_impl.DialogButtonMouseLeave(dialog, side); });
  } else if (scene["spr_dialog_" + name + "_check_focus"].Exists()) {
    control.On(Event::kEnter, [this, name] { common_impl.DialogCheckMouseEnter(name); })
        .On(Event::kLeave, [this, name] { common_impl.DialogCheckMouseLeave(name); });
  } else if (const Obj focus = scene["spr_dialog_" + name + "_focus"]; focus.Exists()) {
    const auto hover = [this, focus](bool over) {
      engine.SetCursor(over ? CURSOR_HAND : CURSOR_DEFAULT);
      FadeHighlight(focus, over, ButtonStyle::animtime, Ease::kLinear);
    };
    OnHover(control, hover);
  }
}

}  // namespace sb
