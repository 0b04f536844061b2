#pragma once

#include <string>
#include <vector>

#include "game/interface/framework/widget.h"

namespace sb {

// The picture that covers a paused game. It appears at once and fades away.
class IntPauseImpl : public WidgetImpl {
 public:
  static constexpr char kName[] = "int_pause_impl";
  using WidgetImpl::WidgetImpl;

  void ShowAnim(const std::string& event_id) override;
  void HideAnim(const std::string& event_id) override;
};

// Covers the game while the platform pauses it. A phone goes on running the game in the background, so
// there this also holds the level, its sounds and its dialogs still.
class IntPause : public PairedWidget<IntPauseImpl> {
 public:
  static constexpr char kName[] = "int_pause";
  using PairedWidget::PairedWidget;

  void Init(float layer) override;
  void Show();
  void Hide();

 private:
  void SetGamePaused(bool paused);

  std::vector<std::string> frozen_dialogs_;
};

}  // namespace sb
