/*
 * Wires up the story's inventory: piece counts for the collected sets, remarks for wrong uses, and
 * the steps of each compound item. The constructor fills the tables, and Init then hands every
 * close-up definer a section made from this module. Reset and Skip calls both end in one helper,
 * which finds the puzzle's action from the name of the open close-up.
 */
#include "levels/level/inventory/level_inv.h"

#include "game/hubs.h"
#include "levels/level/inventory/close_ups/close_ups.h"

namespace sb {
namespace {

const CollectableSets::PieceCounts kSets = {
    {"button", 4}, {"valve", 3},     {"lockroller", 3}, {"nut", 4},
    {"fuse", 3},   {"nameplate", 3}, {"lollipop", 5},
};

}  // namespace

LevelInv::LevelInv(const Context& context) : InventoryModule(context), sets_(context, kSets) {
  // Each item maps to a list of targets, given as a zone and the remark for it; the wirecutters
  // entry also names the close-up that its zone belongs to.
  use_add = {
      {"inv_routetocenter", {{"obj_entrypoint_nick_wrong_map", "bbt_wrong_routetocenter_nick"}}},
      {"inv_softbrush", {{"gfx_shelveswithgoods1_puff_zone", "bbt_wrong_softbrush_puff"}}},
      {"inv_scarf", {{"gfx_toycar1_mitten_zone", "bbt_wrong_scarf"}}},
      {"inv_fabricpouch", {{"gfx_undersofa3_toyfish_zone", "bbt_wrong_fabricpouch"}}},
      {"inv_seamripper", {{"gfx_bedsidetable3_samkey_zone", "bbt_wrong_seamripper"}}},
      {"inv_wirecutters",
       {{"gfx_burntgarland2_clk_burntgarland2_zone", "bbt_wrong_wirecutters_sleeve",
         "inv_complex_burntgarland2"}}},
  };
}

// A puzzle inside an item publishes "win_<item>_reset" and "win_<item>_skip".
void LevelInv::ResetSkip(const std::string& command) {
  // With "inv_complex_<item>" open, the third name part gives "win_<item>", and the command "skip"
  // makes the action "win_<item>_skip".
  const std::string win = "win_" + NamePart(interface.GetCurrentComplexInv(), 3);
  const std::string action = win + "_" + command;
  // A close-up without such an action ignores the command, and so does a puzzle already won.
  if (HasAction(action) && !ld.CheckRequirements(win)) RunAction(action);
}

void LevelInv::Init() {
  // The id must match the one written into the object names of its definer: "lostbox1" goes with
  // "anm_lostbox1_main".
  const auto close_up = [this](const std::string& item) {
    return steps::Section::OfCloseUp(*this, *this, item);
  };
  DefineTaxiShape(close_up("taxishape1"));
  DefineMusicBox(close_up("musicbox1"));
  DefineBrokenSnowman(close_up("brokensnowman1"));
  DefineBrokenRemoteControl(close_up("brokenremotecontrol1"));
  DefineLostBox(close_up("lostbox1"));
  DefineBurntGarland(close_up("burntgarland2"));
  DefineCoinPurse(close_up("coinpurse2"));
  DefineBrokenHotAirGun(close_up("brokenhotairgun2"));
  DefineDamagedPainting(close_up("damagedpainting2"));
  DefineBrokenStepladder(close_up("brokenstepladder2"));
  DefineDirtyCauldron(close_up("dirtycauldron2"));
  DefineTornFish(close_up("tornfish3"));
  DefineRecipe(close_up("recipe3"));
  DefineCassetteRecorder(close_up("portablecassetterecorder3"));
  DefinePassBase(close_up("passbase3"));

  // No item of this story holds a hidden-object scene.
  ItemFound = [](const std::string& /*task*/) {};

  if (port.isPortable()) {
    port.InventoryPopupInit("level_inv_hub");
    port.VideoResizeInRoom(kName);
    port.fixUI();
  }
}

}  // namespace sb
