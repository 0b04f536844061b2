#include "levels/levelext/rm_caveext/cave_ext.h"

#include <string>

#include "game/hubs.h"
#include "levels/levelext/rm_caveext/mosaic_puzzle.h"
#include "levels/levelext/step_endings.h"

namespace sb {

using namespace steps;

namespace {

constexpr char kGrisello[] = "anm_caveext_static_grizello";
constexpr char kStory[] = "grisellostoryext";
constexpr char kHandingOver[] = "anm_caveext_griselloext2";

constexpr char kBonfire[] = "anm_bonfireext_bonfire";
constexpr char kPotHint[] = "anm_bonfireext_hh_pot";

constexpr char kNet[] = "anm_mechanismext_use_net";
constexpr char kNetItems[] = "anm_mechanismext_get_items";
constexpr char kHandle[] = "anm_mechanismext_use_handle";
constexpr char kMechanismFilm[] = "vid_mechanismext_vid_zz_mechanism_handl_use";
// The wheels turn a while before the lever comes down and the net drops.
constexpr float kLeverDelay = 2.4f;
// Where the net stands once its items are out, for the handle to come.
constexpr float kNetEmptied = 500;

constexpr char kDoor[] = "anm_mosaicext_door";
constexpr char kMosaic[] = "anm_mosaicext_mosaic";
constexpr char kTilesGoingIn[] = "anm_mosaicext_mosaic_interactive";

constexpr char kChest[] = "anm_chestwiththingsext_chest";
constexpr char kBox[] = "anm_chestwiththingsext_box";
constexpr char kScissors[] = "get_scissorsext";

}  // namespace

void CaveExt::Init() {
  EndStepsAs(kBonusPlaceEndings);
  InitGrisello();
  InitBonfire();
  InitMechanism();
  InitMosaic();
  InitChest();
}

// Caught in the net, Grisello tells what he did and is let down; after his story and his amends he gives
// back the tiles that he prised out of the mosaic.
void CaveExt::InitGrisello() {
  const Section cave = Room();
  cave.Video({.name = "vidtrapext",
              .video = "vid_caveext_vid_trap",
              .follows = {"use_mechanismhandleext"},
              .end = {Enable(kGrisello), Delete(kMechanismFilm),
                      Delete(RoomPicture("mechanismext_netext_start_part1")),
                      Delete(RoomPicture("mechanismext_netext_midle"))},
              .enables = {"gfx_caveext_dlg_caveext_griselloext1_zone"}});
  cave.Talk({.id = "griselloext1", .count = 3, .then = {Run("clk_releaseext")}});
  cave.Click({.name = "releaseext",
              .energy = Energy::kNone,
              .follows = {"dlg_caveext_griselloext1"},
              .clip = {kGrisello, "anim_release", "aud_vid_releaseext_caveext"},
              .end = {Loop(kGrisello, "static_char_2")},
              .enables = {SearchGate(kStory)}});
  // Back from his story, the correctional set can be handed to him; nothing before offers it.
  CloseSearchWhenWon(kStory, {.enables = {"gfx_caveext_correctionalsetext_zone"}});
  cave.Use({.item = "correctionalsetext",
            .enables = {"gfx_caveext_clk_griselloreformsext_zone"},
            .then = {Run("clk_griselloreformsext")}});
  cave.Video({.name = "griselloreformsext",
              .video = "vid_caveext_vid_grizell",
              .follows = {"use_correctionalsetext"},
              .enables = {"gfx_caveext_dlg_caveext_griselloext2_zone"}});
  cave.Talk({.id = "griselloext2",
             .count = 4,
             .character = {kGrisello},
             .handovers = {{.items = {"mosaicpiecesext"},
                            .offered_at = 3,
                            .collected_at = 4,
                            .hand = kHandingOver,
                            .clip = "get_item"}}});
  cave.Take({.item = "mosaicpiecesext", .energy = Energy::kNone});
}

// The chain of the net lies by the fire; the frozen cauldron thaws on it into warm water, and a gift that
// was frozen in it comes out too.
void CaveExt::InitBonfire() {
  const Section fire = Zone("bonfireext", {.ambience = true});
  fire.Take({.item = "chainext", .room_picture = RoomPicture("bonfireext_netext")});
  fire.Use({.item = "frozencauldronext",
            .need = {kPotHint, "hh_pot"},
            .clip = {kBonfire, "use_pot", ""},
            .end = {Show(RoomPicture("bonfireext_pot")),
                    Unless({"get_warmwaterext"}, {Show(RoomPicture("bonfireext_warmwaterext"))}),
                    Unless({"get_residentsgiftsext5"}, {Show(RoomPicture("bonfireext_residentsgiftsext5"))})},
            .enables = {"spr_bonfireext_warmwaterext", "spr_bonfireext_residentsgiftsext5"},
            .then = {If({"get_residentsgiftsext5"}, {}, {Run("get_residentsgiftsext5")}),
                     If({"get_warmwaterext"}, {}, {Run("get_warmwaterext")})}});
  fire.Take({.item = "residentsgiftsext5", .set = "residentsgiftsext", .energy = Energy::kNone});
  fire.Take({.item = "warmwaterext", .energy = Energy::kNone});
}

// The net hangs from a mechanism of wheels without its chain or handle. With the chain it lowers the
// black key and a gift; with the handle it springs, and the net falls on whoever is at the fire.
void CaveExt::InitMechanism() {
  const Section mechanism = Zone("mechanismext");
  mechanism.Take({.item = "listofmischiefext", .compound = true});
  mechanism.Use(
      {.item = "chainext",
       .need = {kNet, "hh_hook"},
       .clip = {kNet, "use_net"},
       .show = {Hide(kNet), Show(kNetItems), Play(kNetItems, "get_items", "aud_use_chainext_get_caveext")},
       .end = {Delete(kNet), Show(kNetItems), Rest(kNetItems, "get_items", kNetEmptied),
               Delete(RoomPicture("mechanismext_hook_start")),
               Delete(RoomPicture("mechanismext_netext_start_part2")),
               Show(RoomPicture("mechanismext_netext_midle")),
               Unless({"get_blackkeyext"}, {Show(RoomPicture("mechanismext_blackkeyext"))}),
               Unless({"get_residentsgiftsext2"}, {Show(RoomPicture("mechanismext_residentsgiftsext2"))})},
       .enables = {"spr_mechanismext_blackkeyext", "spr_mechanismext_residentsgiftsext2"},
       .logic = {Unless({"get_blackkeyext"}, {Show(Shadow("mechanismext", "blackkeyext"))}),
                 Unless({"get_residentsgiftsext2"}, {Show(Shadow("mechanismext", "residentsgiftsext2"))})}});
  // Whichever of the two comes out second leaves room for the handle.
  const Group emptied = {.steps = {"get_blackkeyext", "get_residentsgiftsext2"},
                         .end = {Delete(kNetItems), Show(kHandle)},
                         .enables = {"gfx_mechanismext_mechanismhandleext_zone"}};
  mechanism.Take({.item = "residentsgiftsext2",
                  .set = "residentsgiftsext",
                  .group = emptied,
                  .then = {If({"get_blackkeyext"}, {}, {Run("get_blackkeyext")})}});
  mechanism.Take({.item = "blackkeyext", .energy = Energy::kNone, .group = emptied});
  mechanism.Use(
      {.item = "mechanismhandleext",
       .need = {kHandle, "hh_net2"},
       .before = {[this] { ld.Anim.PlayVid(kMechanismFilm, "zz_mechanismext", [] {}); }},
       .show = {Wait(kLeverDelay), Play(kHandle, "use_handle", "aud_use_mechanismhandleext_caveext")},
       .end = {Show(RoomPicture("mechanismext_lever"))},
       .then = {Run("clk_vidtrapext")}});
}

// A sponge on the ledge; a door with a white and a black keyhole over the mosaic that lacks three tiles,
// the mechanism's handle and a gift. The picture whole opens the mosaic on a hacksaw.
void CaveExt::InitMosaic() {
  const Section wall = Zone("mosaicext");
  auto& mosaic = Host<MosaicPuzzle>(wall);
  wall.Take({.item = "spongeext", .room_picture = RoomPicture("mosaic_spongeext")});
  const Group door = {
      .steps = {"use_whitekeyext", "use_blackkeyext"},
      .show = {Play(kDoor, "opn_door", "aud_see_opendoorext_caveext")},
      .end = {Rest(kDoor, "opn_door"), Show(RoomPicture("mosaic_use_keys_black_whitw")),
              Delete(RoomPicture("mosaic_door_close")), Show(RoomPicture("mosaic_mechanismhandleext")),
              Show(RoomPicture("mosaic_residentsgiftsext"))},
      .enables = {"gfx_mosaicext_mosaicpiecesext_zone", "spr_mosaicext_residentsgiftsext3",
                  "spr_mosaicext_mechanismhandleext"}};
  const Need keyhole = {kDoor, "hh_door"};
  wall.Use({.item = "whitekeyext",
            .need = keyhole,
            .clip = {kDoor, "use_whitekey"},
            .group = door,
            .end = {Show("spr_mosaicext_door_whitekey"), Show("spr_mosaicext_door_whitekey_sh")}});
  wall.Use({.item = "blackkeyext",
            .need = keyhole,
            .clip = {kDoor, "use_blackkey"},
            .group = door,
            .end = {Show("spr_mosaicext_door_blackkey"), Show("spr_mosaicext_door_blackkey_sh")}});
  wall.Take({.item = "mechanismhandleext", .room_picture = RoomPicture("mosaic_mechanismhandleext")});
  wall.Take({.item = "residentsgiftsext3",
             .set = "residentsgiftsext",
             .room_picture = RoomPicture("mosaic_residentsgiftsext")});
  wall.Use({.item = "mosaicpiecesext",
            .need = {kMosaic, "hh_mosaic"},
            .clip = {kTilesGoingIn, "use_mosaic"},
            .end = {Hide(kTilesGoingIn), SetInput("obj_mosaicext_interactive_zoom", true),
                    Show(MosaicPuzzle::Tile(1)), Show(MosaicPuzzle::Tile(2)), Show(MosaicPuzzle::Tile(3)),
                    Show(MosaicPuzzle::RoomTile(1)), Show(MosaicPuzzle::RoomTile(2)),
                    Show(MosaicPuzzle::RoomTile(3)), mosaic.FollowInRoom()},
            .logic = {mosaic.Unlock()},
            .then = {mosaic.Enter()}});
  mosaic.Define(
      {.pressable = false, .end = {Delete(RoomPicture("mosaic_board"))}, .then = {Run("clk_mosaicintext")}});
  wall.Click({.name = "mosaicintext",
              .energy = Energy::kNone,
              .follows = {"win_mosaicext"},
              .begin = {Hide("obj_mosaicext_interactive_zoom")},
              .clip = {kMosaic, "opn_mosaic", "aud_clk_mosaicintext_caveext"},
              .end = {Delete(RoomPicture("mosaic_interactive_end")), Show(RoomPicture("mosaic_hacksawext"))},
              .enables = {"spr_mosaicext_hacksawext"}});
  wall.Take({.item = "hacksawext", .room_picture = RoomPicture("mosaic_hacksawext")});
}

// Scissors on the lid; a chest that only the chef's amulet opens, with the frozen cauldron and a gift in
// it; and a box chained inside that the hacksaw cuts open on Juscelina's rose.
void CaveExt::InitChest() {
  const Section chest = Zone("chestwiththingsext");
  chest.Take({.item = "scissorsext"});
  // The scissors lie on the lid: opening it takes them first, and they count as taken at once, so that
  // the step is never left undone with the scissors in hand.
  const Act take_scissors = [this] {
    if (ld.CheckRequirements(kScissors)) return;
    cmn.SetEventDone(kScissors);
    cmn.CallEventHandler(kScissors);
  };
  chest.Use(
      {.item = "amuletchefext",
       .need = {kChest, "hh_chest"},
       .before = {take_scissors},
       .clip = {kChest, "use_amuletchef"},
       .end = {Show(RoomPicture("chestwiththingsext_use_amuletchefext")),
               Hide(RoomPicture("chestwiththingsext_captop_box")),
               Show(RoomPicture("chestwiththingsext_frozencauldronext")),
               Show(RoomPicture("chestwiththingsext_residentsgiftsext4"))},
       .enables = {"spr_chestwiththingsext_frozencauldronext", "spr_chestwiththingsext_residentsgiftsext4",
                   "gfx_chestwiththingsext_hacksawext_zone"}});
  chest.Take({.item = "frozencauldronext"});
  chest.Take({.item = "residentsgiftsext4", .set = "residentsgiftsext"});
  chest.Use({.item = "hacksawext",
             .need = {kBox, "hh_box"},
             .clip = {kBox, "use_hacksaw"},
             .end = {Hide(RoomPicture("chestwiththingsext_chain_start")),
                     Hide(RoomPicture("chestwiththingsext_closed_cap_box")),
                     Show(RoomPicture("chestwiththingsext_open_cap_box")),
                     Show(RoomPicture("chestwiththingsext_juscelinesroseext"))},
             .enables = {"spr_chestwiththingsext_juscelinesroseext"}});
  chest.Take({.item = "juscelinesroseext"});
}

}  // namespace sb
