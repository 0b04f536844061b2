#include "game/port/dialogs/coin_check_dialog.h"

#include "game/hubs.h"
#include "game/interface/hud/aid_button.h"
#include "game/interface/hud/int_button_reset.h"
#include "game/port/dialogs/port_dialog.h"

namespace sb {
namespace {

constexpr Vec2 kFrame{380, 240};  // Raised by the back-size rule to 500 by 300.
constexpr float kGap = 15;

}  // namespace

// The box opens unticked: only the player's own tick turns the question off.
void CoinCheckDialog::Open(const std::string& /*param*/) {
  SizeFrame(kFrame.x, kFrame.y);
  if (cost_table_.empty()) cost_table_ = engine.platform.bridge.CoinCosts();
  const std::string& event = port_common.coincheck_event;
  const auto cost = cost_table_.find(event);
  Piece("txt")
      .SetParam(0, std::to_string(cost == cost_table_.end() ? 0 : cost->second))
      .SetParam(1, engine.strings.Get("str_coincheck_" + event));
  FitButton("ok", Dialogs().GetObjectDrawSize(Piece("txt", "button_ok").Name()).x);
  port_common.SetObjectsCentered({Piece("spr", "checkbox").Name(), Piece("txt", "checkbox").Name()}, kGap);
  dont_ask_again_ = false;
  scene[kTick].SetVisible(dont_ask_again_);
}

void CoinCheckDialog::ButtonMouseDown(const std::string& button, const std::string& /*param*/) {
  if (button == "checkbox") {
    dont_ask_again_ = !dont_ask_again_;
    scene[kTick].SetVisible(dont_ask_again_);
  } else if (button == "close") {
    Close(button);
  } else if (button == "ok") {
    Confirm();
  }
}

// A ticked box turns the question off; the action then passes the gate as an unasked press would.
void CoinCheckDialog::Confirm() {
  engine.platform.bridge.SetCoinCheck(!dont_ask_again_);
  Close("ok");
  const std::string& event = port_common.coincheck_event;
  if (event == "reset") {
    if (auto* reset = modules.Find<IntButtonReset>()) reset->MouseDown();
  } else if (auto* aid = modules.Find<AidButton>("int_button_" + event)) {
    aid->MouseDown();
  }
}

}  // namespace sb
