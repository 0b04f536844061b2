#include <string>

#include "game/hubs.h"
#include "levels/level/rm_jacobshouse3/jacobs_house.h"

namespace sb {

using namespace steps;

namespace {

constexpr char kChisel[] = "anm_roofcanopy3_chisel";
constexpr char kGarland[] = "anm_roofcanopy3_newgarland";
constexpr char kLightning[] = "anm_electricalpanel3_use_lightning";
constexpr char kFuseBox[] = "anm_electricalpanel3_use_fuse";
constexpr char kIllumination[] = "anm_jacobshouse3_illumination";
constexpr char kDoor[] = "anm_jacobhouse3_door";
constexpr char kChest[] = "anm_jacobhouse3_chest";
constexpr char kCircle[] = "anm_jacobhouse3_use_bigcircle";
constexpr char kCase[] = "anm_swings3_case";
constexpr char kLockScene[] = "unusuallock3";
constexpr char kKitchenDoor[] = "grm_jacobshouse3_kitchen3";
// A little longer than a zone takes to shrink away.
constexpr float kZoneCloseSeconds = 0.6f;

}  // namespace

// Under the snowy canopy an old garland hides a nail-box patched shut; a new garland is hung in its place.
void JacobsHouse::InitRoofCanopy() {
  const Section canopy = Zone("roofcanopy3");
  canopy.Take({.item = "amuletlightning"});
  canopy.Use(
      {.item = "chisel",
       .need = {kChisel, "hh_chisel"},
       .begin = {Delete(RoomPicture("roofcanopy3_garland")), Delete(RoomPicture("roofcanopy3_patch1"))},
       .clip = {kChisel, "use_chisel"},
       // What the patches hid shows in the room only once the close-up has uncovered it.
       .end = {Show(RoomPicture("roofcanopy3_bigcircle"))},
       .enables = {"spr_roofcanopy3_bigcircle"}});
  canopy.Take({.item = "bigcircle",
               .end = {Hide(kChisel), Show(kGarland)},
               .enables = {"gfx_roofcanopy3_newgarland_zone"}});
  canopy.Use({.item = "newgarland",
              .need = {kGarland, "hh_newgarland"},
              .begin = {Delete(RoomPicture("roofcanopy3_patch2"))},
              .clip = {kGarland, "use_newgarland"},
              .end = {Show(RoomPicture("roofcanopy3_newgarland")), Show(RoomPicture("roofcanopy3_fuse3"))},
              .enables = {"spr_roofcanopy3_fuse3"}});
  canopy.Take({.item = "fuse3", .set = "fuse"});
}

// The fuse box by the door: the lightning amulet opens its lid, the old fuse comes out with the
// screwdriver, and the new one lights the house.
void JacobsHouse::InitElectricalPanel() {
  const Section panel = Zone("electricalpanel3");
  panel.Use({.item = "amuletlightning",
             .need = {kLightning, "hh_door"},
             .clip = {kLightning, "use_lightning"},
             .end = {Show(RoomPicture("electicalpanel_door_op")), Hide(RoomPicture("electicalpanel_door_cl")),
                     Show(RoomPicture("electicalpanel_screwdriver"))},
             .enables = {"spr_electricalpanel3_screwdriver3"}});
  panel.Take({.item = "screwdriver3",
              .show = {Wait(0.5f), Play(kFuseBox, "clk_old_fuse", "aud_see_old_fuse_jacobshouse3")},
              .end = {Rest(kFuseBox, "clk_old_fuse"), Hide(RoomPicture("electicalpanel_screwdriver")),
                      Hide(RoomPicture("electicalpanel_fuse_old"))},
              .enables = {"gfx_electricalpanel3_fuse_zone"}});
  panel.Use(
      {.item = "fuse",
       .need = {kFuseBox, "hh_fuse"},
       .clip = {kFuseBox, "use_fuse"},
       .end = {Hide("anm_jacobshouse3_shortcircuit"), Rest(kIllumination, "anim_illumination"),
               HouseLights(true), Show(RoomPicture("electicalpanel_fuse_new")),
               Show(RoomPicture("electicalpanel_add_fuse"))},
       .logic = {OpenPassage(kKitchenDoor)},
       // The lights come on in the house once the fuse box has closed, and input waits for them.
       .then = {Locked({Wait(kZoneCloseSeconds),
                        Play(kIllumination, "anim_illumination", "aud_see_illumination__jacobshouse3")}),
                [this] { ld.SoundEnv("aud_jacobshouse3_1_env"); }, Remark("after_clk_illumination_2")}});
}

// The garage: screws for its loose door, the screwdriver to open it, and the chest with the ring lock.
void JacobsHouse::InitGarage() {
  const Section garage = Zone("garage3");
  garage.Take({.item = "fuse1", .set = "fuse"});
  garage.Use({.item = "screws",
              .need = {kDoor, "hh_door"},
              .takes_along = {"fuse1"},
              .clip = {kDoor, "use_screw"},
              .end = {Show("spr_garage3_screw1"), Show("spr_garage3_screw2")},
              .enables = {"gfx_garage3_screwdriver3_zone"}});
  garage.Use({.item = "screwdriver3",
              .need = {kDoor, "hh_door1"},
              .clip = {kDoor, "opn_door"},
              .end = {Hide(RoomPicture("garage3_door_closed")), Show(RoomPicture("garage3_door_open"))},
              .enables = {"spr_garage3_babyhairpin", "gfx_garage3_bigcircle_zone"}});
  garage.Take({.item = "babyhairpin"});
  // The circle only sets the lock: the garage closes through the zone frame, and the lock's gate, laid over
  // the garage's, is the way on until the lock is empty.
  garage.Use({.item = "bigcircle",
              .need = {kChest, "hh_chest"},
              .clip = {kCircle, "use_bigcircle"},
              .end = {Hide(kCircle)},
              .logic = {Enable(SearchGate(kLockScene))},
              .then = {CloseZone()}});
  garage.Click({.name = "afterhounusuallock3",
                .energy = Energy::kClick,
                .follows = {"win_unusuallock3"},
                .clip = {kChest, "opn_chest", "aud_opn_chest_jacobshouse3"},
                .end = {Hide(RoomPicture("garage3_chest_closed")), Show(RoomPicture("garage3_chest_open"))},
                .enables = {"spr_garage3_newgarland"},
                .logic = {Disable(SearchGate(kLockScene))}});
  garage.Take({.item = "newgarland", .logic = {Disable(SearchGate(kLockScene))}});
}

// The children's swings, with a pencil case locked to the seat by a tiny padlock.
void JacobsHouse::InitSwings() {
  const Section swings = Zone("swings3");
  swings.Use({.item = "babyhairpin",
              .need = {kCase, "hh_case"},
              .begin = {Delete(RoomPicture("swings_case_closed"))},
              .clip = {kCase, "use_pin"},
              .end = {Show(RoomPicture("swings_case_opened")), Show(RoomPicture("swings_fuse")),
                      Show(RoomPicture("swings_chisel"))},
              .enables = {"spr_swings3_fuse2", "spr_swings3_chisel", "spr_swings3_fuse_sh",
                          "spr_swings3_chisel_sh"}});
  swings.Take({.item = "fuse2",
               .set = "fuse",
               .room_picture = RoomPicture("swings_fuse"),
               .shadow = "spr_swings3_fuse_sh"});
  swings.Take({.item = "chisel", .room_picture = RoomPicture("swings_chisel")});
}

void JacobsHouse::InitHostedScene() { CloseSearchWhenWon(kLockScene); }

}  // namespace sb
