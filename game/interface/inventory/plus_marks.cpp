/*
 * Keeps the plus marks on compound items in step with progress. ArrInvPlus files the steps not yet
 * done under their item word, and CheckInvPlus reads those lists to light or dim the mark of each
 * held item. Steps finished later stay filed and are filtered at each check, so a check needs no
 * new filing.
 */
#include "game/interface/inventory/plus_marks.h"

#include <algorithm>

#include "game/hubs.h"

namespace sb {

void PlusMarks::ArrInvPlus() {
  arr_invplus_.clear();
  for (const std::string& step : game.progress_names) {
    const HintEntry* row = cmn.FindHint(step);
    if (row && row->room == kCompoundItemRoom && !cmn.IsEventDone(step)) {
      arr_invplus_[GetObjectName(row->zz_gate)].push_back(step);
    }
  }
  CheckInvPlus();
}

void PlusMarks::CheckInvPlus() {
  const auto is_done = [this](const std::string& step) { return cmn.IsEventDone(step); };
  const auto is_doable = [this](const std::string& step) { return IsCompoundStepDoable(step); };
  for (const auto& [item_word, steps] : arr_invplus_) {
    // An item that is not held, or whose filed steps are all done, is skipped and its mark left as
    // it was.
    if (!interface.InventoryHolds("inv_" + item_word) || std::ranges::all_of(steps, is_done)) continue;
    CheckInvPlusOnOff(item_word, std::ranges::any_of(steps, is_doable));
  }
}

bool PlusMarks::IsCompoundStepDoable(const std::string& step) const {
  const HintEntry* row = cmn.FindHint(step);
  if (!row || row->type == HintType::kNone || cmn.IsEventDone(step)) return false;
  // A get step needs its object to take input, any other kind its use place.
  if (!scene[row->type == HintType::kGet ? row->get_obj : row->use_place].Input()) return false;
  return row->type != HintType::kUse || CheckInvPlus_IsInvItemUsable(row->use_place);
}

void PlusMarks::CheckInvPlusOnOff(const std::string& item_word, bool on) {
  const Obj glint = scene["fx_" + item_word + "_plus"];
  if (!on) {
    // Particles restart just when they are not playing, so repeated checks do not make a lit mark
    // jump.
    glint.Stop();
  } else if (!glint.SetActive(true).Playing()) {
    glint.RestartParticles();
  }
  scene["spr_" + item_word + "_plus"].SetRes(on ? "assets/interface/resources/int_complex_inv/plus"
                                                : "assets/interface/resources/int_complex_inv/plus_na");
}

bool PlusMarks::CheckInvPlus_IsInvItemUsable(const std::string& use_place) const {
  // Parts count from one: "gfx_box_key_zone" gives "key", and so the item "inv_key".
  const std::string word = NamePart(use_place, 3);
  if (word == "helper" || word == "helperext") return scene[kHelperDragObject].Visible();
  const std::string item = "inv_" + word;
  return ld.SmartHint_IsInvItemUsable(item) && CheckPortInv(item);
}

bool PlusMarks::CheckPortInv(const std::string& item) const {
  const auto record = std::ranges::find(port.inventory_info, item, &InventoryTapInfo::name);
  // An item without a record is answered false.
  return record != port.inventory_info.end() && !record->event_mdown;
}

}  // namespace sb
