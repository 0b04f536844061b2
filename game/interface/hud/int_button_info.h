#pragma once

#include <string>

#include "game/interface/framework/widget.h"

namespace sb {

// A parchment with a puzzle's short rules, and a button for its long ones where it has any.
class IntButtonInfoImpl : public WidgetImpl {
 public:
  static constexpr char kName[] = "int_button_info_impl";
  static constexpr float MOVE_ANIM_TIME = 0.4f;
  static constexpr float IFO_ANIM_TIME = 0.4f;

  using WidgetImpl::WidgetImpl;

  void Init() override;
  void ShowAnim(const std::string& event_id) override;
  void HideAnim(const std::string& event_id) override;
  void UpdateInfoAnim();
  void ShowAnimHint(Callback action);
  void HideAnimHint();

 private:
  void WriteRules();
};

// The information panel, which is up while a mini-game is being played.
class IntButtonInfo : public PairedWidget<IntButtonInfoImpl> {
 public:
  static constexpr char kName[] = "int_button_info";
  using PairedWidget::PairedWidget;

  void Show(const std::string& minigame_name);
  void Hide();
  // For a mini-game whose rules change while it runs.
  void UpdateInfo() { GetLook().UpdateInfoAnim(); }
  void MouseDown();

  std::string ShowForGame;  // Without its prefix; "" while the panel is not up.
};

}  // namespace sb
