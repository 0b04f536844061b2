#pragma once

#include <optional>
#include <string>

#include "game/interface/dialogs/dialog_facade.h"
#include "game/interface/framework/widget.h"

namespace sb {

// The look of the tutorial box: its frame, answer buttons and pointing arrows.
class IntTutorialImpl : public WidgetImpl {
 public:
  static constexpr char kName[] = "int_tutorial_impl";
  static constexpr float GRID_FIXED_W = 680;
  static constexpr float GRID_BORDER_H = 80;
  static constexpr float GRID_MIN_H = 80;
  static constexpr float ADDITIONAL_GRID_HEIGHT = 100;
  static constexpr float GRID_CORNER_W = 191, GRID_CORNER_H = 119;
  static constexpr float GRID_MID_W = 0, GRID_MID_H = 0;
  static constexpr float SHOW_ANIM_TIME = 0.2f;
  static constexpr float MOUSE_OVER_ANIM_TIME = 0.3f;
  // Each side of the drawn panel, inside the frame's grid: the clear room that the arrows start in.
  static constexpr Vec2 ARROW_ROOM{104, 40};
  // The narrowest drawn panel that still holds two answers side by side.
  static constexpr float NARROW_PANEL_MIN_W = 290;

  using WidgetImpl::WidgetImpl;

  void Init() override;
  void ShowAnim(const std::string& event_id) override;
  void HideAnim(const std::string& event_id) override;
  // Sets the text, and sizes the box to it. A narrow box is drawn `panel_width` wide, its text wrapped to
  // fit and its answers in two rows where there are three.
  void LayOut(const std::string& text_id, std::optional<float> panel_width = std::nullopt);
  // The drawn panel, without the arrows' room round it.
  Vec2 PanelSize() const;

  // Arrows count from 1.
  void ArrowShow(int number, const TutorialArrow& description);
  void ArrowHide(int number);
  static void ArrowAnim(const Obj& arrow);

 private:
  void BindAnswer(const std::string& side, const std::string& answer, float font_size);
  void Hover(const std::string& side, bool over);
  // The skip answer shows until the player has turned the standard tutorials down.
  bool HasSkipAnswer() const;
  void ArrangeAnswers() const;

  bool narrow_ = false;
  Vec2 grid_size_;
};

// The box through which the chapters' tutorials speak. A blocking box waits for one of its buttons; any
// other is also answered by the first press beside it. A box stays clear of the open close-up that it
// speaks of: where it would lie over the close-up's frame it goes, narrowed, beside the frame, and its
// arrows keep pointing where they were asked to.
class IntTutorial : public PairedWidget<IntTutorialImpl> {
 public:
  static constexpr char kName[] = "int_tutorial";

  using PairedWidget::PairedWidget;

  void Init(float layer) override;
  bool IsActive() const { return phase_ != Phase::kClosed; }
  void Show(const std::string& text_id, bool block_input, Vec2 position, const TutorialArrows& arrows);
  void Hide();
  void ForceShowEnd();
  void ForceHideEnd();
  bool GetTutorialActive();
  void MouseDown(const std::string& answer);

 private:
  enum class Phase { kClosed, kShowing, kShown, kClosing };

  // What a press beside the box meets: it is swallowed, taken as an answer, or neither.
  void SetCatchers(bool swallowing, bool answering);
  // Lays the box out for `position` and answers where it goes: there, or beside the open close-up.
  Vec2 Place(const std::string& text_id, Vec2 position);

  Phase phase_ = Phase::kClosed;
  int arrows_amount_ = 0;
};

}  // namespace sb
