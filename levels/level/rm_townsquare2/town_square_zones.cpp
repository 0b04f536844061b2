/*
 * Registers the steps of the park gate, donation stand, dark archway and parking column, and
 * mirrors their changes in the square's wider view through room pictures. The zones feed one
 * another: the gate's branch frees the wire cutters at the stand, those open the archway, its coin
 * opens the column, and the column's amulet goes back to the stand to open the chest. Moving an
 * item to another zone can therefore close the chain into a loop that cannot be finished.
 */
#include <string>

#include "levels/level/rm_townsquare2/park_gate_keys.h"
#include "levels/level/rm_townsquare2/town_square.h"

namespace sb {

using namespace steps;

namespace {

constexpr char kGate[] = "anm_parkgate2_gate";
constexpr char kStick[] = "anm_donationstand2_stick";
constexpr char kAmulets[] = "anm_donationstand2_use_amulet";
constexpr char kChest[] = "anm_donationstand2_door";
constexpr char kArchDoor[] = "anm_darkarchway2_door";
constexpr char kTape[] = "anm_darkarchway2_tape";
constexpr char kButton[] = "anm_darkarchway2_button";
constexpr char kColumnDoor[] = "anm_parkingcolumn2_door";
constexpr char kMagnet[] = "anm_parkingcolumn2_magnet";
constexpr char kScene[] = "forgottenstuff2";
// Number 0 lies outside the puzzle's keys 1 to 5, so ParkGateKeys::ShowOnly neither shows nor
// hides this picture; the keychain's use has to do both.
constexpr char kRingInLock[] = "spr_parkgate2_key_0";
constexpr float kKeyFadeIn = 0.3f;

}  // namespace

// The keychain's use unlocks the hosted puzzle, and the puzzle's win swings the gate and opens the
// way to the park. The puzzle is hosted first because both steps go through its reference.
void TownSquare::InitParkGate() {
  const Section gate = Zone("parkgate2");
  auto& keys = Host<ParkGateKeys>(gate);

  gate.Take({.item = "longbranch", .room_picture = "spr_townsquare2_parkgate2_branch"});
  // Alpha is set to 0 before the ring is made visible; otherwise it would appear at full strength
  // ahead of its fade. It is deleted at the end, leaving the lock to the puzzle's numbered keys.
  gate.Use({.item = "keychain",
            .need = {kGate, "hh_gate"},
            .show = {Sound("aud_use_keychain_townsquare2"),
                     [this] { scene[kRingInLock].SetAlpha(0).SetVisible(true); },
                     Fade(kRingInLock, 1, kKeyFadeIn)},
            .end = {Delete(kRingInLock)},
            .logic = {keys.Unlock()}});
  // The keys are hidden before the clip starts, so they do not hang in place while the gate
  // swings. The passage opened here is the exit that kFacts lists as unlit.
  keys.Define({.begin = {Hide("obj_parkgate2_keys_root")},
               .clip = {kGate, "opn_gate", "aud_see_open_gate_townsquare2"},
               .end = {Hide("spr_townsquare2_parkgate2_close"), Show("spr_townsquare2_parkgate2_open1"),
                       Show("spr_townsquare2_parkgate2_open2")},
               .logic = {OpenPassage("grm_townsquare2_townpark2")}});
}

// The note comes first: it enables the solder, the branch's zone and both amulet zones.
void TownSquare::InitDonationStand() {
  const Section stand = Zone("donationstand2", {.ambience = true});
  // The solder's room picture is shown only while get_solder is not done, so this ending cannot
  // bring back a picture of something already taken.
  stand.Note(
      {.paper = {.released = true},
       .energy = Energy::kUse,
       .end = {Unless({"get_solder"}, {Show(RoomPicture("donationstand_solder"))})},
       .enables = {"spr_donationstand2_solder", "gfx_donationstand2_longbranch_zone",
                   "gfx_donationstand2_amuletumbrella_zone", "gfx_donationstand2_amuletquestion_zone"}});
  stand.Take({.item = "solder", .room_picture = RoomPicture("donationstand_solder")});
  // Both room pictures shown here are named again by the two takes below, so the names must stay
  // the same in both places.
  stand.Use(
      {.item = "longbranch",
       .need = {kStick, "hh_items"},
       .clip = {kStick, "use_stick"},
       .end = {Show(RoomPicture("donationstand_wirecutters")), Show(RoomPicture("donationstand_coinpurse"))},
       .enables = {"spr_donationstand2_wirecutters", "spr_donationstand2_coinpurse2"}});
  stand.Take({.item = "wirecutters", .room_picture = RoomPicture("donationstand_wirecutters")});
  stand.Take(
      {.item = "coinpurse2", .compound = true, .room_picture = RoomPicture("donationstand_coinpurse")});

  // The first amulet stays in its socket; the second lets both sink, and the chest opens on the scene's
  // gate. The zone's own gate goes only when nothing is left in it, as for any zone.
  const Names amulets = {"use_amuletumbrella", "use_amuletquestion"};
  const std::string door_closed = RoomPicture("donationstand_door_cl");
  // Either amulet may come last, so the ending does not depend on which clip played: it poses the
  // animation from one fixed clip at 0 and clears both amulets. It repeats the hides from show,
  // and so describes the whole final state by itself.
  const Group pair = {
      .steps = amulets,
      .show = {Hide("spr_donationstand2_amuletumbrella"), Hide("spr_donationstand2_amuletquestion"),
               Play(kChest, "opn_door", "aud_see_open_chest_townsquare2")},
      .end = {Rest(kAmulets, "use_amuletumbrella", 0), Hide("spr_donationstand2_amuletumbrella"),
              Hide("spr_donationstand2_amuletquestion"), Hide(RoomPicture("donationstand_umbrella")),
              Hide(RoomPicture("donationstand_question")), Hide(door_closed),
              Show(RoomPicture("donationstand_door_op_sh")), Show(RoomPicture("donationstand_door_op")),
              Rest(kChest, "opn_door")},
      .enables = {SearchGate(kScene)}};
  // Each word builds all the names of its amulet: "umbrella" gives the item amuletumbrella, the
  // clip use_amuletumbrella and the room picture donationstand_umbrella. The loop variable is a
  // std::string because joining two literals with + would not compile.
  for (const std::string amulet : {"umbrella", "question"}) {
    // The clip does not rest on its last pose; a still picture takes its place. With one amulet
    // used, Unless lets that picture appear; with both used it is skipped, and the group's ending
    // applies.
    stand.Use({.item = "amulet" + amulet,
               .need = {kChest, "hh_door"},
               .clip = {.animation = kAmulets, .name = "use_amulet" + amulet, .rests = false},
               .group = pair,
               .end = {Unless(amulets, {Rest(kAmulets, "use_amulet" + amulet, 0),
                                        Show("spr_donationstand2_amulet" + amulet),
                                        Show(RoomPicture("donationstand_" + amulet))})}});
  }
  // Must name the same scene as the SearchGate that the pair enables.
  CloseSearchWhenWon(kScene);
}

// The cut door gives the coin and the nut and opens the tape's zone; the mended wire then enables
// the button, which opens the way to the snowy alley.
void TownSquare::InitDarkArchway() {
  const Section arch = Zone("darkarchway2");
  arch.Use({.item = "wirecutters",
            .need = {kArchDoor, "hh_door"},
            .clip = {kArchDoor, "use_wirecutters"},
            .end = {Show(RoomPicture("darkarchway2_door_op")), Hide(RoomPicture("darkarchway2_door_cl"))},
            .enables = {"spr_darkarchway2_coin", "spr_darkarchway2_nut1",
                        "gfx_darkarchway2_electricaltape_zone"}});
  arch.Take({.item = "coin"});
  arch.Take({.item = "nut1", .set = "nut"});
  // The button is shown before the taping clip, but its press zone is enabled only when the use is
  // done.
  arch.Use({.item = "electricaltape",
            .need = {kTape, "hh_wire"},
            .begin = {Show(kButton)},
            .clip = {kTape, "use_tape"},
            .end = {Show(RoomPicture("darkarchway2_tape"))},
            .enables = {"gfx_darkarchway2_clk_darkarchway2click_zone"}});
  arch.Click({.name = "darkarchway2click",
              .clip = {.animation = kButton, .name = "clk_button", .rests = false},
              .end = {Show(RoomPicture("darkarchway2_open")), Hide(RoomPicture("darkarchway2_close")),
                      Show("spr_darkarchway2_lit")},
              .enables = {"grm_townsquare2_snowyalley2"}});
}

// The coin and the magnet are separate branches: the coin's door gives the amulet for the stand,
// the magnet gives the ladder step and the lock roller, and neither use enables the other.
void TownSquare::InitParkingColumn() {
  const Section column = Zone("parkingcolumn2");
  RemarkOnPress("spr_parkingcolumn2_cheque", "parkingcolumn2_cheque");
  column.Use({.item = "coin",
              .need = {kColumnDoor, "hh_door"},
              .clip = {kColumnDoor, "use_coin"},
              .end = {Show(RoomPicture("parkingcolumn2_cheque")), Show(RoomPicture("parkingcolumn2_open")),
                      Hide(RoomPicture("parkingcolumn2_closed")), Show(RoomPicture("parkingcolumn2_paid")),
                      Show("spr_parkingcolumn2_paid"), Show("spr_parkingcolumn2_cheque")},
              .enables = {"spr_parkingcolumn2_amuletquestion"}});
  column.Take({.item = "amuletquestion"});
  column.Use({.item = "magnet",
              .need = {kMagnet, "hh_object"},
              .clip = {kMagnet, "use_magnet"},
              .end = {Show(RoomPicture("parkingcolumn2_ladderstep")),
                      Show(RoomPicture("parkingcolumn2_lockroller2"))},
              .enables = {"spr_parkingcolumn2_ladderstep", "spr_parkingcolumn2_lockroller2"}});
  column.Take({.item = "ladderstep"});
  column.Take({.item = "lockroller2", .set = "lockroller"});
}

}  // namespace sb
