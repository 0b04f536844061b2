#pragma once

#include <optional>
#include <string>

#include "game/interface/framework/framework_facade.h"
#include "game/interface/framework/widget.h"

namespace sb {

// The tooltip's frame, and how it grows and shrinks.
class IntPopupImpl : public WidgetImpl {
 public:
  static constexpr char kName[] = "int_popup_impl";
  static constexpr Vec2 GRID_CORNER{206, 46};
  static constexpr Vec2 GRID_BORDER{20, 20};
  static constexpr Vec2 OFFSET_POS{20, 20};  // Kept from the pointer and from a screen edge.
  using WidgetImpl::WidgetImpl;

  void GrowAnim(Vec2 start, Vec2 end, const std::string& event_id);
  void HideAnim(const std::string& event_id) override;
};

// The tooltip: a framed text that grows out of the pointer after a short delay. The names of gates and
// items show above the inventory bar instead, and go by themselves.
class IntPopup : public PairedWidget<IntPopupImpl> {
 public:
  static constexpr char kName[] = "int_popup";
  static constexpr float SHOW_TIME = 0.35f;
  using PairedWidget::PairedWidget;

  void Init(float layer) override;
  void Show(const std::string& text_id, const PopupParams& params, std::optional<Vec2> from = std::nullopt);
  void Hide();
  // Hides the tooltip only while it is, or is about to be, this text: what named an item goes with it.
  void Hide(const std::string& text_id);

  // Where a tooltip of `size` that grows out of `start` comes to rest, on a screen that reaches `margin`
  // beyond each side of the field.
  static Vec2 RestingPoint(Vec2 start, Vec2 size, float margin);

 private:
  void Appear(const std::string& text_id, const PopupParams& params, std::optional<Vec2> from);

  bool ishide_ = true;
  std::string text_id_;  // Of the latest request.
};

}  // namespace sb
