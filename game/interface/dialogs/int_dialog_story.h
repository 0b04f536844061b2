#pragma once

#include <string>

#include "game/interface/dialogs/cut_scene_dialog.h"
#include "game/interface/dialogs/dialog_facade.h"

namespace sb {

// The story's text panel and its continue button.
class IntDialogStoryImpl : public CutSceneLook {
 public:
  static constexpr char kName[] = "int_dialog_story_impl";
  static constexpr float CHANGE_ANIM_TIME = 0.3f;

  using CutSceneLook::CutSceneLook;

  void Init() override;
  void WideScreenUpdate() override;
  void ChangeBeginAnim(const std::string& event_id);
  void ChangeProcAnim(const std::string& event_id);
  void SetText(const std::string& text_id);

  float CONTINUE_POS_X = 0;  // As the scene has it.

 private:
  float text_size_ = 0;
};

// Tells a story page by page, over the caller's picture. What continue and skip do is up to the caller.
class IntDialogStory : public CutSceneDialog {
 public:
  static constexpr char kName[] = "int_dialog_story";
  using Look = IntDialogStoryImpl;

  using CutSceneDialog::CutSceneDialog;

  // For the object already on show, only the text changes.
  void Show(const std::string& text_id, const std::string& object_name, const StoryOptions& options);
  void Hide();
  void ContinueClick() { Invoke(click_func_); }
  void SkipClick() override;

 private:
  Look& GetLook() const { return dynamic_cast<Look&>(Implementation()); }

  Callback click_func_;
};

}  // namespace sb
