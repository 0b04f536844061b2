/*
 * Ties the cheater panel's scene objects to the code behind them and carries out the strip's own
 * actions: sound, height, video skip and frame rate. InitButtons attaches the handlers; a press
 * then runs a method here or goes through panel_ to the lists, runner, console, review or grids.
 * ButDown refreshes the readout and decides which pane buttons can be used. The handlers keep this
 * or a reference to panel_.lists, so the panel has to outlive the bindings.
 */
#include "game/devtools/cheater/panel_buttons.h"

#include <fmt/format.h>
#include <array>

#include "game/devtools/cheater/cheater.h"
#include "game/hubs.h"
#include "game/interface/dialogs/int_dialog_video.h"

namespace sb {
namespace {

constexpr char kFpsText[] = "txt_cheater_current_fps";
constexpr char kFpsTimer[] = "tmr_cheater_fps";
constexpr float kFpsPeriod = 0.2f;
constexpr float kCustomHeight = 10;
constexpr float kWideHeight = 30;
constexpr float kSoundOnVolume = 0.7f;
// These names are spliced into scene object names such as "spr_cheater_room_back", so they have to
// match the scene's spelling exactly.
constexpr std::array kPanes = {"room", "progress", "execute"};
constexpr std::array kUnderPanes = {"progress_check", "console_clear", "console_keyboard"};

}  // namespace

// The object that feels the pointer and the sprite that is tinted are named separately: part and
// name give "spr_cheater_<part>_<name>". Both are captured by value because callers pass temporary
// strings.
void PanelButtons::BindHover(const std::string& object, const std::string& part, const std::string& name) {
  scene[object]
      .On(Event::kEnter, [this, part, name] { ButtonMouseEnter(part, name); })
      .On(Event::kLeave, [this, part, name] { ButtonMouseLeave(part, name); });
}

void PanelButtons::ButtonMouseEnter(const std::string& part, const std::string& name) {
  ld.ShCur(CURSOR_HAND);
  // Only red is taken away, so a white button looks cyan while the pointer is on it.
  scene["spr_cheater_" + part + "_" + name].Set(Prop::kColorR, 0.f);
}

void PanelButtons::ButtonMouseLeave(const std::string& part, const std::string& name) {
  ld.ShCur(CURSOR_DEFAULT);
  // Sprites named "back" rest at a slightly lower red than others such as "step" and "clear".
  scene["spr_cheater_" + part + "_" + name].Set(Prop::kColorR, name == "back" ? 0.9f : 1.f);
}

void PanelButtons::InitButtons() {
  PanelLists& lists = panel_.lists;
  // The lambdas below may hold lists by reference after this method returns, since it names the
  // panel's own member and not a local object.
  const auto press = [this](const std::string& object, Callback action) {
    scene[object].On(Event::kPress, std::move(action));
  };
  press("cheater_close", [&lists] { lists.Close(); });
  press("spr_cheater_sound_back", [this] { SoundOnOff(); });
  BindHover("spr_cheater_sound_back", "sound", "back");
  press("spr_cheater_skip_back", [this] { SkipVideo(); });
  BindHover("spr_cheater_skip_back", "skip", "back");
  press("spr_cheater_mode_back", [this] { ChangeMode(); });
  BindHover("spr_cheater_mode_back", "mode", "back");
  for (const char* pane : kPanes) {
    // Each handler gets its own copy of the name, as it runs long after the loop has ended.
    const std::string name = pane;
    press("spr_cheater_" + name + "_back", [&lists, name] { lists.ButtonDown(name); });
    BindHover("spr_cheater_" + name + "_back", name, "back");
  }
  press("spr_cheater_progress_step", [this] { panel_.runner.ProgressStep(); });
  BindHover("spr_cheater_progress_step", "progress", "step");
  press("spr_cheater_progress_check_back", [&lists] { lists.ProgressCheckDown(); });
  BindHover("spr_cheater_progress_check_back", "progress_check", "back");
  for (const std::string type : {"progress", "room"}) {
    for (const std::string side : {"left", "right"}) {
      // The object name puts type before side, while MoveList takes side first.
      scene["obj_cheater_" + type + "_arrow_" + side]
          .On(Event::kPress, [&lists, type, side] { lists.MoveList(side, type); })
          .On(Event::kEnter, [this] { ld.ShCur(CURSOR_LEFT); })
          .On(Event::kLeave, [this] { ld.ShCur(CURSOR_DEFAULT); });
    }
  }
  press("spr_cheater_console_clear", [this] { panel_.console.ConsoleClearDown(); });
  BindHover("spr_cheater_console_clear", "console", "clear");
  panel_.console.BindKeyboardButton("spr_cheater_console_keyboard");
  scene["ted_cheater_execute"].On(Event::kSubmit, [this] { panel_.review.ReviewTextEditingDone(); });
  scene["ted_cheater_default_review_field_text"].On(Event::kSubmit,
                                                    [this] { panel_.review.ReviewTextEditingDone(); });
  scene["obj_cheater_default_review_field"].On(Event::kPress, [this] { panel_.review.ReviewMark(); });
  press("spr_cheater_helper_plus_back", [this] { panel_.grids.GetHelper(); });
  press("spr_cheater_helper_minus_back", [this] { panel_.grids.DropHelper(); });
}

void PanelButtons::ButDown() {
  const std::string version = engine.config.ProjectVersion();
  scene["txt_cheater_current_version"].SetLiteralText("ver: " + engine.config.EngineVersion() + " / " +
                                                      (version.empty() ? "unknown" : version));
  // Asking for the opposite of the timer's state makes each call switch the readout between
  // running and stopped.
  ShowFPS(!scene[kFpsTimer].Playing());
  // In the menu the room and progress buttons are hidden and take no input; execute stays usable
  // everywhere.
  const bool in_menu = common.is_inmenunow;
  scene["cheater_room"].SetVisible(!in_menu).SetInput(!in_menu);
  scene["cheater_progress"].SetVisible(!in_menu).SetInput(!in_menu);
  scene["cheater_execute"].SetVisible(true).SetInput(true);
}

// The text is written before run is looked at, so a call that stops the timer still leaves fresh
// figures on show.
void PanelButtons::ShowFPS(bool run) {
  scene[kFpsText].SetLiteralText(
      fmt::format("fps: {:.1f}; draws: {};", engine.FrameRate(), engine.DrawCalls()));
  Obj timer = scene[kFpsTimer];
  if (!timer.Exists()) timer = scene.Create(kFpsTimer, ObjectKind::kTimer, Cheater::kRoot);
  if (run) {
    // The callback comes back here with true and starts the timer again, which keeps the figures
    // moving every 0.2 seconds until a call with false.
    timer.StartTimer(kFpsPeriod, [this] { ShowFPS(true); });
  } else {
    timer.SetPlaying(false);
  }
}

void PanelButtons::ChangeMode() {
  is_ipad = !is_ipad;
  HeightChange();
}

void PanelButtons::HeightChange() {
  // With h = 10 the lists sit at 20, the under-pane buttons at -20 and the button row at 0; with h
  // = 30 these become 40, -40 and 20.
  const float h = is_ipad ? kWideHeight : kCustomHeight;
  for (const char* pane : kPanes) {
    const std::string name = pane;
    scene["spr_cheater_" + name + "_back"].Set(Prop::kScaleY, h);
    scene["cheater_" + name + "_back"].SetY(h);
    scene["cheater_" + name + "_list"].SetY(h + 10);
  }
  for (const char* under : kUnderPanes) {
    const std::string name = under;
    scene["spr_cheater_" + name].Set(Prop::kScaleY, h);
    scene["cheater_" + name].SetY(-h - 10);
  }
  scene["spr_cheater_but"].Set(Prop::kScaleY, h);
  scene["obj_cheater_but"].SetY(h);
  scene["cheater_buttons"].SetY(h - 10);
}

void PanelButtons::SkipVideo() {
  auto* video = modules.Find<IntDialogVideo>();
  // The press counts only while the video dialog exists and its object takes input; otherwise
  // nothing happens.
  if (video && scene[IntDialogVideo::kName].Input()) video->SkipClick();
}

void PanelButtons::SoundOnOff() {
  // The flag starts true, so the first press mutes. All four channels then share one volume, 0 or
  // 0.7, and any different levels they had before are not kept.
  sound_on = !sound_on;
  for (AudioChannel channel :
       {AudioChannel::kSfx, AudioChannel::kEnv, AudioChannel::kSoundtrack, AudioChannel::kVoice})
    engine.audio.SetVolume(channel, sound_on ? kSoundOnVolume : 0);
}

void PanelButtons::ControlButtons(int mode, int skip, int sound) {
  const std::array<std::pair<const char*, int>, 3> options = {
      {{"mode", mode}, {"skip", skip}, {"sound", sound}}};
  for (const auto& [option, value] : options) {
    // Maps 0 to a half grey of 0.5 and 1 to full white. Only the colour changes; the button's
    // input is left as it was.
    const float channel = static_cast<float>(value) / 2 + 0.5f;
    scene[std::string("spr_cheater_") + option + "_back"].SetColor({channel, channel, channel});
  }
}

}  // namespace sb
