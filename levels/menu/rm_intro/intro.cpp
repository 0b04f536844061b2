/*
 * Plays the opening of the game: the start and consent checks, the logo cards one after another,
 * the loading checks when they are needed, then the film and the way to the main menu. Each step
 * starts the next from the callback of its fade, timer or video, so a step that never calls back
 * stops the sequence. The cards share one object, which is refilled for each logo while it is
 * invisible. The index logo_ already points past the card being shown, so the current one is at
 * logo_ - 1.
 */
#include "levels/menu/rm_intro/intro.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/platform/phone_bridge.h"
#include "game/hubs.h"
#include "game/interface/framework/fades.h"
#include "game/interface/hud/int_pause.h"

namespace sb {
namespace {

// One card of the sequence. The key completes the names of its two pictures, back_<key> and
// logo_<key>, and hold is the time in seconds between its fades.
struct Logo {
  const char* key;
  Vec2 back_size;  // Of the part of its back picture that fills the field; the rest is for wide screens.
  float hold;
  bool has_music_box;
};

// Shown in this order. The music box is stopped and detached only after the last logo, so a card
// that has one must stay last; otherwise it would run on under the next card.
constexpr std::array kLogos{Logo{"quorvane", {256, 192}, 2, false}, Logo{"sound", {1024, 768}, 5, true}};

constexpr char kCard[] = "obj_intro_logo";
constexpr char kBackdrop[] = "spr_inro_back_all";
constexpr char kMusicBox[] = "obj_intro_sound";
constexpr char kVideo[] = "vid_intro_video";
constexpr char kEditionOverlay[] = "spr_intro_ce";
constexpr char kPollTimer[] = "tmr_intro_gamecanstart";
constexpr std::array kMusicBoxVideos{"vid_intro_sound_figurines", "vid_intro_sound_handle"};

constexpr float kNotchedPhoneWidth = 1140;
constexpr float kAboveTheScreen = -50;
constexpr float kBackdropDepth = -90;
constexpr float kBackdropAlpha = 0.5f;
constexpr float kMusicBoxDepth = 100;
constexpr float kFadeTime = 0.8f;
constexpr float kPollInterval = 1;
constexpr float kOverlayStart = 23;
constexpr float kOverlayStop = 25.5f;
constexpr float kOverlayFade = 0.5f;
constexpr float kEndDelay = 0.6f;

// The numbers of the analytics' funnel.
constexpr int kConsentShownStep = 1;
constexpr int kConsentGivenStep = 2;
constexpr int kVideoPlayedStep = 7;
constexpr int kVideoSkippedStep = 8;

std::string Picture(const std::string& name) { return "assets/levels/menu/rm_intro/" + name; }

}  // namespace

void Intro::Init() {
  scene.Create("empty_obj", ObjectKind::kSprite, kInterfaceRoot).SetRes(Picture("ce")).SetY(kAboveTheScreen);
  scene.Create(kBackdrop, ObjectKind::kSprite, kName)
      .SetRes(Picture("back"))
      .SetPos(kFieldCentre)
      .SetZ(kBackdropDepth);
  // Chosen before the first UpdateLogoToNextRes below, which divides by the picture size to get
  // the card's scale.
  reference_width_ = port.checkIphoneX() ? kNotchedPhoneWidth : kFieldSize.x;
  if (engine.config.PlatformKind() == "android") SwitchPerformanceModeOn();
  room.Define(kName);
  UpdateLogoToNextRes();
  engine.bus.Send<Command_Level_Loaded>();
  // An existing timer is kept, so running Init again does not create a second one under the same
  // name.
  if (!scene[kPollTimer].Exists()) scene.Create(kPollTimer, ObjectKind::kTimer, kName);
  Listen<Event_Network_Restored>([this](const Event_Network_Restored&) { loading_.UpdateInfoGame(); });
}

void Intro::Open() {
  if (port.inDevices()) engine.platform.bridge.SendAnalytics("StartIntro", {});
  PortShowGdprWindow();
}

// Leaves the room as Init does, with the first logo prepared and logo_ at 1, so that the next
// opening starts from the beginning.
void Intro::Close() {
  logo_ = 0;
  UpdateLogoToNextRes();
  loading_.HideInfo();
}

void Intro::PortShowGdprWindow() {
  loading_.Detach();
  PhoneBridge& bridge = engine.platform.bridge;
  // The flag is set in a local copy and written back with ChangeSettings, so the permission is
  // asked for once. When the poll timer runs this method again, the flag is already true and the
  // request is skipped.
  if (Settings settings = engine.GetSettings();
      !std::exchange(settings.notification_permission_asked, true)) {
    bridge.Ask(PhoneBridge::Request::kNotificationPermission);
    engine.ChangeSettings(settings);
  }
  if (!bridge.MayStart()) {
    IsGameCanStartTimer();
  } else if (bridge.IsConsentAccepted()) {
    IntroLogoShow();
  } else {
    // No timer is started on this path: the sequence goes on when gdprAcceptNextStep is called.
    gdprShow();
  }
}

// The whole gate runs again, so that a late start cannot slip past the consent.
void Intro::IsGameCanStartTimer() {
  scene[kPollTimer].StartTimer(kPollInterval, [this] { PortShowGdprWindow(); });
}

void Intro::gdprShow() {
  ReportStep("loader_gdpr_show", kConsentShownStep);
  engine.platform.bridge.OpenPanelWith("dialog", "show", "gdpr");
}

void Intro::gdprAcceptNextStep() {
  if (auto* pause = modules.Find<IntPause>(); pause && engine.config.PlatformKind() == "android")
    pause->Hide();
  ReportStep("loader_gdpr_ok", kConsentGivenStep);
  FadeOut(scene[kCard], kFadeTime, Ease::kLinear, [this] { IntroLogoShow(); });
}

// The display never stretches the field, so a logo keeps its proportions at scale 1 on any screen.
void Intro::UpdateLogoToNextRes() {
  // The index moves on as the card is read: the first call takes entry 0 and leaves logo_ at 1. A
  // call past the last entry would throw from at(), which IntroLogoHide prevents by comparing with
  // the size.
  const Logo& logo = kLogos.at(logo_++);
  const std::string key = logo.key;
  // Width and height are scaled separately so that the useful part of the back covers the field.
  // At a reference width of 1140, a part 256 wide is scaled by about 4.45 and one 1024 wide by
  // about 1.11.
  scene["spr_intro_logo_back"]
      .SetRes(Picture("back_" + key))
      .SetScale({reference_width_ / logo.back_size.x, kFieldSize.y / logo.back_size.y});
  scene["spr_intro_logo"].SetRes(Picture("logo_" + key)).SetScale(1);
  // A card's back fills a wide screen too, and a press anywhere on it passes the card.
  const float press_width = std::max(reference_width_, engine.ApplicationWidth());
  // The card stays transparent and deaf to presses until IntroLogoShow has faded it in and
  // IntroLogoActivate turns its input on.
  scene[kCard]
      .SetInputRect(Rect::Around({}, {press_width, kFieldSize.y}))
      .SetInput(false)
      .SetAlpha(0)
      .SetActive(true)
      .On(Event::kPress, [this] { IntroLogoHide(); });
  if (!logo.has_music_box) return;
  scene[kMusicBox].AttachTo(kCard).SetZ(kMusicBoxDepth);
  for (const char* video : kMusicBoxVideos) scene[video].SetActive(true).PlayVideo();
}

// Expects UpdateLogoToNextRes to have filled the card already, since it reads the logo at logo_ -
// 1.
void Intro::IntroLogoShow() {
  FadeIn(scene[kCard], kFadeTime, Ease::kLinear, [this] { IntroLogoActivate(); });
  scene[kBackdrop].Animate(Prop::kAlpha, Tween(kBackdropAlpha, 0, kFadeTime, Ease::kOut));
  if (!kLogos.at(logo_ - 1).has_music_box) return;
  ld.SoundSfx("reserved/aud_play_with_sound");
  for (const char* animation : {"anm_intro_sound_back", "anm_intro_sound_over"})
    scene[animation].LoopClip("idle");
  scene[kMusicBox].SetAlpha(1);
}

void Intro::IntroLogoActivate() {
  // The alpha is already at 1 after the fade in, so this animation changes nothing visible and
  // serves as the hold: 2 seconds for the first logo, 5 for the second. A press ends the card
  // through the same IntroLogoHide.
  scene[kCard].SetInput(true).AnimateTo(Prop::kAlpha, 1, kLogos.at(logo_ - 1).hold, Ease::kLinear,
                                        [this] { IntroLogoHide(); });
}

void Intro::IntroLogoHide() {
  // Input goes off before the fade, so a second press cannot start another hide and skip a card.
  FadeOut(scene[kCard].SetInput(false), kFadeTime, Ease::kLinear, [this] {
    // With two logos, logo_ is 1 after the first card, which leads to the next one, and 2 after
    // the second, which ends the row.
    if (logo_ == kLogos.size()) return AfterLastLogo();
    UpdateLogoToNextRes();
    IntroLogoShow();
  });
}

void Intro::AfterLastLogo() {
  for (const char* video : kMusicBoxVideos) scene[video].SetActive(false);
  ld.SoundSfx(kSoundOff);
  scene[kMusicBox].Detach();
  IntroVideoPlay();
}

// May run twice. When loading is needed, the card fades in again with the loading box on it, and
// AfterLoading comes back here; the film starts once IsNeeded answers no. The report is below the
// return, so the loading pass is not counted as a played film.
void Intro::IntroVideoPlay() {
  if (loading_.IsNeeded()) {
    loading_.AttachTo("spr_intro_logo");
    FadeIn(scene[kCard], kFadeTime, Ease::kLinear, [this] { loading_.Run([this] { AfterLoading(); }); });
    return;
  }
  ReportStep("tutor_intro_play", kVideoPlayedStep);
  is_video_running_ = true;
  interface.DialogVideoShow("obj_intro_video",
                            {.block_input = true, .skip_func = [this] { IntroVideoEnd(true); }});
  ld.SoundVid("aud_vid_preintro");
  ld.SoundVoice("aud_vid_preintro_1_voc");
  scene[kVideo].Stop().PlayVideo([this] { IntroVideoEnd(false); });
  // Times in seconds from the start of the film: hidden until 22.5, fully visible from 23 to 25,
  // gone at 25.5.
  scene[kEditionOverlay].Animate(Prop::kAlpha, {{0, Ease::kLinear, 0},
                                                {kOverlayStart - kOverlayFade, Ease::kLinear, 0},
                                                {kOverlayStart, Ease::kLinear, 1},
                                                {kOverlayStop - kOverlayFade, Ease::kLinear, 1},
                                                {kOverlayStop, Ease::kLinear, 0}});
}

// The checks are done, so this step now goes on to the film, which the box with the versions would mark.
void Intro::AfterLoading() {
  loading_.HideInfo();
  FadeOut(scene[kCard], kFadeTime, Ease::kLinear, [this] {
    loading_.Detach();
    IntroVideoPlay();
  });
}

void Intro::IntroVideoEnd(bool skipped) {
  // Both the skip and the film's own end arrive here. The first one clears the flag and the later
  // one returns, so the room change and the reports happen once per film.
  if (!std::exchange(is_video_running_, false)) return;
  scene[kVideo].SetPlaying(false);
  ld.SoundVoice(kSoundOff);
  ld.SoundSfx(kSoundOff);
  interface.DialogVideoHide();
  // The main menu opens 0.6 seconds later, from the timer, so the reports below are sent before
  // the room changes.
  scene["tmr_intro_videoend"].AttachTo(kTimerRoot).StartTimer(kEndDelay, [this] { cmn.GotoRoom(kMainMenu); });
  if (!port.inDevices()) return;
  if (skipped) ReportStep("tutor_intro_skip", kVideoSkippedStep);
  engine.platform.bridge.SendAnalytics("EndIntro", {{"skip", skipped ? "yes" : "no"}});
  engine.bus.Send<Command_MayShowLoading>();
}

void Intro::ReportStep(const std::string& step, int number) const {
  engine.platform.bridge.SendAnalytics("Tutorial",
                                       {{"step_id", step}, {"step_number", std::to_string(number)}});
}

}  // namespace sb
