/*
 * Runs the map button and its padlock. A press on either of its two areas reaches IntButtonMap,
 * which announces it on the bus. Lock and UnLock fade the padlock and switch the button's input
 * through SetUsable, so that the picture and the behaviour change together.
 */
#include "game/interface/hud/int_button_map.h"

#include "game/core/messages.h"
#include "game/hubs.h"
#include "game/interface/framework/fades.h"
#include "game/interface/hud/hud_layout.h"

namespace sb {
namespace {

constexpr char kButton[] = "obj_int_button_map";
constexpr char kCaption[] = "txt_int_button_map_text";
constexpr char kPadlock[] = "spr_int_button_map_button_lock";
constexpr float kPadlockFade = 0.5f;
// Halfway between the two shapes the button stands at x -23 with a scale of 0.45.
constexpr HudPlacement kPlacement{.narrow = {IntButtonMapImpl::POS_X_NOT_WIDESCREEN, 0.4f},
                                  .wide = {IntButtonMapImpl::POS_X, 0.5f}};

}  // namespace

void IntButtonMapImpl::Init() {
  common_impl.SetButtonTextColor({kCaption}, kHudCaptionSize);
  // Both areas get the same handlers, so the button responds alike wherever it is entered or
  // pressed.
  for (const char* area : {kButton, "obj_int_button_map_input"}) {
    BindButton(area, {.press = [this] { Base<IntButtonMap>().MouseDown(); },
                      .focus = {"spr_int_button_map_focus", "spr_int_button_map_focus_2"},
                      .caption = kCaption,
                      .enter = [this] { ld.SoundSfx("reserved/aud_guidance"); },
                      .on_hud = true});
  }
}

void IntButtonMapImpl::WideScreenUpdate() { PlaceButton(scene[kButton], kPlacement, WideMargin()); }

void IntButtonMapImpl::Lock() {
  FadeIn(scene[kPadlock].SetVisible(true), kPadlockFade, Ease::kOut);
  SetUsable(false);
}

// Input returns as the padlock starts to fade, not when it has gone.
void IntButtonMapImpl::UnLock() {
  FadeVisibility(scene[kPadlock], false, kPadlockFade, Ease::kIn);
  SetUsable(true);
}

// The animation shows only while the map can be opened. Input is switched for the widget as well
// as for the look's root, and the two must agree.
void IntButtonMapImpl::SetUsable(bool usable) {
  scene["anm_int_button_map_anim_blick"].SetVisible(usable);
  interface.WidgetSetInput(InterfaceWidget_BtnMap, usable);
  Root().SetInput(usable);  // A conversation's end gives the base its input back.
}

void IntButtonMap::MouseDown() { engine.bus.Send<Event_ButtonMap_Click>(); }

}  // namespace sb
