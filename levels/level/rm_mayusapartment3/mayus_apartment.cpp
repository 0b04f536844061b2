#include "levels/level/rm_mayusapartment3/mayus_apartment.h"

#include <string>

#include "game/hubs.h"
#include "levels/level/rm_mayusapartment3/coffee_table_maze.h"
#include "levels/level/step_endings.h"

namespace sb {

using namespace steps;

namespace {

constexpr char kMayu[] = "anm_mayusapartment_static_mayu";
constexpr char kCat[] = "anm_mayusapartment_static_cat";
constexpr char kScene[] = "indarkness3";
constexpr char kPurring[] = "aud_zz_undersofa3_env";
constexpr float kPurringFade = 0.25f;

}  // namespace

void MayusApartment::Init() {
  EndStepsAs(kTownAndHomeEndings);
  InitArrival();
  InitBedroomDoor();
  InitCoffeeTable();
  InitArmchair();
  InitUnderTheSofa();
}

void MayusApartment::PreOpen() {
  // The room's first sight is the film of the climb up the stairs.
  if (DarkUntilArrivalFilm("clk_vidapartmententrance")) Location::PreOpen();
}

// The climb up the stairs, and Mayu at her door with a little Santa for the player. The first visit is
// both, and is over only when she has had her say: a quit before that climbs the stairs again.
void MayusApartment::InitArrival() {
  const Section room = Room();
  const std::string arrival = "vidapartmententrance";
  OpenFirstVisitWith("clk_" + arrival);
  room.Video({.name = arrival,
              .video = "vid_mayusapartment3_vid_apartmententrance",
              .sound = "aud_vid_apartmententrance_mayusapartment3",
              .repeatable = true,
              .end = {Daylight()},
              .enables = {"gfx_mayusapartment3_dlg_mayusapartment3_mayu1_zone"},
              .then = {Run("dlg_mayusapartment3_mayu1")}});
  room.Talk({.id = "mayu1",
             .count = 3,
             .character = {kMayu},
             .handovers = {{.items = {"santadummy"},
                            .offered_at = 2,
                            .collected_at = 3,
                            .hand = "anm_mayusapartment3_mayu1",
                            .clip = "get_items",
                            .nodes = {"obj_mayusapartment3_mayu1_item"}}},
             .enables = {"spr_mayusapartment3_santadummy"},
             .then = {FirstVisitComplete()}});
  room.Take({.item = "santadummy", .energy = Energy::kNone});
  // Mayu stays by the window, and answers a press with what she hopes for.
  RemarkOnPress("obj_mayusapartment3_mayu_bbt", "mayusapartment3_mayu");
  // The storeroom's search takes the glow stick's light with it.
  CloseSearchWhenWon(kScene);
}

// The door to Sam's room: a pouch of herbs hangs on its bare spindle, and the handle is missing.
void MayusApartment::InitBedroomDoor() {
  const Section door = Zone("samsbedroomdoor3", {.round = true});
  const std::string handle = "anm_samsbedroomdoor_massivehandle";
  door.Take({.item = "fabricpouch",
             .room_picture = RoomPicture("samsbedroomdoor3_mintbag"),
             .end = {Hide("anm_samsbedroomdoor_static_objects")}});
  door.Use({.item = "massivehandle",
            .need = {handle, "hh_massivehandle"},
            .clip = {handle, "use_massivehandle"},
            .end = {Hide(RoomPicture("samsbedroomdoor3_door_closed")),
                    Show(RoomPicture("samsbedroomdoor3_door_open"))},
            .logic = {OpenPassage("grm_mayusapartment3_samsbedroom3")}});
}

// The coffee table: a note under the vase, a little drawer with a catch, and the maze under the glass that
// opens the drawer once its slide moves again.
void MayusApartment::InitCoffeeTable() {
  const Section table = Zone("coffeetable3");
  auto& maze = Host<CoffeeTableMaze>(table);
  const std::string herbs = "anm_coffeetable3_catmint";
  const std::string box = "anm_coffeetable3_box";
  const std::string shut_box = "gfx_coffeetable3_box_zone";
  // The drawer has no keyhole: a press on it points to its catch, which the maze works.
  scene[shut_box].On(Event::kPress, [this] { ld.ShowBbt("coffeetable3_box_shut"); });
  table.Note(
      {.paper = {.closed = "spr_coffeetable3_note", .opened = "spr_coffeetable3_note_big", .released = true},
       .enables = {"gfx_coffeetable3_fabricpouch_zone", "gfx_coffeetable3_lubricant_zone"}});
  table.Use({.item = "fabricpouch",
             .need = {herbs, "hh_catmint"},
             .clip = {herbs, "use_bag"},
             .end = {Show(RoomPicture("coffeetable3_bag")), Show(RoomPicture("coffeetable3_magnet3"))},
             .enables = {"spr_coffeetable3_catmint", "spr_coffeetable3_magnet3"}});
  table.Take({.item = "catmint", .room_picture = RoomPicture("coffeetable3_bag")});
  table.Take({.item = "magnet3"});
  table.Use({.item = "lubricant",
             .need = {box, "hh_box"},
             .clip = {"anm_coffeetable3_liquid", "use_liquid"},
             .logic = {maze.Unlock()},
             .then = {maze.Enter()}});
  maze.Define(
      {.clip = {box, "opn_box", "aud_see_open_woodbox_mayusapartment3"},
       // The drawer stands pulled out in the room as in the close-up, its handle inside.
       .end = {Show(RoomPicture("coffeetable3_table_open")), Hide(RoomPicture("coffeetable3_cap_closed")),
               Show(RoomPicture("coffeetable3_cap_open"))},
       .enables = {"spr_coffeetable3_massivehandle"},
       .logic = {SetInput("obj_coffeetable3_win_coffeetable3_zoom", false), SetInput(shut_box, false)}});
  table.Take({.item = "massivehandle", .room_picture = RoomPicture("coffeetable3_table_open")});
}

// The old armchair: something has slipped down beside its cushion, and a patch on its seat is sewn over a
// bulge.
void MayusApartment::InitArmchair() {
  const Section chair = Zone("oldarmchair3");
  const std::string magnet = "anm_oldarmchair3_magnet";
  const std::string seam = "anm_oldarmchair3_thread";
  chair.Use({.item = "magnet3",
             .need = {magnet, "hh_magnet"},
             .clip = {magnet, "use_magnet"},
             .end = {Show(RoomPicture("oldarmchair3_sewingkit")), Show(RoomPicture("oldarmchair3_metalpaw"))},
             .enables = {"spr_oldarmchair3_sewingkit", "spr_oldarmchair3_metalpaw"}});
  chair.Take({.item = "sewingkit"});
  chair.Take({.item = "metalpaw"});
  chair.Use({.item = "seamripper",
             .need = {seam, "hh_thread"},
             .clip = {seam, "use_seamripper"},
             .end = {Hide(RoomPicture("oldarmchair3_patch")), Show(RoomPicture("oldarmchair3_glowstick"))},
             .enables = {"spr_oldarmchair3_glowstick"}});
  chair.Take({.item = "glowstick", .room_picture = RoomPicture("oldarmchair3_glowstick")});
}

// Under the sofa: the cat guards the dark, and a toy fish tempts her out.
void MayusApartment::InitUnderTheSofa() {
  const Section sofa = Zone("undersofa3");
  const std::string cat = "anm_undersofa3_cat";
  // The dark under the sofa hums with the cat's purring until she has come out for her toy.
  const Act purr = [this] { ld.SoundSfx(kPurring, {.fade = kPurringFade, .loop = true}); };
  const Act hush = [this] { ld.SoundSfxStop(kPurring, kPurringFade); };
  sofa.OnPreOpen({If({"use_toyfish"}, {}, {purr})});
  sofa.OnPreClose({hush});
  sofa.Use(
      {.item = "toyfish",
       .need = {cat, "hh_fish"},
       .before = {hush},
       .clip = {cat, "use_fish"},
       // What the cat lay on shows in the room once she has gone, as it does in the close-up.
       .end = {Hide(kCat), Show(RoomPicture("undersofa3_cane")), Show(RoomPicture("undersofa3_emptybottle"))},
       .enables = {"spr_undersofa3_cane", "spr_undersofa3_emptybottle", "gfx_undersofa3_glowstick_zone"}});
  sofa.Take({.item = "cane"});
  sofa.Take({.item = "emptybottle"});
  sofa.Use({.item = "glowstick",
            .show = {Wait(0)},
            .end = {Show(RoomPicture("undersofa3_lightstick")), Show("spr_undersofa3_lightstick")},
            .enables = {SearchGate(kScene)}});
}

}  // namespace sb
