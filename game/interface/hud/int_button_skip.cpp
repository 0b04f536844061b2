/*
 * Gives the shared globe its skip button and announces a press on the bus.
 */
#include "game/interface/hud/int_button_skip.h"

#include "game/core/messages.h"

namespace sb {

void IntButtonSkipImpl::Init() {
  AidButtonImpl::Init();
  BindButton("obj_int_button_skip_button",
             {.press = [this] { Base<AidButton>().Press(); },
              .focus = {"spr_int_button_skip_button_focus", "spr_int_button_skip_focus_2"},
              .caption = "txt_int_button_skip_button_text",
              .on_hud = true});
}

void IntButtonSkip::Init(float layer) {
  // Kind::shown keeps its default of false, so the globe starts hidden.
  MountAs(layer, {.aid = Aid::kSkip, .word = "skip", .debug_key = 'S'});
}

// There is no recharge, so the skip is reported as ready at every press.
void IntButtonSkip::MouseDown() { engine.bus.Send(Event_ButtonSkip_Click{.skip_ready = true}); }

}  // namespace sb
