/*
 * Declares the steps of the warehouse yard and its close-ups: the snowdrift with its dog, the tire
 * tracks and the mailbox. Init sets up the close-ups first and then adds the yard's own reactions,
 * which change the boiler's pictures when steps of the hot water puzzle are done. The rake from
 * the snowdrift clears the tire tracks, and what lies there is needed elsewhere, as is the bunny.
 * As in the toy store yard, each step's `end` keeps the yard's pictures in agreement with the
 * close-up.
 */
#include "levels/level/rm_warehousedeadend1/warehouse_dead_end.h"

#include <string>

namespace sb {

using namespace steps;

void WarehouseDeadEnd::Init() {
  InitSnowdrift();
  InitDog();
  InitTireTracks();
  InitMailbox();

  const Section yard = Room();
  yard.OnOpen({Tutorial("coll2")});
  // The boiler's header shows the red wheels as soon as they are back on it in its close-up, and every wheel
  // on its own seat once the water runs.
  yard.React({.step = "use_valve",
              .also_on = {"use_valve_end"},
              .end = {Show("spr_warehousedeadend1_mg_hotwater_valves")}});
  // The win leaves a single picture of the boiler. The valves shown by the reaction above have to
  // be hidden here too, or they would be drawn together with it.
  yard.React({.step = "win_hotwater1",
              .end = {Hide("spr_warehousedeadend1_mg_hotwater1"), Hide("spr_warehousedeadend1_mg_hotwater2"),
                      Hide("spr_warehousedeadend1_mg_hotwater_valves"),
                      Show("spr_warehousedeadend1_mg_hotwater3")}});
  // Takes the bucket out of the yard's view when it is collected, whatever the state of the
  // boiler's other pictures.
  yard.React({.step = "get_waterbucket", .end = {Hide("spr_warehousedeadend1_mg_hotwater_bucket")}});
}

void WarehouseDeadEnd::InitSnowdrift() {
  const Section drift = Zone("snowdrift1");
  // What a zone brings into view shows in the yard's view of it at the same time.
  drift.Note({.end = {Show(RoomPicture("snowdrift1_childrenrake"))},
              .enables = {"spr_snowdrift1_childrenrake", "gfx_snowdrift1_waterbucket_zone",
                          "gfx_snowdrift1_clk_snowdrift1dog_zone"}});
  // The rake is needed at the tire tracks, where it clears away the snow.
  drift.Take({.item = "childrenrake"});
  // The bunny lies frozen in the block, out of sight until the hot water starts to melt it free.
  drift.Use({.item = "waterbucket",
             .need = {"anm_snowdrift1_hot_water", "hh_ice"},
             .begin = {Show("spr_snowdrift1_bunny")},
             .clip = {"anm_snowdrift1_hot_water", "use_hot_water"},
             .end = {Hide(RoomPicture("snowdrift1_ice")), Show(RoomPicture("snowdrift1_bunny"))},
             .enables = {"spr_snowdrift1_bunny"}});
  // The bunny goes to Jonathan in the toy store yard, where it leads to his third talk.
  drift.Take({.item = "bunny"});
}

void WarehouseDeadEnd::InitDog() {
  // The dog shares the snowdrift's zone, so these steps join those of InitSnowdrift under the same
  // zone name.
  const Section drift = Zone("snowdrift1");
  const std::string dog = "anm_snowdrift1_static_dog";
  const std::string dog_in_yard = "obj_warehousedeadend1_zz_snowdrift1_dog";
  const std::string paw_down_in_yard = RoomPicture("snowdrift1_dog_paw1");
  // This animation belongs to the yard and not to the close-up. The group below swaps it in for
  // the sitting dog before the zone closes, and plays it only afterwards, when the player can see
  // the yard.
  const std::string dog_leaving = "anm_warehousedeadend1_anim_dog";

  // The press shows what the dog is guarding and enables the zone for the bone. The clip plays
  // once, so the idle loop has to be started again at the end.
  drift.Click({.name = "snowdrift1dog",
               .clip = {dog, "clk_dog_arm", "aud_xx_bone_warehousedeadend1"},
               .end = {Loop(dog, "static_dog")},
               .enables = {"gfx_snowdrift1_bone_zone"}});
  // Without the bone, a list of effects takes the place of the usual single clip: the dog's
  // refusal plays under the lock, the idle loop resumes, and then the remark is made. With the
  // bone, the dog lifts his paw, the yard's two paw pictures change over, and the snowflake and
  // the carrot can be taken.
  drift.Use(
      {.item = "bone",
       .need = {.instead = {Locked({Play(dog, "hh_dog", "aud_xx_bone_warehousedeadend1")}),
                            Loop(dog, "static_dog"), Remark("need_bone")}},
       .clip = {dog, "use_spine"},
       .end = {Loop(dog, "static_dog_paw_up"), Hide(paw_down_in_yard),
               Show(RoomPicture("snowdrift1_dog_paw2")), Show(RoomPicture("snowdrift1_trianglesnowflake")),
               Show(RoomPicture("snowdrift1_carrot"))},
       .enables = {"spr_snowdrift1_trianglesnowflake", "spr_snowdrift1_carrot"}});

  // With nothing left to guard, the dog trots off with his bone.
  const Group guarded = {
      .steps = {"get_trianglesnowflake", "get_carrot"},
      .show = {Play(dog, "static_dog_paw_down", "aud_see_static_dog_paw_down_warehousedeadend1"),
               Meanwhile({Play(dog, "static_dog_paw_down_two")}), Hide(dog_in_yard), Show(dog_leaving),
               CloseZone(), Wait(0), Play(dog_leaving, "anim_dog", "aud_see_dog_out_warehousedeadend1")},
      .end = {Rest(dog, "static_dog_paw_down_two", 0), Hide(dog), Hide(dog_in_yard), Hide(paw_down_in_yard),
              Rest(dog_leaving, "anim_dog")}};
  // Both items carry the same group, so the dog leaves after whichever is taken second. Each
  // picture is hidden at the beginning and not at the end, so that it is already gone from the
  // yard when the group closes the zone.
  for (const std::string item : {"trianglesnowflake", "carrot"}) {
    drift.Take({.item = item, .begin = {Hide(RoomPicture("snowdrift1_" + item))}, .group = guarded});
  }
}

void WarehouseDeadEnd::InitTireTracks() {
  const Section tracks = Zone("tiretracks1", {.round = true, .ambience = true});
  // One sweep of the rake uncovers both things at once, and they can then be taken in either
  // order.
  tracks.Use({.item = "childrenrake",
              .need = {"anm_tiretracks1_anm", "hh_childrenrake"},
              .clip = {"anm_tiretracks1_anm", "use_childrenrake"},
              .end = {Hide(RoomPicture("tiretracks_snow")), Show(RoomPicture("tiretracks_valve2")),
                      Show(RoomPicture("tiretracks_glass"))},
              .enables = {"spr_tiretracks1_valve2", "spr_tiretracks1_stainedglass"}});
  // Belongs to the same set as valve3 from the children's town.
  tracks.Take({.item = "valve2", .set = "valve", .end = {Hide(RoomPicture("tiretracks_valve2"))}});
  // The glass is used at the lamppost in the toy store yard.
  tracks.Take({.item = "stainedglass", .end = {Hide(RoomPicture("tiretracks_glass"))}});
}

void WarehouseDeadEnd::InitMailbox() {
  const Section mailbox = Zone("mailbox1", {.round = true});
  // The invoice can be taken before the mailbox is unlocked, as it waits for no other step in this
  // section.
  mailbox.Take({.item = "invoicecopy", .end = {Hide(RoomPicture("mailbox_invoicecopy"))}});
  // The hint animation is deleted first, so it does not lie over the key's own. The invoice's take
  // is then run by name, which collects it before the door moves, and the door swings while the
  // key turns. The end rests both animations on their clips and changes the yard's door from
  // closed to open.
  mailbox.Use({.item = "smallkey",
               .need = {"anm_mailbox1_anm_hh", "hh_key"},
               .begin = {Delete("anm_mailbox1_anm_hh")},
               .show = {Run("get_invoicecopy"), Meanwhile({Play("anm_mailbox1_anm_door", "open_door")}),
                        Play("anm_mailbox1_anm", "use_key", "aud_use_smallkey_warehousedeadend1")},
               .end = {Rest("anm_mailbox1_anm", "use_key"), Rest("anm_mailbox1_anm_door", "open_door"),
                       Hide(RoomPicture("mailbox_doorclosed")), Show(RoomPicture("mailbox_dooropen"))},
               .enables = {"spr_mailbox1_button1", "spr_mailbox1_routecontinuation"}});
  mailbox.Take({.item = "routecontinuation"});
  mailbox.Take({.item = "button1", .set = "button"});
}

}  // namespace sb
