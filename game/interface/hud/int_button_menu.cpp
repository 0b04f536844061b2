/*
 * Runs the menu button: the look binds and places it, and a press makes IntButtonMenu play the
 * click sound and announce the click on the bus.
 */
#include "game/interface/hud/int_button_menu.h"

#include "game/core/messages.h"
#include "game/hubs.h"
#include "game/interface/hud/hud_layout.h"
#include "game/interface/part_names.h"

namespace sb {
namespace {

constexpr const char* kButton = kMenuButton;
constexpr char kCaption[] = "txt_int_button_menu";
constexpr HudPlacement kPlacement{.narrow = {952}, .wide = {1123}};

}  // namespace

void IntButtonMenuImpl::Init() {
  common_impl.SetButtonTextColor({kCaption}, kHudCaptionSize);
  BindButton(kButton, {.press = [this] { Base<IntButtonMenu>().MouseDown(); },
                       .focus = {"spr_int_button_menu_focus"},
                       .caption = kCaption,
                       .on_hud = true});
}

void IntButtonMenuImpl::WideScreenUpdate() {
  // Wideness is clamped, so it can be compared with exactly 1. On a screen between the two shapes,
  // at 0.5 for instance, this piece stays hidden.
  scene["spr_int_button_menu_back_add"].SetVisible(Wideness(WideMargin()) == 1);
  PlaceButton(scene[kButton], kPlacement, WideMargin());
}

void IntButtonMenu::MouseDown() {
  common.button_click_sound();
  engine.bus.Send<Event_ButtonMenu_Click>();
}

}  // namespace sb
