#pragma once

#include <optional>
#include <string>

#include "game/interface/dialogs/cut_scene_dialog.h"
#include "game/interface/dialogs/dialog_facade.h"

namespace sb {

// The letterbox bars and the subtitle line.
class IntDialogVideoImpl : public CutSceneLook {
 public:
  static constexpr char kName[] = "int_dialog_video_impl";
  static constexpr float TOP_POS_BEG = -400, TOP_POS_END = -360;
  static constexpr float BOT_POS_BEG = 400, BOT_POS_END = 361;
  static constexpr float SUBTITLE_SHOW_ANIM_TIME = 0.3f;

  using CutSceneLook::CutSceneLook;

  void Init() override;
  void ShowAnim(const std::string& event_id) override;
  void HideAnim(const std::string& event_id) override;
  void SubtitleShowAnim(const std::string& text_id);
  void SubtitleHideAnim();

 private:
  void SlideBar(const std::string& side, float from, float to);

  float subtitle_size_ = 0;
};

// Frames a cut-scene and shows its subtitles. The caller plays the video, and decides what a skip does.
class IntDialogVideo : public CutSceneDialog {
 public:
  static constexpr char kName[] = "int_dialog_video";
  using Look = IntDialogVideoImpl;

  using CutSceneDialog::CutSceneDialog;

  void Init(float layer) override;
  // Ignored until the cut-scene before has faded out.
  void Show(const std::string& object_name, const VideoOptions& options);
  void Hide();
  void SkipClick() override;
  const std::optional<std::string>& GetDialogVideoActive() const { return object_current_; }

  void ShowSubtitle(const std::string& text_id) { GetLook().SubtitleShowAnim(text_id); }
  void HideSubtitle() { GetLook().SubtitleHideAnim(); }

 private:
  Look& GetLook() const { return dynamic_cast<Look&>(Implementation()); }
  void KeepAwake(bool on);
};

}  // namespace sb
