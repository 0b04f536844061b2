#include "game/port/panels/port_loading.h"

#include <numbers>

namespace sb {
namespace {

constexpr char kRoot[] = "port_loading";
constexpr char kSpinner[] = "spr_port_loading";
constexpr float kDepth = 99;  // Above every other part of the port layer.
constexpr float kTurnSeconds = 2;

}  // namespace

void PortLoading::Init() {
  HangUnderPortRoot(kRoot, kDepth, "port_loading Init not obj port_common");
  FitToScreen("obj_port_loading_wrapper", "spr_port_loading_back");
}

void PortLoading::Show(const std::string& /*argument*/) {
  scene[kRoot].SetInput(true).SetVisible(true).SetActive(true).Animate(
      Prop::kAlpha, Tween(0, 1, kPortAnimTime, Ease::kOut));
  scene[kSpinner].AnimateLoop(Prop::kAng, Tween(0, -2 * std::numbers::pi, kTurnSeconds, Ease::kLinear));
}

// The picture goes on turning unseen, until the next showing starts it again.
void PortLoading::Hide() {
  scene[kRoot].SetInput(false).Animate(Prop::kAlpha, Tween(1, 0, kPortAnimTime, Ease::kOut));
}

}  // namespace sb
