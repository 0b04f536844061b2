#pragma once

#include "game/interface/hud/aid_button.h"

namespace sb {

// The globe with the flying sleigh, which takes the hint globe's place during a mini-game.
class IntButtonSkipImpl : public AidButtonImpl {
 public:
  static constexpr char kName[] = "int_button_skip_impl";
  using AidButtonImpl::AidButtonImpl;

  void Init() override;
  void SetCustomSkip(bool on) { UseVideoSet(on); }
};

// Asks to skip the open mini-game. It starts hidden.
class IntButtonSkip : public AidButton {
 public:
  static constexpr char kName[] = "int_button_skip";
  using Look = IntButtonSkipImpl;
  using AidButton::AidButton;

  void Init(float layer) override;
  void MouseDown() override;
};

}  // namespace sb
