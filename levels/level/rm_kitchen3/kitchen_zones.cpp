/*
 * Chains the four close-up zones of the kitchen together so that they lead to the closing film.
 * The two things laid on the sill's chest open a search whose reward, the tack, opens the oven.
 * The oven gives up the rose that opens the stands, and the stands hold the timer that the oven
 * needs in turn. The stands also lead to the sandwich mini-game, and the oven's last product is
 * what the dining table asks for. Steps refer to one another by strings such as `use_` plus the
 * item, so renaming an item means changing those strings too.
 */
#include <string>

#include "game/hubs.h"
#include "levels/level/rm_kitchen3/kitchen.h"
#include "levels/level/small_search.h"

namespace sb {

using namespace steps;

namespace {

// One mini-game under two names: the gate is asked for without the prefix, the room change with
// it.
constexpr char kSandwich[] = "makesandwich3";
constexpr char kSandwichGame[] = "mg_makesandwich3";

constexpr char kPlate[] = "anm_diningtable3_plate";
constexpr char kPlatedSandwiches[] = "anm_diningtable3_sandwiches";

constexpr char kChest[] = "anm_widewindowsill3_chest";
constexpr char kTaxi[] = "anm_widewindowsill3_toytaxi";
constexpr char kSnowball[] = "anm_widewindowsill3_snowball";

constexpr char kOvenDoor[] = "anm_oven3_ovendoor";
constexpr char kTimer[] = "anm_oven3_timer";

constexpr char kRose[] = "anm_kitchenstands3_rose";

}  // namespace

void Kitchen::InitDiningTable() {
  const Section table = Zone("diningtable3");
  // This is the snowball that the chest on the windowsill wants, so the table is needed long
  // before its own final step.
  table.Take({.item = "snowball3", .room_picture = RoomPicture("diningtable_snowball3")});
  // `then` starts the film by its step name, and the film's own step lists `use_daddysandwiches`
  // as the one it follows, so the item's name and that string have to agree.
  table.Use({.item = "daddysandwiches",
             .need = {kPlate, "hh_sandwiches"},
             .clip = {kPlatedSandwiches, "use_sandwiches"},
             .end = {Show(RoomPicture("diningtable_daddysandwiches"))},
             .then = {Run("clk_outro3")}});
}

// The old toy chest on the sill opens to a toy taxi parked on its lid and a snowball in its cup; inside,
// among the toys of Jacob's childhood, lies a small search.
void Kitchen::InitWindowsill() {
  const Section sill = Zone("widewindowsill3");
  // Hosted before the steps, because they take its Unlock and Enter. Its prerequisites name the
  // same two placements as `pair_steps`, so the two lists must change together.
  auto& search = Host<SmallSearch>(
      sill, SmallSearchSetup{.prerequisites = {"use_snowball3", "use_toytaxi"}, .reward = "tack"});

  sill.Take({.item = "basil", .room_picture = RoomPicture("widewindowsill3_basil")});

  const Names pair_steps = {"use_toytaxi", "use_snowball3"};
  // Both placements carry this group and its steps name both, so the chest opens after the second
  // one, whichever that is. Its end clears what the placements leave behind: each shows a patch,
  // the patch's `_sh` twin and a room picture, and all six are hidden here.
  const Group chest_opens = {
      .steps = pair_steps,
      .show = {Hide(kTaxi), Hide(kSnowball), Play(kChest, "opn_chest", "aud_see_open_woodbox3_kitchen3")},
      .end = {Hide("spr_widewindowsill3_snowball_patch"), Hide("spr_widewindowsill3_snowball_patch_sh"),
              Hide("spr_widewindowsill3_toytaxi_patch"), Hide("spr_widewindowsill3_toytaxi_patch_sh"),
              Hide(kTaxi), Hide(kSnowball), Rest(kChest, "opn_chest"),
              Hide(RoomPicture("widewindowsill3_chest_closed")), Hide(RoomPicture("widewindowsill3_toytaxi")),
              Hide(RoomPicture("widewindowsill3_snowball3")),
              Show(RoomPicture("widewindowsill3_chest_open"))},
      .logic = {search.Unlock()}};
  const Need locked_chest = {.animation = kChest, .clip = "hh_chest"};
  // The clip has a field of its own because it cannot be built from the item: the item `snowball3`
  // plays `use_snowball`.
  struct Placed {
    const char* item;
    const char* animation;
    const char* clip;
    const char* patch;
  };
  for (const Placed& placed :
       {Placed{"toytaxi", kTaxi, "use_toytaxi", "spr_widewindowsill3_toytaxi_patch"},
        Placed{"snowball3", kSnowball, "use_snowball", "spr_widewindowsill3_snowball_patch"}}) {
    Need need = locked_chest;
    // For `toytaxi` the loop builds the remark `need_toytaxi`, the second patch
    // `spr_widewindowsill3_toytaxi_patch_sh` and the room picture `widewindowsill3_toytaxi`. The
    // pictures must match the names hidden in `chest_opens`, or they would stay on after the chest
    // opens.
    need.remark = std::string("need_") + placed.item;
    const std::string patch = placed.patch;
    sill.Use({.item = placed.item,
              .need = need,
              .clip = {placed.animation, placed.clip},
              .group = chest_opens,
              .end = {Show(patch), Show(patch + "_sh"),
                      Show(RoomPicture(std::string("widewindowsill3_") + placed.item))},
              .then = {search.Enter()}});
  }
  search.Define({});
}

void Kitchen::InitOven() {
  const Section oven = Zone("oven3");
  // The cold sandwiches' zone is enabled here, it enables the timer's zone, and the timer enables
  // the start click. This chain is what keeps the warming steps in order.
  oven.Use(
      {.item = "tack",
       .need = {kOvenDoor, "hh_ovendoor"},
       .clip = {kOvenDoor, "use_ovenglove"},
       .end = {Hide(RoomPicture("oven_ovendoorclosed_patch")), Show(RoomPicture("oven_ovendooropen_patch")),
               Show(RoomPicture("oven_ham")), Show(RoomPicture("oven_stainedglassrose"))},
       .enables = {"spr_oven3_ham", "spr_oven3_stainedglassrose", "gfx_oven3_coldsandwiches_zone"}});
  oven.Take({.item = "ham", .room_picture = RoomPicture("oven_ham")});
  // The rose has to leave the oven before the warming can be finished, since it opens the kitchen
  // stands where the timer is.
  oven.Take({.item = "stainedglassrose", .room_picture = RoomPicture("oven_stainedglassrose")});
  oven.Use({.item = "coldsandwiches",
            .need = {.remark = "need_coldsandwiches"},
            .clip = {kOvenDoor, "use_coldsandwiches"},
            .enables = {"gfx_oven3_timer_zone"}});
  oven.Use({.item = "timer",
            .need = {kTimer, "hh_timer1"},
            .clip = {kTimer, "use_timer"},
            .end = {Show(RoomPicture("oven_timer"))},
            .enables = {"gfx_oven3_clk_startoven_zone"}});
  // The sandwiches can be taken only once the oven has warmed them. The timer stays on its hook through the
  // bake, as the room shows it.
  oven.Click({.name = "startoven",
              .clip = {kOvenDoor, "closed_ovendoor", "aud_clk_timer3_kitchen3"},
              .enables = {"spr_oven3_daddysandwiches"}});
  oven.Take({.item = "daddysandwiches"});
}

void Kitchen::InitKitchenStands() {
  const Section stands = Zone("kitchenstands3");
  stands.Use(
      {.item = "stainedglassrose",
       .need = {kRose, "hh_door"},
       .clip = {kRose, "use_rose"},
       .end = {Hide(RoomPicture("kitchenstands3_door_closed")), Show(RoomPicture("kitchenstands3_door_open")),
               Show(RoomPicture("kitchenstands3_freshbread")), Show(RoomPicture("kitchenstands3_timer"))},
       .enables = {"spr_kitchenstands3_freshbread", "spr_kitchenstands3_timer"}});
  stands.Take({.item = "freshbread", .room_picture = RoomPicture("kitchenstands3_freshbread")});
  stands.Take({.item = "timer", .room_picture = RoomPicture("kitchenstands3_timer")});
  // The counter is where the sandwiches are made: the stands close, with the timer still in them if it is
  // not taken, through the zone frame's own close, so that they open again on the way back.
  stands.Use({.item = "productset",
              .need = {.remark = "need_productset"},
              .clip = {"anm_kitchenstands3_use_productset", "use_productset"},
              .end = {Show(RoomPicture("kitchenstands3_mg"))},
              .enables = {MiniGameGate(kSandwich)},
              .then = {CloseZone(), [this] { common.GotoRoom(kSandwichGame); }}});
}

}  // namespace sb
