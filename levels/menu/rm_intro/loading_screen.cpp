/*
 * Keeps the player company while the connection checks of a free-to-play build run. Two loops
 * start in Run and meet in may_continue_: PortCheckConnections repeats through its own callback
 * until IsNeeded turns false and then sets the flag, while ShowNextLoadingMsg changes the message
 * on a timer and reads the flag at each turn. The one that finds it set clears the messages and
 * calls on_done_. AttachTo and Detach move the spinner's root to and from a sprite of the caller.
 */
#include "levels/menu/rm_intro/loading_screen.h"

#include <algorithm>
#include <numbers>
#include <utility>

#include "game/hubs.h"
#include "game/interface/framework/fades.h"
#include "game/port/port_start_up.h"

namespace sb {
namespace {

constexpr char kRoot[] = "obj_intro_logo_loading_root";
constexpr char kInfoBox[] = "obj_intro_dbg_info";

constexpr float kSpinTime = 2;
constexpr int kMessageCount = 3;
constexpr float kMessageTime = 3;
constexpr float kMessageFade = 0.5f;

constexpr float kMinLineWidth = 50;
constexpr float kBoxMargins = 30;
constexpr float kBoxHeight = 100;
constexpr float kBoxAlpha = 0.45f;
constexpr Vec2 kBoxCorner{24, 24};
constexpr Vec2 kBoxMiddle{25, 25};

}  // namespace

bool LoadingScreen::IsNeeded() const {
  const auto* phone = modules.Find<PhoneStartUp>();
  return engine.config.IsFreeToPlay() && phone && !phone->IsGameStarted();
}

void LoadingScreen::AttachTo(const std::string& sprite) {
  scene[sprite].SetRes("assets/levels/common/port/loader/back").SetScale(1);
  scene[kRoot].AttachTo(sprite);
  // A full turn ends at the angle it began with, so the linear loop shows no jump.
  scene["spr_intro_logo_loading_root_loading"].AnimateLoop(
      Prop::kAng, Tween(0, -2 * std::numbers::pi, kSpinTime, Ease::kLinear));
}

void LoadingScreen::Detach() { scene[kRoot].Detach(); }

void LoadingScreen::Run(Callback on_done) {
  on_done_ = std::move(on_done);
  // ShowNextLoadingMsg advances before it shows, so the first message after this is number 2, then
  // 3, then 1. It runs before the checks with the flag cleared, so one message stays its full time
  // even when no check is needed.
  message_ = 1;
  may_continue_ = false;
  ShowNextLoadingMsg();
  PortCheckConnections();
}

void LoadingScreen::PortCheckConnections() {
  UpdateInfoGame();
  if (IsNeeded()) {
    // Each round ends by coming back here, which refreshes the info box and asks IsNeeded again.
    modules.Find<PhoneStartUp>()->CheckConnections([this] { PortCheckConnections(); });
  } else {
    may_continue_ = true;
  }
}

void LoadingScreen::ShowNextLoadingMsg() {
  if (may_continue_) {
    // A fade may still be running on either slot and would bring the text back if it were not
    // stopped first.
    for (const std::string& slot : {showing_slot_, spare_slot_}) scene[slot].StopAnimations().SetAlpha(0);
    Invoke(on_done_);
    return;
  }
  message_ = message_ % kMessageCount + 1;
  FadeOut(scene[showing_slot_], kMessageFade, Ease::kInOut);
  FadeIn(scene[spare_slot_].SetText("str_loading_" + std::to_string(message_)), kMessageFade, Ease::kInOut);
  port.callFuncTimer(kMessageTime, [this] { ShowNextLoadingMsg(); });
  // The slots trade roles, so the next call fades out the text that has just come in.
  std::swap(showing_slot_, spare_slot_);
}

void LoadingScreen::UpdateInfoGame() {
  const auto* phone = modules.Find<PhoneStartUp>();
  if (!phone) return;
  const PhoneStartUp::Info info = phone->GetInfo();
  // The box is refreshed on every round of checks, but the log line is written only for the first.
  if (!std::exchange(is_info_logged_, true)) {
    engine.log.Trace("[Info] client: " + info.game_version + " | content: " + info.content_version +
                     " | host_content: " + info.content_host + " | server: " + info.server_version +
                     " | host_server: " + info.server_host + " | ");
  }

  const std::pair<const char*, std::string> lines[] = {
      {"txt_menu_version_server", "server:   " + info.server_type},
      {"txt_menu_version_game_client", "client:  " + info.game_version},
      {"txt_menu_version_game_content", ""},
      {"txt_menu_user_id", "user ID: " + info.user_id}};
  float width = kMinLineWidth;
  // The box fits the widest line: 180 gives a width of 210 with the margins, and lines all under
  // 50 give 80.
  for (const auto& [object, text] : lines)
    width = std::max(width, scene[object].SetLiteralText(text).DrawSize().x);

  scene[kInfoBox].SetAlpha(1);
  scene["grd_menu_dbg_info_back"].SetAlpha(kBoxAlpha);
  interface.FrameGridSet("menu_dbg_info_back", {{width + kBoxMargins, kBoxHeight}, kBoxCorner, kBoxMiddle});
}

void LoadingScreen::HideInfo() { scene[kInfoBox].SetAlpha(0); }

}  // namespace sb
