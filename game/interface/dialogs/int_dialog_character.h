#pragma once

#include <optional>
#include <string>

#include "game/interface/framework/widget.h"

namespace sb {

// The look of the conversation panel: its fades, buttons, choice frame and avatar slot.
class IntDialogCharacterImpl : public WidgetImpl {
 public:
  static constexpr char kName[] = "int_dialog_character_impl";
  static constexpr char kClickArea[] = "obj_int_dialog_character_input";
  static constexpr int kChoiceCount = 3;

  static constexpr float GRID_CORNER_W = 87, GRID_CORNER_H = 63;
  static constexpr float GRID_MID_W = 4, GRID_MID_H = 2;
  static constexpr float GRID_FIXED_W = 600, GRID_FIXED_H = 300;
  static constexpr float SKIP_POS_X = 950;
  static constexpr float SHOW_ANIM_TIME = 0.6f;
  static constexpr float CHANGE_ANIM_TIME = 0.8f;
  static constexpr float CONTINUE_MOUSE_OVER_ANIM_TIME = 0.3f;

  using WidgetImpl::WidgetImpl;

  void Init() override;
  void WideScreenUpdate() override;
  void ShowAnim(const std::string& event_id) override;
  void HideAnim(const std::string& event_id) override;
  void ChangeBeginAnim(const std::string& event_id);
  void ChangeProcAnim(const std::string& event_id);

  void ShowAvatar(const std::string& character, bool show_or_hide, bool fast);
  void ClearAvatar();

  void UpdateContinueLabel();
  // The label's hover. Nothing binds it, since a press anywhere continues.
  void ContinueMouseEnterAnim();
  void ContinueMouseLeaveAnim();
  // `frame` is the panel's or the choice menu's.
  void SetFrameSize(const std::string& frame, Vec2 size);
};

// The panel that shows the phrases of a conversation, and reports continue and skip to it.
class IntDialogCharacter : public PairedWidget<IntDialogCharacterImpl> {
 public:
  static constexpr char kName[] = "int_dialog_character";

  using PairedWidget::PairedWidget;

  void Init(float layer) override;
  // Shows the conversation's `answer_text`.
  void Show(const std::string& object_name, Callback click_func, Callback skip_func);
  // Cross-fades to that text in place, without fading the panel.
  void Change(std::optional<Vec2> frame_position = {});
  void Hide();
  void SkipClick();
  void ContinueClick(bool answer);

 private:
  void OnHidden();
  void LayOut(const std::string& text_id, std::optional<Vec2> frame_position);
  void ExpectInputAfter(const std::string& event_id);

  std::optional<std::string> object_current_;
  Callback click_func_;
  Callback skip_func_;
  float base_size_ = 0;
};

}  // namespace sb
