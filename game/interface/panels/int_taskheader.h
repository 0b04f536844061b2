#pragma once

#include <string>

#include "game/interface/framework/widget.h"

namespace sb {

enum class HeaderTab { kInventory, kTaskpanel };

// The two tabs and their slides. The looks of the bar and the word list keep step by these measures.
class IntTaskheaderImpl : public WidgetImpl {
 public:
  static constexpr char kName[] = "int_taskheader_impl";

  static constexpr float MOVE_ANIM_TIME_BEG = 0.6;
  static constexpr float MOVE_ANIM_TIME_END = 1.2;
  static constexpr float MOVE_ANIM_POS_Y_TOP = 676;
  static constexpr float MOVE_ANIM_POS_Y_BOT = 854;

  // The slides of something that rides `offset` below the header. It rises once the bar has made way.
  static Keys RisingKeys(float offset = 0);
  static Keys SinkingKeys(float offset = 0);

  using WidgetImpl::WidgetImpl;

  void Init() override;
  void ShowAnim(const std::string& event_id) override;
  void HideAnim(const std::string& event_id) override;
  void InventoryActivateAnim() { Activate(HeaderTab::kInventory); }
  void TaskPanelActivateAnim() { Activate(HeaderTab::kTaskpanel); }

 private:
  void Activate(HeaderTab tab);
  void Hover(HeaderTab tab, bool over);

  HeaderTab active_tab_ = HeaderTab::kTaskpanel;
};

// Tabs that let the inventory bar and the word list share the bottom of the screen. A level must add it
// before those two, which choose their looks by it.
class IntTaskheader : public PairedWidget<IntTaskheaderImpl> {
 public:
  static constexpr char kName[] = "int_taskheader";

  using PairedWidget::PairedWidget;

  void Init(float layer) override;
  void Show();
  void Hide();
  void MouseDown(HeaderTab tab);

 private:
  enum class State { kHide, kShow, kHiding };

  void BringToFront(HeaderTab tab);

  State state_ = State::kHide;
  bool is_task_ = true;
};

}  // namespace sb
