#pragma once

#include <deque>
#include <string>

#include "game/interface/framework/widget.h"
#include "game/interface/hud/hud_facade.h"

namespace sb {

// The card that slides in from the left edge, and what is written on it for each kind of find.
class IntPanelNotificationImpl : public WidgetImpl {
 public:
  static constexpr char kName[] = "int_panel_notification_impl";
  static constexpr float DELAY_TIME = 2.5f;
  static constexpr float SHOW_POSITION = 221;
  static constexpr float HIDE_POSITION = -221;
  static constexpr float SHOW_TIME = 0.6f;

  using WidgetImpl::WidgetImpl;

  void Init() override;
  void ShowAnim(const std::string& event_id) override;
  void HideAnim(const std::string& event_id) override;
  // Fills the layout and sets `type_nfction`.
  void SetExtended(const std::string& layout, const NotificationData& data);

  std::string type_nfction;  // Where the link leads: "puzzle", "card", "morphing" or "achievement".

 private:
  struct Content {
    std::string click_type;
    std::string text;
    std::string picture;
    std::size_t total = 0;
    bool has_link = true;
  };

  Content Describe(const NotificationData& data) const;
  void AdvanceTutorials(const std::string& text);
};

// Announces achievements and collectibles one at a time, in the order they were sent.
class IntPanelNotification : public PairedWidget<IntPanelNotificationImpl> {
 public:
  static constexpr char kName[] = "int_panel_notification";
  static constexpr bool kHasScene = true;  // Parts of its own beside its look: its scene holds them.
  using PairedWidget::PairedWidget;

  void Init(float layer) override;
  void Show(const std::string& notification_type, const NotificationData& notification_data);
  // Does nothing unless the panel is fully shown.
  void Hide();
  void MouseDown();
  bool IsUp() const { return state_ != State::kHide; }

 private:
  enum class State { kHide, kShowing, kShow, kHiding };
  struct Entry {
    std::string type;
    NotificationData data;
  };

  void ServeQueue();

  std::deque<Entry> queue_;
  std::string current_type_;
  State state_ = State::kHide;
};

}  // namespace sb
