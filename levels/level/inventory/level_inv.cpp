#include "levels/level/inventory/level_inv.h"

#include "game/hubs.h"

namespace sb {

LevelInv::LevelInv(const Context& context) : InventoryModule(context), sets_(context) {
  use_add = {
      {"inv_routetocenter", {{"obj_entrypoint_nick_wrong_map", "bbt_wrong_routetocenter_nick"}}},
      {"inv_softbrush", {{"gfx_shelveswithgoods1_puff_zone", "bbt_wrong_softbrush_puff"}}},
      {"inv_scarf", {{"gfx_toycar1_mitten_zone", "bbt_wrong_scarf"}}},
      {"inv_fabricpouch", {{"gfx_undersofa3_toyfish_zone", "bbt_wrong_fabricpouch"}}},
      {"inv_seamripper", {{"gfx_bedsidetable3_samkey_zone", "bbt_wrong_seamripper"}}},
  };
}

void LevelInv::Init() {
  // One call for each compound item.
}

}  // namespace sb
