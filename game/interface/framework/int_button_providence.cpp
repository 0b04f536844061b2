#include "game/interface/framework/int_button_providence.h"

#include "game/hubs.h"

namespace sb {
namespace {

constexpr float kFadeTime = 0.6f;

}  // namespace

void IntButtonProvidence::Init(float layer) {
  Hang(layer);
  BindButton("spr_int_button_providence",
             {.press = [this] { MouseDown(); }, .focus = {"spr_int_button_providence_focus"}});
}

void IntButtonProvidence::Show() {
  Root().SetActive(true).SetVisible(true).SetInput(true).SetAlpha(0).AnimateTo(Prop::kAlpha, 1, kFadeTime);
}

void IntButtonProvidence::Hide() {
  Root().AnimateTo(Prop::kAlpha, 0, kFadeTime, Ease::kLinear, [this] { SwitchOff(); });
}

void IntButtonProvidence::MouseDown() {
  if (common_impl.start_providence) {
    common_impl.StopProvidence();
  } else {
    common_impl.StartProvidence();
  }
}

}  // namespace sb
