#pragma once

#include <string>

#include "game/core/messages.h"
#include "game/interface/framework/widget.h"

namespace sb {

// The sparkles themselves. One is running for as long as its object exists, so a sparkle that hangs on its
// target simply ends with it.
class IntEffectsImpl : public WidgetImpl {
 public:
  static constexpr char kName[] = "int_effects_impl";

  using WidgetImpl::WidgetImpl;

  // Asking again for a running target starts it afresh where it is, without the sound.
  void HoHintShowAnim(const HoHintTarget& target, const std::string& event_id);
};

// What a hint shows in a hidden-object scene: it sparkles every target of `Command_Effect_ShowHoHint`.
class IntEffects : public PairedWidget<IntEffectsImpl> {
 public:
  static constexpr char kName[] = "int_effects";

  using PairedWidget::PairedWidget;

  void Init(float layer) override;

 private:
  void ShowHoHint(const Command_Effect_ShowHoHint& request);
};

}  // namespace sb
