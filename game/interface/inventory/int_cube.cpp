/*
 * Leads the player into the casket's room and back by a button whose look follows the next step
 * waiting there. A press goes to GoIn, which hands over to GoOut while InCube is set. When a level
 * is loaded, Load picks one of three looks, and SetState stores it, informs the interface and
 * loops or freezes the clip.
 */
#include "game/interface/inventory/int_cube.h"

#include "game/hubs.h"

namespace sb {
namespace {

constexpr char kButtonLook[] = "anm_int_cube_button";
constexpr char kGlow[] = "anm_int_cube_button_light";
constexpr float BUTTON_MOUSE_OVER_ANIM_TIME = 0.3;
constexpr float kDoublePressTime = 0.05;

}  // namespace

void IntCube::Init(float /*layer*/) {
  Hang(0, "inv_casket");
  AddAction("MouseDown", [this] { MouseDown(); });
  AddAction("GoOut", [this] { GoOut(); });
  AddAction("MouseEnterAnim", [this] { MouseEnterAnim(); });
  AddAction("MouseLeaveAnim", [this] { MouseLeaveAnim(); });
  cmn.AddSubscriber("LevelLoaded", [this] { Load(); });
}

void IntCube::MouseDown() {
  ld.SoundSfx("aud_clk_menu");
  GoIn();
  ld.LogTrace("Cube mdown");
}

void IntCube::GoIn() {
  // This lock and the one in GoOut have different names, so the GoOut called below is not refused
  // by the lock just taken.
  if (!ld.OncePer("int_cube_go_in_lock", kDoublePressTime)) return;
  if (InCube) {
    GoOut();
    return;
  }
  if (common.IsInSubRoom()) {
    ld.CloseSubRoom();
  } else {
    common_impl.HideComplexItem();
  }
  common.CallRoomEventHandlers(kCasketRoom);
  // GoOut later reads currentroom to find the way back, so this move must not be saved over it.
  cmn.GotoRoom(kCasketRoom, {.dontsave = true});
  InCube = true;
}

void IntCube::GoOut() {
  if (!ld.OncePer("int_cube_go_out_lock", kDoublePressTime)) return;
  InCube = false;
  const std::string came_from = cmn.ActiveProgress().common.currentroom;
  cmn.GotoRoom(came_from);
}

void IntCube::Load() {
  const std::string step = ld.SmartHint_GetNearestPrg_InMgHo(kCasketRoom);
  if (step.empty() || step == "win_casket") {
    MakePasive();
  } else if (!step.starts_with("use")) {
    MakeOpened();
  } else if (const HintEntry* row = cmn.FindHint(step); row && ld.SmartHint_IsInvItemUsable(row->inv_obj)) {
    // A "use" step without a hint row, or whose item is not usable now, ends as passive.
    MakeActive();
  } else {
    MakePasive();
  }
}

void IntCube::SetState(State state, const std::string& clip) {
  // Empty before the first choice, so even a first passive look gets through and is posed.
  if (state_ == state) return;
  state_ = state;
  interface.CheckInvPlusOnOff("casket", IsEnabled());
  if (IsEnabled()) {
    scene[kButtonLook].LoopClip(clip);
  } else {
    scene[kButtonLook].PoseClip(clip, 0).SetPlaying(false);
  }
}

void IntCube::MouseEnterAnim() {
  if (!IsEnabled()) return;
  engine.SetCursor(CURSOR_HAND);
  scene[kGlow].SetPlaying(true);
  ld.Anim.Light(kGlow, true, 1, BUTTON_MOUSE_OVER_ANIM_TIME);
}

// The glow goes out in every look: the button may have turned passive under the pointer.
void IntCube::MouseLeaveAnim() {
  engine.SetCursor(CURSOR_DEFAULT);
  const Obj glow = scene[kGlow];
  // Timed by what is left of the glow: from alpha 0.5 it fades in 0.15 s.
  glow.AnimateTo(Prop::kAlpha, 0, glow.Alpha() * BUTTON_MOUSE_OVER_ANIM_TIME, Ease::kIn,
                 [glow] { glow.SetPlaying(false); });
}

}  // namespace sb
