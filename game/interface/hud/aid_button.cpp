/*
 * Runs a HUD button whose idle look is an endless chain of videos: one is drawn at random, played
 * at once or after a rest, and its end draws the next. The implementation plays, places and fades,
 * while the base handles presses, reloads and the hardcore look. `MountAs` comes first, since it
 * stores the word that the other methods use and loads the implementation behind `Globe`.
 */
#include "game/interface/hud/aid_button.h"

#include <cmath>

#include "game/core/messages.h"
#include "game/hubs.h"
#include "game/interface/framework/fades.h"
#include "game/interface/hud/hud_layout.h"
#include "game/toolkit/scene_helpers.h"

namespace sb {
namespace {

constexpr char kPlainVideos[] = "assets/interface/resources/button_hint/";
constexpr char kCustomVideos[] = "assets/interface/resources/button_hint/1/";
constexpr float kShortestRest = 3;
constexpr float kLongestRest = 5;
constexpr float kRestStep = 0.1f;

}  // namespace

void AidButtonImpl::Init() {
  idle_videos_ = Part("obj", "static").Children();
  common_impl.SetButtonTextColor({Part("txt", "button_text").Name()}, kHudCaptionSize);
}

void AidButtonImpl::WideScreenUpdate() {
  Part("spr", "back_add").SetVisible(Wideness(WideMargin()) == 1);
  PlaceButton(Part("obj", "impl"), {.narrow = {POS_X_NOT_WIDESCREEN, NOT_WIDESCREEN_SCALE}, .wide = {POS_X}},
              WideMargin());
}

void AidButtonImpl::ShowAnim(const std::string& event_id) {
  FadeIn(BaseRoot(), SHOW_ANIM_TIME, Ease::kInOut, End(event_id));
}

void AidButtonImpl::HideAnim(const std::string& event_id) {
  FadeOut(BaseRoot(), SHOW_ANIM_TIME, Ease::kInOut, End(event_id));
}

void AidButtonImpl::ChangeToStatic() {
  SetRunning(Part("obj", "static"), true);
  StartAnimStaticCicle();
}

void AidButtonImpl::StartAnimStaticCicle() {
  // Without videos the draw below would have the range 0 to -1.
  if (idle_videos_.empty()) return;
  const Obj video = scene[idle_videos_[engine.random.Int(0, static_cast<int>(idle_videos_.size()) - 1)]];
  // Switches off every video, the drawn one too, so it must come before that one is switched on.
  // It also cancels a waiting timer, which keeps a repeated call from starting a second chain.
  StopAnimStaticCicle();
  SetRunning(video, true);
  const auto play = [this, video] { video.PlayVideo([this] { StartAnimStaticCicle(); }); };
  if (!random_static_interval_) return play();

  const auto [shortest, longest] = *random_static_interval_;
  // For 3 to 5 in steps of 0.1 the upper bound is 20; 7 steps give a rest of 3.7. Rounding keeps a
  // quotient just under 20 from losing the last step.
  const int steps = engine.random.Int(0, static_cast<int>(std::lround((longest - shortest) / kRestStep)));
  scene.Create(IdleTimer(), ObjectKind::kTimer, Name())
      .StartTimer(shortest + kRestStep * static_cast<float>(steps), play);
}

void AidButtonImpl::StopAnimStaticCicle() {
  for (const std::string& video : idle_videos_) SetRunning(scene[video].Stop(), false);
  ld.CancelTimer(IdleTimer());
}

void AidButtonImpl::SetHardcore(bool on) {
  Part("obj", "active").SetVisible(!on);
  SetRunning(Part("obj", "hardcore"), on);
}

Obj AidButtonImpl::Part(const std::string& kind, const std::string& part) const {
  // Names follow the base: under "int_button_hint", "obj" and "static" give
  // "obj_int_button_hint_static". So one class can serve several buttons.
  return scene[kind + "_" + BaseRoot().Name() + "_" + part];
}

void AidButtonImpl::UseVideoSet(bool custom) {
  for (const std::string& video : idle_videos_) {
    // In the custom set each video has a file of its own name; in the plain set they all share the
    // first one's.
    scene[video].SetRes(custom ? kCustomVideos + video : kPlainVideos + idle_videos_.front());
  }
  // Custom videos follow one another without a rest.
  random_static_interval_ = custom ? std::nullopt : std::optional(Interval{kShortestRest, kLongestRest});
  // Restarts the chain, so the new files and rest apply at once.
  ChangeToStatic();
}

void AidButton::Press() {
  // `MouseDown` runs from here only when no confirmation is reported.
  if (!port_common.AskCoinConfirmation(word_)) MouseDown();
}

void AidButton::Reload() {
  Globe().ChangeToStatic();
  interface.DialogAutoClose(word_);
}

void AidButton::MountAs(float layer, const Kind& kind) {
  word_ = kind.word;
  Mount(layer, {.shown = kind.shown, .freezes_on_pause = true});
  // Key and aid are copied, because the handlers outlive `kind`.
  Listen<Event_Cheater_Key>([this, key = kind.debug_key](const Event_Cheater_Key& event) {
    if (event.key == key) Reload();
  });
  Listen<Command_Interface_UpdateGameMode>(
      [this, aid = kind.aid](const Command_Interface_UpdateGameMode& command) {
        // In custom mode an aid that the profile does not allow gets the hardcore look as well.
        const bool switched_off = profile_state.gamemode == GameMode::kCustom && !profile_state.Allows(aid);
        Globe().SetHardcore(command.mode == GameMode::kHardcore || switched_off);
      });
  Globe().ChangeToStatic();
}

AidButtonImpl& AidButton::Globe() const { return dynamic_cast<AidButtonImpl&>(Implementation()); }

}  // namespace sb
