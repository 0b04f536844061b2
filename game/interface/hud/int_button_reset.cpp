/*
 * Runs the reset button, which fades in and out with its root and announces a press on the bus,
 * after a coin confirmation where there is one.
 */
#include "game/interface/hud/int_button_reset.h"

#include "game/core/messages.h"
#include "game/hubs.h"
#include "game/interface/framework/fades.h"

namespace sb {

void IntButtonResetImpl::Init() {
  const auto press = [this] {
    // True means that the question has been put, so the press must not reset anything yet.
    if (!port_common.AskCoinConfirmation("reset")) Base<IntButtonReset>().MouseDown();
  };
  BindButton("obj_int_button_reset", {.press = press, .focus = {"spr_int_button_reset_focus"}});
}

void IntButtonResetImpl::ShowAnim(const std::string& event_id) {
  scene["obj_int_button_reset"].SetInput(true).SetVisible(true);
  FadeIn(Root(), MOVE_ANIM_TIME, Ease::kOut, End(event_id));
}

void IntButtonResetImpl::HideAnim(const std::string& event_id) {
  FadeOut(Root(), MOVE_ANIM_TIME, Ease::kOut, End(event_id));
}

void IntButtonReset::MouseDown() { engine.bus.Send<Event_ButtonReset_Click>(); }

}  // namespace sb
