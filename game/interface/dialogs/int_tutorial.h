#pragma once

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

  using WidgetImpl::WidgetImpl;

  void Init() override;
  void ShowAnim(const std::string& event_id) override;
  void HideAnim(const std::string& event_id) override;
  // Sets the text, and sizes the box to it.
  void LayOut(const std::string& text_id);

  // Arrows count from 1.
  void ArrowShow(int number, const TutorialArrow& description);
  void ArrowHide(int number);
  static void ArrowAnim(const Obj& arrow);

 private:
  void BindAnswer(const std::string& side, const std::string& answer, float font_size);
  void Hover(const std::string& side, bool over);
};

// The box through which the chapters' tutorials speak. A blocking box waits for one of its buttons; any
// other is also answered by the first press beside it.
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

  Phase phase_ = Phase::kClosed;
  int arrows_amount_ = 0;
};

}  // namespace sb
