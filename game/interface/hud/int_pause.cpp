/*
 * Covers the game with a picture on the pause messages and fades it out when the pause ends. On a
 * phone the application's own messages lead to the same two methods, which there also stop and
 * resume the level, the sounds, a playing video dialog and two dialogs. An editor build ignores
 * both calls.
 */
#include "game/interface/hud/int_pause.h"

#include <utility>

#include "game/hubs.h"
#include "game/interface/framework/fades.h"
#include "game/toolkit/scene_helpers.h"

namespace sb {
namespace {

constexpr char kPicture[] = "obj_int_pause_pause";
constexpr float kFadeTime = 0.3f;

}  // namespace

void IntPauseImpl::ShowAnim(const std::string& event_id) {
  // A fade left running would end by hiding the picture of a game that is paused again.
  SetRunning(scene[kPicture].StopAnimation(Prop::kAlpha).SetAlpha(1).SetInput(true), true);
  // Nothing is animated here, so the end is reported before ShowAnim returns.
  End(event_id)();
}

void IntPauseImpl::HideAnim(const std::string& event_id) {
  FadeOut(scene[kPicture], kFadeTime, Ease::kInOut, [this, event_id] {
    // The picture goes on running and taking input until the fade is over.
    SetRunning(scene[kPicture].SetInput(false), false);
    End(event_id)();
  });
}

void IntPause::Init(float layer) {
  Mount(layer, {.shown = true, .follows_display = false});
  Listen<Event_Pause_Show>([this](const Event_Pause_Show&) { Show(); });
  Listen<Event_Pause_Hide>([this](const Event_Pause_Hide&) { Hide(); });
  if (!engine.config.IsPhone()) return;
  Listen<Event_Application_Paused>([this](const Event_Application_Paused&) { Show(); });
  Listen<Event_Application_Unpaused>([this](const Event_Application_Unpaused&) { Hide(); });
}

void IntPause::Show() {
  if (engine.config.IsEditorBuild()) return;
  GetLook().ShowAnim("pause_show");
  if (!engine.config.IsPhone()) return;
  // Undoes the input that ShowAnim has just switched on, so it has to come after that call.
  scene[kPicture].SetInput(false);
  SetGamePaused(true);
  for (const char* dialog : {"int_dialog_character", "int_dialog_story"}) {
    // Only dialogs found active are noted, so Hide wakes no others, and a second Show before it
    // adds no duplicates.
    if (!scene[dialog].Active()) continue;
    scene[dialog].SetActive(false);
    frozen_dialogs_.emplace_back(dialog);
  }
}

void IntPause::Hide() {
  if (engine.config.IsEditorBuild()) return;
  GetLook().HideAnim("pause_hide");
  if (!engine.config.IsPhone()) return;
  SetGamePaused(false);
  // The exchange empties the list, so a repeated Hide activates nothing.
  for (const std::string& dialog : std::exchange(frozen_dialogs_, {})) scene[dialog].SetActive(true);
}

void IntPause::SetGamePaused(bool paused) {
  engine.SetLevelPaused(paused);
  engine.audio.SetAllPaused(paused);
  if (const auto video = interface.GetDialogVideoActive()) scene[*video].SetPlaying(!paused);
}

}  // namespace sb
