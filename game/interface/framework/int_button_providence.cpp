/*
 * Fades the providence button in and out, turns each press into a start or a stop of the mode, and
 * swaps which of the room's objects are shown and take input. Two name lists remember the last
 * swap, so that the next call can undo it before it makes another.
 */
#include "game/interface/framework/int_button_providence.h"

#include "game/hubs.h"
#include "game/toolkit/scene_helpers.h"

namespace sb {
namespace {

constexpr float kFadeTime = 0.6f;

}  // namespace

void IntButtonProvidence::Init(float layer) {
  Hang(layer);
  BindButton("spr_int_button_providence",
             {.press = [this] { MouseDown(); }, .focus = {"spr_int_button_providence_focus"}});
}

void IntButtonProvidence::Show() {
  SetEnabled(Root(), true).SetAlpha(0).AnimateTo(Prop::kAlpha, 1, kFadeTime);
}

void IntButtonProvidence::Hide() {
  Root().AnimateTo(Prop::kAlpha, 0, kFadeTime, Ease::kLinear, [this] { SwitchOff(); });
}

void IntButtonProvidence::MouseDown() {
  if (common_impl.start_providence) {
    common_impl.StopProvidence();
  } else {
    common_impl.StartProvidence();
  }
}

void IntButtonProvidence::SetRoomRevealed(bool revealed) {
  const auto show = [this](const std::vector<std::string>& objects, bool shown) {
    for (const std::string& name : objects) scene[name].SetVisible(shown).SetInput(shown);
  };
  // std::exchange empties both lists as they are undone, so a repeated call with false changes
  // nothing and a repeated call with true builds its lists afresh.
  show(std::exchange(hidden_, {}), true);
  show(std::exchange(revealed_, {}), false);
  if (!revealed) return;

  const std::string here = room.GetCurrent();
  hidden_ = ld.SmartHint_GetObjGates(here);
  for (const auto& [step, row] : common_impl.hint) {
    if (row.room != here || cmn.IsEventDone(step)) continue;
    if (row.zz.empty()) hidden_.push_back(row.use_place);
    if (row.zz == kName) revealed_.push_back(row.type == HintType::kGet ? row.get_obj : row.use_place);
  }
  // What is closed already must not open when the mode ends.
  std::erase_if(hidden_, [this](const std::string& name) { return !scene[name].Input(); });
  // Hiding goes first, so an object named in both lists ends up shown.
  show(hidden_, false);
  show(revealed_, true);
}

}  // namespace sb
