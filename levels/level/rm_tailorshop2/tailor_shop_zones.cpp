#include <string>
#include <tuple>

#include "game/hubs.h"
#include "game/script/step.h"
#include "levels/level/rm_tailorshop2/green_cabinet_lock.h"
#include "levels/level/rm_tailorshop2/sewing_machine_lock.h"
#include "levels/level/rm_tailorshop2/tailor_shop.h"

namespace sb {

using namespace steps;

namespace {

constexpr char kCabinetNote[] = "clk_greencabinet2note";

}  // namespace

void TailorShop::PutCabinetNoteDown() {
  if (ld.CheckRequirements(kCabinetNote)) return;
  cmn.SetEventDone(kCabinetNote);
  cmn.CallEventHandler(kCabinetNote);
}

// The old machine by the window: a damaged painting left on its table, a hand wheel rusted fast over the
// table's lost handle, and a stitch selector that needs its copper rod before its four keys will move.
void TailorShop::InitSewingMachine() {
  const Section machine = Zone("sewingmachine2");
  auto& keys = Host<SewingMachineLock>(machine);
  const std::string rust = "anm_sewingmachine2_sandpaper";
  const std::string rod = "anm_sewingmachine2_copperrod";

  machine.Take(
      {.item = "damagedpainting2", .compound = true, .room_picture = RoomPicture("sewingmachine2_painting")});
  machine.Use({.item = "sandpaper",
               .need = {rust, "hh_sandpaper"},
               .clip = {rust, "use_sandpaper"},
               .enables = {"spr_sewingmachine2_tablehandle"}});
  machine.Take({.item = "tablehandle"});
  machine.Use({.item = "copperrod",
               .need = {rod, "hh_copperrod"},
               .clip = {rod, "use_copperrod"},
               .show = {keys.StartAfresh()},
               .logic = {keys.Unlock()}});
  keys.Define({.end = {Hide("spr_sewingmachine2_drawer_closed"), Show("spr_sewingmachine2_drawer_open"),
                       Hide(RoomPicture("sewingmachine2_close")), Show(RoomPicture("sewingmachine2_open"))},
               .enables = {"spr_sewingmachine2_fluffytail", "spr_sewingmachine2_handkerchief"}});
  machine.Take({.item = "fluffytail"});
  machine.Take({.item = "handkerchief"});
}

// The tailor's work table: a broken stepladder on top, a drawer that has lost its handle and split its front,
// and a little box that a clockwork fox keeps shut until it has its tail again.
void TailorShop::InitTailorsTable() {
  const Section table = Zone("tailorstable2");
  const std::string drawer = "anm_tailorstable2_box";
  const std::string glue = "anm_tailorstable2_use_glue";
  const std::string fox = "anm_tailorstable2_toy";

  table.Take({.item = "brokenstepladder2",
              .compound = true,
              .room_picture = RoomPicture("tailorstable2_ladder"),
              .enables = {"gfx_tailorstable2_tablehandle_zone"}});
  table.Use({.item = "tablehandle",
             .need = {drawer, "hh_doorhandle"},
             .clip = {drawer, "use_doorhandle"},
             .end = {Show(RoomPicture("tailorstable2_handle"))},
             .enables = {"gfx_tailorstable2_glue_zone"}});
  // The drawer's split front is glued first, and then it slides open.
  table.Use(
      {.item = "glue",
       .need = {drawer, "hh_glue"},
       .clip = {.animation = glue, .name = "use_glue"},
       .show = {Play(drawer, "open_table")},
       .end = {Show(RoomPicture("tailorstable2_silverangel")), Show(RoomPicture("tailorstable2_inv_blueeye")),
               Show(RoomPicture("tailorstable2_open")), Hide(RoomPicture("tailorstable2_closed")),
               Hide(RoomPicture("tailorstable2_handle")), Rest(drawer, "open_table"), Delete(glue)},
       .enables = {"spr_tailorstable2_silverangel", "spr_tailorstable2_blueeye",
                   "spr_tailorstable2_silverangel_sh", "spr_tailorstable2_blueeye_sh"}});
  table.Take({.item = "silverangel"});
  table.Take({.item = "blueeye", .room_picture = RoomPicture("tailorstable2_inv_blueeye")});
  table.Use(
      {.item = "fluffytail",
       .need = {fox, "hh_tail_toy"},
       .clip = {fox, "use_tail_toy"},
       .end = {Hide(RoomPicture("tailorstable2_toy")), Hide(RoomPicture("tailorstable2_box_cap")),
               Show(RoomPicture("tailorstable2_box_cap_open")), Show(RoomPicture("tailorstable2_acetone")),
               Show(RoomPicture("tailorstable2_screwdriver"))},
       .enables = {"spr_tailorstable2_acetone", "spr_tailorstable2_screwdriver",
                   "gfx_tailorstable2_screwdriver", "gfx_tailorstable2_acetone"},
       // The one use of the town that says what it did, in play only.
       .then = {Remark("after_use_fluffytail")}});
  table.Take({.item = "acetone"});
  table.Take({.item = "screwdriver"});
}

// The tall green cabinet: a note pinned to it, two empty niches for a golden and a silver angel whose pair
// opens its crown, a bare nail for a painting, and four buttons under the painting that unlock its door.
void TailorShop::InitGreenCabinet() {
  const Section cabinet = Zone("greencabinet2");
  auto& buttons = Host<GreenCabinetLock>(cabinet);
  const std::string golden = "anm_greencabinet2_goldangel";
  const std::string silver = "anm_greencabinet2_silverangel";
  const std::string painting = "anm_greencabinet2_use_art";
  // With both angels in, the crown stands open on the roller and the rod.
  const Effects both_angels = {Delete(golden),
                               Delete(silver),
                               Delete("anm_greencabinet2_get_objects"),
                               Delete(RoomPicture("greencabinet2_box_cap")),
                               Delete(RoomPicture("greencabinet2_goldenangel")),
                               Delete(RoomPicture("greencabinet2_silverangel")),
                               Show(RoomPicture("greencabinet2_lockroller1")),
                               Show(RoomPicture("greencabinet2_copperrod")),
                               Show(RoomPicture("greencabinet2_angels"))};

  // Reading the note is free: putting it down does its step. The step's own action, for whatever does the
  // step directly, asks a use's energy.
  const std::string note = "spr_greencabinet2_hint";
  cabinet.Readable({.closed = note, .opened = "spr_greencabinet2_note_big", .released = true},
                   [this] { PutCabinetNoteDown(); });
  cabinet.Click({.name = "greencabinet2note",
                 .pressable = false,
                 .energy = Energy::kUse,
                 .end = {Delete(note)},
                 .enables = {"gfx_greencabinet2_goldenangel_zone", "gfx_greencabinet2_silverangel_zone",
                             "gfx_greencabinet2_painting_zone"}});
  AddAction("read_greencabinet2note", [this, note] { scene[note].Call(Event::kPress); });
  BindPress(cabinet.GetStage(), common_impl.hint.at(kCabinetNote).use_place, "read_greencabinet2note",
            CURSOR_LOUPE);
  const Group pair = {.steps = {"use_goldenangel", "use_silverangel"},
                      .show = {Play("anm_greencabinet2_get_objects", "get_objects",
                                    "aud_see_golden_silverangel_tailorshop2")},
                      .end = both_angels,
                      .enables = {"spr_greencabinet2_lockroller1", "spr_greencabinet2_copperrod"}};
  for (const auto& [item, animation, clip] :
       {std::tuple{"goldenangel", golden, "goldangel"}, std::tuple{"silverangel", silver, "silverangel"}}) {
    const std::string angel = std::string("spr_greencabinet2_") + item;
    cabinet.Use({.item = item,
                 .need = {animation, std::string("hh_") + clip},
                 .clip = {animation, std::string("use_") + clip},
                 .group = pair,
                 .end = {Show(angel + "_patch"), Show(angel), Show(angel + "_sh"), Hide(animation),
                         Show(RoomPicture(std::string("greencabinet2_") + item))}});
  }
  cabinet.Take({.item = "lockroller1", .set = "lockroller"});
  cabinet.Take({.item = "copperrod"});
  cabinet.Use({.item = "painting",
               .need = {painting, "hh_art"},
               .clip = {painting, "use_art"},
               .end = {Show(RoomPicture("greencabinet2_hint_lock"))},
               .logic = {buttons.Unlock(), Disable("gfx_greencabinet2_clk_greencabinet2int_zone")}});
  buttons.Define({.begin = {Hide("obj_tailorshop2_zz_greencabinet2")},
                  .end = {Hide(RoomPicture("greencabinet2_hint_lock")), Rest(painting, "open_door_lock"),
                          Rest("anm_greencabinet2_open_door", "open_door_door"),
                          Show("spr_tailorshop2_back_ho"), Show("spr_tailorshop2_items_ho")},
                  .enables = {SearchGate("fabrics2")}});
}

// Whatever the search took from the open cabinet is gone from it.
void TailorShop::InitHostedScene() {
  CloseSearchWhenWon("fabrics2", {.end = {Hide("spr_tailorshop2_items_ho")}});
}

}  // namespace sb
