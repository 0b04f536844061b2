/*
 * Runs the strategy guide button: the look binds the press, focus and caption, and hands a press
 * to IntButtonGuide, which announces it on the bus.
 */
#include "game/interface/hud/int_button_guide.h"

#include "engine/platform/phone_bridge.h"
#include "game/core/messages.h"
#include "game/hubs.h"
#include "game/interface/hud/hud_layout.h"

namespace sb {
namespace {

constexpr char kButton[] = "obj_int_button_guide";
constexpr char kCaption[] = "txt_int_button_guide";
// The wide spot names no scale and so keeps the default of 1, against 0.8 on a narrow screen.
constexpr HudPlacement kPlacement{.narrow = {902 + kWidestMargin, 0.8f}, .wide = {1150}};

}  // namespace

void IntButtonGuideImpl::Init() {
  common_impl.SetButtonTextColor({kCaption}, kSmallCaptionSize);
  BindButton(kButton, {.press = [this] { Base<IntButtonGuide>().MouseDown(); },
                       .focus = {"spr_int_button_guide_focus", "spr_int_button_guide_focus_2"},
                       .caption = kCaption,
                       .on_hud = true});
}

void IntButtonGuideImpl::WideScreenUpdate() { PlaceButton(scene[kButton], kPlacement, WideMargin()); }

// The analytics record is for phones only; the event goes out everywhere.
void IntButtonGuide::MouseDown() {
  if (engine.config.IsPhone()) engine.platform.bridge.SendAnalytics("OpenStrategyGuide", {});
  engine.bus.Send<Event_ButtonGuide_Click>();
}

}  // namespace sb
