/*
 * Plays a cut scene between two bars that slide in, with subtitles driven by events. Show opens
 * the caller's object and keeps the device awake until the closing has ended. Skipping pauses a
 * video and runs the caller's function, but does not close the dialog itself. Subtitles fade on
 * their own, apart from the dialog's fade.
 */
#include "game/interface/dialogs/int_dialog_video.h"

#include "engine/platform/phone_bridge.h"
#include "game/hubs.h"
#include "game/interface/framework/fades.h"
#include "game/interface/framework/fitting.h"

namespace sb {
namespace {

constexpr char kSubtitle[] = "txt_int_dialog_video_subtitle";
constexpr float kSubtitleHeight = 60;

}  // namespace

void IntDialogVideoImpl::Init() {
  CutSceneLook::Init();
  subtitle_size_ = scene[kSubtitle].Number(Prop::kFontSize);
}

void IntDialogVideoImpl::ShowAnim(const std::string& event_id) {
  // The narration bar gives way before the scene appears.
  interface.BBTHide();
  CutSceneLook::ShowAnim(event_id);
  SlideBar("top", TOP_POS_BEG, TOP_POS_END);
  SlideBar("bot", BOT_POS_BEG, BOT_POS_END);
}

void IntDialogVideoImpl::HideAnim(const std::string& event_id) {
  // The subtitle and the voice end with the scene, as no further event may come to clear them.
  SubtitleHideAnim();
  ld.SoundVoice(kSoundOff);
  CutSceneLook::HideAnim(event_id);
  SlideBar("top", TOP_POS_END, TOP_POS_BEG);
  SlideBar("bot", BOT_POS_END, BOT_POS_BEG);
}

void IntDialogVideoImpl::SubtitleShowAnim(const std::string& text_id) {
  const Obj subtitle = scene[kSubtitle];
  // Each subtitle starts from the scene's font size, so one long line does not shrink those after
  // it.
  ShrinkToHeight(subtitle.SetFontSize(subtitle_size_).SetText(text_id), kSubtitleHeight);
  FadeOn(subtitle, 1, SUBTITLE_SHOW_ANIM_TIME, Ease::kInOut);
}

void IntDialogVideoImpl::SubtitleHideAnim() {
  const Obj subtitle = scene[kSubtitle];
  if (!subtitle.Exists()) return;
  FadeOn(subtitle, 0, SUBTITLE_SHOW_ANIM_TIME, Ease::kInOut);
}

void IntDialogVideoImpl::SlideBar(const std::string& side, float from, float to) {
  scene["spr_int_dialog_video_" + side].Animate(Prop::kPosY, Tween(from, to, SHOW_ANIM_TIME, Ease::kInOut));
}

void IntDialogVideo::Init(float layer) {
  CutSceneDialog::Init(layer);
  Listen<Event_Video_Subtitle>([this](const Event_Video_Subtitle& subtitle) {
    // An empty text id is the signal to take the subtitle away.
    if (subtitle.text_id.empty()) {
      HideSubtitle();
    } else {
      ShowSubtitle(subtitle.text_id);
    }
  });
}

void IntDialogVideo::Show(const std::string& object_name, const VideoOptions& options) {
  // A call while a scene is on show is ignored, and its options are dropped with it.
  if (object_current_) return;
  KeepAwake(true);
  port.ReportCutSceneStart(object_name);
  skip_func_ = options.skip_func;
  Part("obj", "input").SetInput(options.block_input);
  Open(object_name, options.skip_delay);
}

void IntDialogVideo::Hide() {
  if (object_current_) Close([this] { KeepAwake(false); });
}

void IntDialogVideo::SkipClick() {
  // Only an object named as a video is paused; others have no playback to stop here.
  if (object_current_ && object_current_->starts_with("vid_")) {
    engine.log.Trace("paused " + *object_current_);
    scene[*object_current_].SetPlaying(false);
  }
  if (skip_func_) {
    // The sound is cut only when there is a skip function, and in rm_intro it plays on. This comes
    // before the function, which may start sound of its own.
    if (room.GetCurrent() != "rm_intro") ld.SoundVid(kSoundOff);
    Invoke(skip_func_);
  }
  port.skip_click = true;
}

void IntDialogVideo::KeepAwake(bool on) {
  // Elsewhere than on devices the call does nothing.
  if (port.inDevices()) engine.platform.bridge.KeepAwake(on);
}

}  // namespace sb
