#pragma once

#include <string>

#include "game/interface/framework/widget.h"

namespace sb {

// The zone frame's two looks, rectangular and round, and the reactions of its close controls.
class IntFrameSubroomImpl : public WidgetImpl {
 public:
  static constexpr char kName[] = "int_frame_subroom_impl";
  static constexpr Vec2 GRID_CORNER{248.4, 246.56};
  static constexpr Vec2 GRID_BORDER{36.8, 31.28};  // Both sides together.
  using WidgetImpl::WidgetImpl;

  void Init() override;
  // Chooses the look and puts the close button at its upper right.
  void ShowExtended(bool round);
  void Animate(const Keys& alpha, const Keys& scale, const std::string& event_id);

 private:
  void BuildRing();
  void BindStrip(const std::string& strip);
};

// The border round an open zone, with a close button and invisible close strips outside its edges. It
// knows nothing of zones: it is given their size and their key lists, and only reports a press.
class IntFrameSubroom : public PairedWidget<IntFrameSubroomImpl> {
 public:
  static constexpr char kName[] = "int_frame_subroom";
  using PairedWidget::PairedWidget;

  void Init(float layer) override;
  void Construct(Vec2 zone_size, bool round);
  void Show(const Keys& alpha, const Keys& scale);
  void Hide(const Keys& alpha, const Keys& scale);
  void BlockClose(bool block) { block_ = block; }

  void ButtonCloseClick();
  void FieldCloseMouseEnter();
  void FieldCloseMouseLeave();

 private:
  // Where the close button ends on the right, for the phone's coin bar to stand clear of.
  float CloseButtonRight() const;

  bool block_ = false;
};

}  // namespace sb
