#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/interface/framework/widget.h"

namespace sb {

// The look of the notice box. It can set pictures with captions under a text.
class IntDialogImpl : public WidgetImpl {
 public:
  static constexpr char kName[] = "int_dialog_impl";
  static constexpr float GRID_CORNER_W = 191, GRID_CORNER_H = 119;
  static constexpr float GRID_MID_W = 0, GRID_MID_H = 0;
  static constexpr float GRID_BORDER_W = 200, GRID_BORDER_H = 188;
  static constexpr float MIN_W = 660, MAX_W = 880;
  static constexpr float MIN_H = 450, MAX_H = 1000;
  static constexpr float SHOW_ANIM_TIME = 0.3f;

  using WidgetImpl::WidgetImpl;

  void Init() override;
  void ShowAnim(const std::string& event_id) override;
  void HideAnim(const std::string& event_id) override;
  // Sets the text with its pictures, and answers the size of the frame round them.
  Vec2 LayOut(const std::string& text_id);

  // A picture's caption is the text object of the same name but for its prefix.
  void PicturesAdd(const std::string& text_id, const std::string& picture);
  void PicturesClear(const std::string& text_id);

 private:
  void SetPicturesUnderText(const std::vector<std::string>& pictures);
  void StyleCaption(const Obj& picture, float text_width);

  std::map<std::string, std::vector<std::string>> pictures_;
  float text_size_ = 0;
};

// The notice box: one text in a frame that grows with it, closed by a press.
class IntDialog : public PairedWidget<IntDialogImpl> {
 public:
  static constexpr char kName[] = "int_dialog";

  using PairedWidget::PairedWidget;

  void Init(float layer) override;
  // Without a position it stays where it was.
  void Show(const std::string& text_id, std::optional<Vec2> position = {});
  void MouseDown() { Hide(); }
  // Closes the notice that the "hint" or the "skip" button is not ready.
  void AutoClose(const std::string& kind);
};

}  // namespace sb
