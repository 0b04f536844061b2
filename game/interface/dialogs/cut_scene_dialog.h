#pragma once

#include <optional>
#include <string>

#include "game/interface/framework/widget.h"

namespace sb {

// What the looks of the story and the video dialog share: the fade and the skip button.
class CutSceneLook : public WidgetImpl {
 public:
  static constexpr float SHOW_ANIM_TIME = 0.6f;
  static constexpr float SKIP_SHOW_ANIM_TIME = 0.3f;

  using WidgetImpl::WidgetImpl;

  void Init() override;
  void WideScreenUpdate() override;
  void ShowAnim(const std::string& event_id) override;
  void HideAnim(const std::string& event_id) override;
  void SkipShowAnim(const std::string& event_id);

  float SKIP_POS_X = 0;  // As the scene has it.
};

// A dialog that frames a caller's object, with a skip button that shows at once or after a delay.
// It never closes by itself: the caller's actions hide it.
class CutSceneDialog : public WidgetBase {
 public:
  using WidgetBase::WidgetBase;

  void Init(float layer) override;
  virtual void SkipClick() = 0;

  // The dialog's object "<kind>_<dialog>_<part>".
  Obj Part(const std::string& kind, const std::string& part) const;

 protected:
  void Open(const std::string& object, float skip_delay, Callback on_open = {});
  // Only while an object is on show.
  void Close(Callback on_closed);

  std::optional<std::string> object_current_;  // "" too is a dialog on show.
  Callback skip_func_;

 private:
  void HoldSkipButton();
  void ReleaseSkipButton(float delay);
};

}  // namespace sb
