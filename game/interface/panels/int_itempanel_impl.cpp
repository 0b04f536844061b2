/*
 * Animates the picture list: the slide of the whole panel, the slots' moves, the hover zoom and
 * the state of the scroll arrows. The panel passes in names and an event id, and End(event_id)
 * hands the finish of the animation back to it. Arrow presses and the drag and drop flights go the
 * other way, to IntItempanel, which owns the flights. The state kept here is `swap_`, which lets a
 * scene's own panel stand in for the strip.
 */
#include "game/interface/panels/int_itempanel_impl.h"

#include "game/hubs.h"
#include "game/interface/panels/int_itempanel.h"

namespace sb {
namespace {

// Compared with ITEM_SCALE, 0.68, a hovered picture grows by about a tenth.
constexpr float ITEM_SCALE_FOCUS = 0.75;
constexpr float ITEM_MOUSE_OVER_ANIM_TIME = 0.15;
constexpr float MOVE_ANIM_TIME = 0.5;
// The panel is up at 708 and out of view at 843, so a slide covers 135 units.
constexpr float MOVE_ANIM_POS_Y_TOP = 708;
constexpr float MOVE_ANIM_POS_Y_BOT = 843;

// The common stem of an arrow's nodes. Callers add "obj_" or "spr_" in front, and "_focus" or
// "_na" behind.
std::string Arrow(Side side) { return "int_itempanel_btn_" + ToString(side); }

}  // namespace

void IntItempanelImpl::Init() {
  for (const Side side : {Side::kLeft, Side::kRight}) {
    BindButton("obj_" + Arrow(side), {.press = [this, side] { Base<IntItempanel>().ArrowClick(side); },
                                      .focus = {"spr_" + Arrow(side) + "_focus"}});
    ArrowSetVisible(side, false);
  }
  Root().SetY(MOVE_ANIM_POS_Y_BOT);
}

void IntItempanelImpl::ShowAnim(const std::string& event_id) {
  ld.SoundSfx("reserved/aud_inv_slide_open");
  Slide(MOVE_ANIM_POS_Y_BOT, MOVE_ANIM_POS_Y_TOP, event_id);
}

void IntItempanelImpl::HideAnim(const std::string& event_id) {
  ld.SoundSfx("reserved/aud_inv_slide_close");
  Slide(MOVE_ANIM_POS_Y_TOP, MOVE_ANIM_POS_Y_BOT, event_id);
}

void IntItempanelImpl::Slide(float from_y, float to_y, const std::string& event_id) {
  Root().Animate(Prop::kPosY, Tween(from_y, to_y, MOVE_ANIM_TIME, Ease::kInOut), End(event_id));
}

// The "_na" sprite shows exactly when the arrow takes no presses.
void IntItempanelImpl::ArrowSetVisible(Side side, bool live) {
  scene["obj_" + Arrow(side)].SetInput(live);
  scene["spr_" + Arrow(side) + "_na"].SetVisible(!live);
}

// Running animations are stopped first, or a move still under way would overwrite these values. A
// hidden slot has both alpha and scale 0. The scale of 1 is the slot's own, as holders are scaled
// separately.
void IntItempanelImpl::ItemSet(const std::string& slot, float x, bool visible) {
  const float presence = visible ? 1 : 0;
  scene[slot].StopAnimations().SetX(x).SetAlpha(presence).SetScale(presence);
}

void IntItempanelImpl::ItemMoveAnim(const std::string& slot, SlotMove move, float x,
                                    const std::string& event_id) {
  MoveSlot(scene[slot], move, x, ITEM_MOVE_ANIM_TIME, End(event_id));
}

void IntItempanelImpl::ItemDragAnim(const std::string& holder, const std::string& home,
                                    const std::string& event_id) {
  Base<IntItempanel>().StdItemDragAnimation(holder, home, End(event_id));
}

void IntItempanelImpl::ItemDropAnim(const std::string& holder, const std::string& home,
                                    const std::string& event_id) {
  Base<IntItempanel>().StdItemDropAnimation(holder, home, End(event_id), ITEM_SCALE);
}

void IntItempanelImpl::ItemMouseEnterAnim(const std::string& holder, const std::string& event_id) {
  ZoomHolder(scene[holder], ITEM_SCALE_FOCUS, ITEM_MOUSE_OVER_ANIM_TIME, End(event_id));
}

void IntItempanelImpl::ItemMouseLeaveAnim(const std::string& holder, const std::string& event_id) {
  ZoomHolder(scene[holder], ITEM_SCALE, ITEM_MOUSE_OVER_ANIM_TIME, End(event_id));
}

void IntItempanelImpl::HideTextPanel(const std::string& scene_name) {
  swap_.Begin(scene[kPictureStrip], scene["obj_" + scene_name + "_itempanel"], Root(), MOVE_ANIM_POS_Y_TOP);
}

// Ends the swap only if this scene's panel is the one inside the list, so a call for another scene
// changes nothing.
void IntItempanelImpl::ShowTextPanel(const std::string& scene_name) {
  if (scene["obj_" + scene_name + "_itempanel"].IsInside(kName)) swap_.End();
}

}  // namespace sb
