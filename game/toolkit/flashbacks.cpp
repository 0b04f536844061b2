/*
 * Plays a story told in numbered steps of video, talking lips, voice and text. `FlashbackInit`
 * must come first, as it stores the parameters the other methods read; then `FlashbackShow` runs
 * once per step and `FlashbackHide` ends it. Each step takes over from the one numbered just
 * before it, and `flashback_video_ended_` tells whether that one's video had played out, which
 * decides between a cut and a fade.
 */
#include "game/toolkit/flashbacks.h"

#include <utility>

#include "game/hubs.h"
#include "game/interface/part_names.h"
#include "game/toolkit/scene_helpers.h"

namespace sb {
namespace {

constexpr char kLock[] = "flashback";
constexpr char kClickSound[] = "reserved/aud_flashback_clk";
constexpr float kLockTime = 0.75;
constexpr float kSkipDelay = 0.5;

constexpr float kVideoFadeIn = 0.2;
constexpr float kZoom = 2;
constexpr float kZoomTime = 1;
constexpr float kZoomDelay = 0.5;

constexpr float kDriftMinTime = 4;
constexpr float kDriftMaxTime = 5;
constexpr float kDriftMinScale = 2.05;
constexpr float kDriftMaxScale = 2.15;
constexpr int kDriftReach = 25;

constexpr float kLipLeftOfButton = 110;
constexpr float kLipY = 220;
constexpr float kLipDepth = 33;
constexpr float kLipFade = 0.5;

std::string VideoName(const FlashbackParams& params, int step) {
  return params.vid_prefix + std::to_string(step);
}

// The lip files may be numbered apart from the steps: step 3 with an `aud_count_dif` of 2 uses
// number 5.
std::string LipName(const FlashbackParams& params, int step) {
  return params.lip_prefix + std::to_string(step + params.aud_count_dif) + "_voc";
}

// "" is silence.
std::string SoundOfStep(const FlashbackSounds& sounds, int step, const char* suffix) {
  if (const auto* prefix = std::get_if<std::string>(&sounds)) return *prefix + std::to_string(step) + suffix;
  const auto* list = std::get_if<std::vector<std::string>>(&sounds);
  // Steps count from 1 and the list from 0, so step 1 reads entry 0. A step beyond the list, or no
  // sounds at all, is silent.
  if (!list || step < 1 || step > std::ssize(*list)) return "";
  return (*list)[step - 1] == "none" ? "" : (*list)[step - 1];
}

// "vid_<room>_vid<rest>" speaks "aud<rest>".
std::string VoiceOfLipVideo(const std::string& video) {
  return ReplacePrefix(video, "vid_" + NamePart(video, 2) + "_vid", "aud");
}

}  // namespace

void Flashbacks::FlashbackInit(FlashbackParams params) {
  flashback_ = std::move(params);
  flashback_steps_played_.clear();
  flashback_video_ended_ = false;
  // Remembered from the start, so that hiding the room and showing it again follow the same
  // decision.
  flashback_in_zone_ = common.IsInSubRoom();
  interface.BBTHide();
}

void Flashbacks::FlashbackShow(int step, Callback on_continue) {
  isFlashBackRuning = true;
  common_impl.LockCustom(kLock, true);
  interface.DialogStoryShow(
      flashback_.obj_root, flashback_.str_prefix + std::to_string(step),
      {.click_func = std::move(on_continue), .skip_func = flashback_.func_end, .skip_delay = kSkipDelay});

  // Kept so that `FlashbackHide` can delete the objects of the steps that were shown.
  flashback_steps_played_.push_back(step);
  if (flashback_.vid_prefix.empty()) {
    flashback_video_ended_ = true;
  } else {
    FlashbackVidPlay(step);
  }
  if (!flashback_.lip_prefix.empty()) FlashbackLipSync(step);
  // Reset after the video and the lips have both read the flag for the previous step; doing it
  // earlier would make them treat that video as still running.
  flashback_video_ended_ = false;

  ld.StartTimer(kLockTime, [this] {
    // `FlashbackHide` may run before this timer fires; without the check the room it has just
    // shown would be disabled again.
    if (isFlashBackRuning) ShowRoomBehindFlashback(false);
    common_impl.LockCustom(kLock, false);
  });
}

void Flashbacks::FlashbackVidPlay(int step) {
  ld.SoundSfxStop(kClickSound);
  ld.SoundSfx(kClickSound);

  const Obj video = scene[VideoName(flashback_, step)];
  const Obj previous = scene[VideoName(flashback_, step - 1)];
  // When the video ends, its picture grows to twice the size within a second and then starts to
  // drift.
  video.AttachTo(flashback_.obj_root).PlayVideo([this, video] {
    flashback_video_ended_ = true;
    video.Animate(kScale, Tween(Vec2{1, 1}, Vec2{kZoom, kZoom}, kZoomTime, Ease::kLinear),
                  [this, video] { FlashbackVidStatic(video.Name()); });
  });
  // The old picture may be zoomed and shifted, so the new one starts in the same spot to avoid a
  // jump.
  if (previous.Exists()) video.SetScale(previous.Scale()).SetPos(previous.Pos());

  // Runs when the new video is fully opaque, so detaching the old one leaves no gap. The inherited
  // scale and position then ease to the plain zoom at the field's centre.
  const auto take_over = [this, video, previous] {
    if (!previous.Exists()) return;
    previous.Detach();
    ld.StartTimer(kZoomDelay, [this, video] {
      ld.Anim.Set(video.Name(),
                  {{Prop::kScaleX, kZoom},
                   {Prop::kScaleY, kZoom},
                   {Prop::kPosX, kFieldCentre.x},
                   {Prop::kPosY, kFieldCentre.y}},
                  kZoomTime);
    });
  };
  // A finished video is replaced at once, a running one under a fade of 0.2 s.
  video.SetAlpha(0).AnimateTo(Prop::kAlpha, 1, flashback_video_ended_ ? 0 : kVideoFadeIn, Ease::kLinear,
                              take_over);
}

void Flashbacks::FlashbackLipSync(int step) {
  const Obj lips = scene[LipName(flashback_, step)];
  lips.SetPos({scene[kStoryContinueButton].X() - kLipLeftOfButton, kLipY}).SetZ(kLipDepth);
  lips.AttachTo("obj_int_dialog_story").PlayVideo();

  // Without any voices given, the name is derived from the lip video's.
  const bool voices_given = !std::holds_alternative<std::monostate>(flashback_.voice_prefix);
  ld.SoundVoice(voices_given ? SoundOfStep(flashback_.voice_prefix, step, "_voc")
                             : VoiceOfLipVideo(lips.Name()));
  ld.SoundSfx(SoundOfStep(flashback_.sfx_prefix, step, ""));

  // The reverse of the video: lips cross-fade after a finished video and switch at once during a
  // running one.
  const float fade = flashback_video_ended_ ? kLipFade : 0;
  lips.SetAlpha(0).AnimateTo(Prop::kAlpha, 1, fade, Ease::kOut);
  if (const Obj previous = scene[LipName(flashback_, step - 1)]; previous.Exists()) {
    previous.SetAlpha(1).AnimateTo(Prop::kAlpha, 0, fade, Ease::kIn, [previous] { previous.Detach(); });
  }
}

void Flashbacks::FlashbackVidStatic(const std::string& video) {
  Random& random = engine.random;
  const float seconds = random.Real(kDriftMinTime, kDriftMaxTime);
  const float scale = random.Real(kDriftMinScale, kDriftMaxScale);
  const int dx = random.Int(-kDriftReach, kDriftReach);
  const int dy = random.Int(-kDriftReach, kDriftReach);
  scene[video].Animate(kScale, {{seconds, Ease::kInOut, scale, scale}});
  // Scale and position take the same random 4 to 5 s, so the end of one marks both, and its
  // callback picks the next drift.
  scene[video].Animate(kPos, {{seconds, Ease::kInOut, kFieldCentre + Vec2(dx, dy)}},
                       [this, video] { FlashbackVidStatic(video); });
}

void Flashbacks::ShowRoomBehindFlashback(bool shown) {
  // Without videos nothing covers the room, so it stays as it is.
  if (flashback_.vid_prefix.empty() || flashback_in_zone_) return;
  SetEnabled(scene[room.GetCurrent()], shown);
}

void Flashbacks::FlashbackHide() {
  isFlashBackRuning = false;
  common_impl.LockCustom(kLock, true);
  ShowRoomBehindFlashback(true);
  interface.DialogStoryHide();
  ld.SoundVoice(kSoundOff);
  ld.SoundVid(kSoundOff);
  ld.SoundSfx(kSoundOff);
  ld.SoundTheme(kSoundOff);

  // Copies the parameters and steps, because a new `FlashbackInit` within the 0.75 s replaces the
  // members, and the old objects must still be found by their names.
  ld.StartTimer(kLockTime, [this, params = flashback_, steps = flashback_steps_played_] {
    for (const int step : steps) {
      if (!params.vid_prefix.empty()) scene[VideoName(params, step)].Delete();
      if (!params.lip_prefix.empty()) scene[LipName(params, step)].Delete();
    }
    common_impl.LockCustom(kLock, false);
  });
}

}  // namespace sb
