/*
 * Fades one item's big picture in and out on a root that all items share. Show parks the former
 * picture, hangs up the new one and turns input on once the fade is done. Hide, reached by a press
 * on the backing or on either closer, undoes this at the end of its own fade. Each change is
 * copied to the profile state.
 */
#include "game/interface/inventory/int_deploy_inv.h"

#include "game/hubs.h"
#include "game/interface/framework/fades.h"
#include "game/toolkit/scene_helpers.h"

namespace sb {
namespace {

constexpr float SHOW_ANIM_TIME = 1;
constexpr float SKIP_MOUSE_OVER_ANIM_TIME = 0.5;

}  // namespace

void IntDeployInv::Init(float layer) {
  Hang(layer);
  Record(false);
  scene["spr_int_deploy_inv_back"].On(Event::kPress, [this] { Hide(); });
  const bool plain = engine.GetSettings().performance_mode;
  BindCloser("spr_int_deploy_inv_close",
             plain ? "spr_int_deploy_inv_close_focus" : "pfx_int_deploy_inv_close_focus", CURSOR_HAND);
  BindCloser("int_deploy_inv_exit", "int_deploy_inv_exit_focus", CURSOR_DOWN);
}

void IntDeployInv::BindCloser(const std::string& object, const std::string& focus_name, int cursor) {
  const Obj focus = scene[focus_name];
  scene[object]
      .On(Event::kPress, [this] { Hide(); })
      .On(Event::kEnter,
          [this, focus, cursor] {
            engine.SetCursor(cursor);
            FadeHighlight(focus, true, SKIP_MOUSE_OVER_ANIM_TIME, Ease::kOut);
          })
      .On(Event::kLeave, [this, focus] {
        engine.SetCursor(CURSOR_DEFAULT);
        FadeHighlight(focus, false, SKIP_MOUSE_OVER_ANIM_TIME, Ease::kIn);
      });
}

void IntDeployInv::Show(const std::string& item) {
  // Must come before show_obj changes, or the former picture would stay attached to the root.
  ParkPicture();
  show_obj = "deploy_" + item;
  scene[show_obj].AttachTo(kName).SetPos({});
  SetRunning(Root(), true).SetAlpha(0);
  Root().AnimateTo(Prop::kAlpha, 1, SHOW_ANIM_TIME, Ease::kInOut, [this] {
    Record(true);
    Root().SetInput(true);
    scene[show_obj].SetActive(true).SetInput(true);
  });
}

void IntDeployInv::Hide() {
  Root().AnimateTo(Prop::kAlpha, 0, SHOW_ANIM_TIME, Ease::kInOut, [this] {
    // Waits for the fade's end, so show stays true while the picture is still fading.
    Record(false);
    SwitchOff();
    ParkPicture();
  });
}

void IntDeployInv::ParkPicture() {
  // Empty until the first Show, when there is no picture to park.
  if (show_obj.empty()) return;
  scene[show_obj].AttachTo("__int_deploy_inv_rootobj").SetActive(false).SetInput(false);
}

void IntDeployInv::Record(bool shown) {
  profile_state.deploy_show = show = shown;
  profile_state.deploy_show_obj = show_obj;
}

}  // namespace sb
