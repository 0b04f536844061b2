#pragma once

#include "game/interface/hud/aid_button.h"

namespace sb {

// Grivvel's sparkle in its snow globe. It leaps out when a hint is given, and comes back.
class IntButtonHintImpl : public AidButtonImpl {
 public:
  static constexpr char kName[] = "int_button_hint_impl";
  using AidButtonImpl::AidButtonImpl;

  void Init() override;
  void ChangeToStatic() override;
  // The closing video, which ends in the ready look.
  void StartAnimReloadBegin();
  // Sets the globe on the secret game's own stand. Call it once.
  void UpdateInSecretRoom();
  void SetCustomHint(bool on) { UseVideoSet(on); }
};

// Asks for a hint. Whether one is given is the hint search's decision.
class IntButtonHint : public AidButton {
 public:
  static constexpr char kName[] = "int_button_hint";
  using Look = IntButtonHintImpl;
  using AidButton::AidButton;

  void Init(float layer) override;
  void MouseDown() override;
};

}  // namespace sb
