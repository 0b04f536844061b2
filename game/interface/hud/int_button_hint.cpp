/*
 * Gives the shared snow globe its hint button and its closing video. A press goes through
 * AidButton::Press to MouseDown, which sends the click on the bus. When a hint is given,
 * StartAnimReloadBegin plays the video, whose end calls Reload.
 */
#include "game/interface/hud/int_button_hint.h"

#include "game/core/messages.h"
#include "game/hubs.h"
#include "game/toolkit/scene_helpers.h"

namespace sb {
namespace {

constexpr char kClosingVideo[] = "vid_int_button_hint_close";
constexpr float kSecretRoomDrop = 10;

}  // namespace

void IntButtonHintImpl::Init() {
  AidButtonImpl::Init();
  Button button{.press = [this] { Base<AidButton>().Press(); },
                .focus = {"spr_int_button_hint_focus", "spr_int_button_hint_focus_2"},
                .caption = "txt_int_button_hint_button_text",
                .on_hud = true};
  BindButton("spr_int_button_hint_button_back", button);
  // The second area keeps the same focus and caption, but first sets the shop page to coins, ahead
  // of any coin confirmation that Press may bring up.
  button.press = [this] {
    port_common.SetShopPage(ShopPage::kCoins);
    Base<AidButton>().Press();
  };
  BindButton("obj_int_button_hint_impl_back", button);
}

// The closing video has to go before the ready look returns, or both would be seen at once.
void IntButtonHintImpl::ChangeToStatic() {
  SetRunning(scene[kClosingVideo], false);
  AidButtonImpl::ChangeToStatic();
}

void IntButtonHintImpl::StartAnimReloadBegin() {
  StopAnimStaticCicle();  // Or two sparkles would share the globe.
  SetRunning(scene[kClosingVideo], true);
  scene[kClosingVideo].Stop().PlayVideo([this] {
    ld.SoundSfx("reserved/aud_hinton");
    Base<AidButton>().Reload();
  });
}

void IntButtonHintImpl::UpdateInSecretRoom() {
  Part("spr", "back").SetVisible(true);
  Part("spr", "secret_room_patch").SetVisible(true);
  // The shifts are relative to where the parts stand: a part at y 100 goes to 110, and a second
  // call would take it to 120.
  for (const Obj& part :
       {Part("obj", "active"), Part("obj", "hardcore"), Part("obj", "button"), Part("spr", "back_add")}) {
    part.SetY(part.Y() + kSecretRoomDrop);
  }
  // The stand's foot rests on the screen's lower edge: the globe rises as far as its button dropped, so that
  // the foot is not cut off.
  const Obj globe = scene["obj_int_button_hint"];
  globe.SetY(globe.Y() - kSecretRoomDrop);
}

void IntButtonHint::Init(float layer) {
  MountAs(layer, {.aid = Aid::kHint, .word = "hint", .debug_key = 'H', .shown = true});
}

// The zoom is reset before the click is announced. The hint state is a constant true because this
// button has no recharge.
void IntButtonHint::MouseDown() {
  engine.bus.Send<Command_Scene_ResetZoom>();
  engine.bus.Send(Event_ButtonHint_Click{.hint_state = true});
}

}  // namespace sb
