#pragma once

#include <array>
#include <string>

#include "game/interface/dialogs/guide_document.h"
#include "game/interface/framework/widget.h"

namespace sb {

// The look of the strategy guide: its page layouts, fades and buttons. It has room for eight chapters and
// for six pictures a page, and leaves out the rest.
class IntStrategyGuideImpl : public WidgetImpl {
 public:
  static constexpr char kName[] = "int_strategy_guide_impl";
  static constexpr char kImageWindow[] = "wnd_int_strategy_guide_image";
  static constexpr int kRowCount = 8;
  static constexpr int kSlotCount = 6;
  static constexpr float PAGE_CHANGE_ANIM_TIME = 0.2f;

  struct PageLayout {
    float text_width;
    std::array<Vec2, kSlotCount> pictures;
  };
  // By the number of pictures.
  static constexpr PageLayout PAGE_CONTENT_DATA[kSlotCount + 1] = {
      {600, {}},
      {600, {{{50, -165}}}},
      {600, {{{50, -165}, {50, -30}}}},
      {600, {{{50, -165}, {50, -30}, {50, 105}}}},
      {475, {{{-85, -165}, {95, -165}, {-85, -30}, {95, -30}}}},
      {475, {{{-85, -165}, {95, -165}, {-85, -30}, {95, -30}, {95, 105}}}},
      {475, {{{-85, -165}, {95, -165}, {-85, -30}, {95, -30}, {-85, 105}, {95, 105}}}},
  };

  using WidgetImpl::WidgetImpl;

  void Init() override;
  void ShowAnim(const std::string& event_id) override;
  void HideAnim(const std::string& event_id) override;
  void PageShowAnim(const std::string& object, const std::string& event_id);
  void PageHideAnim(const std::string& object, const std::string& event_id);

  void SetTitle(const std::string& title);
  void FillContents(const GuideDocument& guide);
  void FillPage(const GuideDocument::Page& page);
  // Puts a slot's picture into the enlarged view. Slots count from 1.
  void Enlarge(int slot);
  Obj Slot(int slot) const;

 private:
  void BindButtons();
  void LayOutRows();

  float text_size_ = 0;
};

}  // namespace sb
