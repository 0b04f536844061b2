#include "levels/levelext/rm_entrypointext/entry_point_ext.h"

#include <string>

#include "game/hubs.h"
#include "game/toolkit/scene_helpers.h"
#include "levels/levelext/ho_frostext/frost_ext.h"
#include "levels/levelext/rm_entrypointext/rope_hook_pairs.h"
#include "levels/levelext/step_endings.h"

namespace sb {

using namespace steps;

namespace {

constexpr char kIntro[] = "vid_entrypointext_vid_intro";
constexpr char kIntroSound[] = "aud_vid_preintroext";
// The film fades out over the square rather than cutting to it.
constexpr float kIntroFade = 0.5f;

constexpr char kTownswoman[] = "anm_entrypointext_citizen";
constexpr char kFrost[] = "frostext";
constexpr char kMailbox[] = "anm_mailboxext2_mailbox";

constexpr char kDrainItems[] = "anm_drainext_items";
constexpr char kDrainRope[] = "anm_drainext_rope";
constexpr char kMagnetHalf1[] = "anm_drainext_magnet1";
constexpr char kMagnetHalf2[] = "anm_drainext_magnet2";
// Where the square shows what the magnet brought up: side by side on the drain's rim.
constexpr Vec2 kSwitchOnTheRim = {251, 560};
constexpr Vec2 kCatPostmanOnTheRim = {239, 560};

constexpr char kIceGate[] = "gzz_entrypointext_icesculptureext";
constexpr char kIceZone[] = "zz_icesculptureext";
constexpr char kAfterFrost[] = "clk_afterhofrostext";
constexpr char kIceCrust[] = "anm_icesculptureext_use_chisel";
constexpr char kLamp[] = "anm_icesculptureext_use_bulb_switch";
constexpr char kBox[] = "anm_icesculptureext_opn_box";
constexpr char kBulbFilm[] = "vid_icesculptureext_bulb_use";

constexpr char kWallGate[] = "gzz_entrypointext_wallwithwindowext";
constexpr char kHookOnWall[] = "anm_wallwithwindowext_use_hook";
constexpr char kShelf[] = "obj_wallwithwindowext_root";
constexpr char kPassage[] = "grm_entrypointext_mayorsofficeext";
// The shelf comes into sight as the rope lowers it.
constexpr float kShelfFade = 0.5f;

// The room's own picture of a thing in one of its zones, named as the scene names it.
std::string SquarePicture(const std::string& part) { return std::string("spr_entrypointext_") + part; }

Effect PlaceAt(const std::string& object, Vec2 pos) {
  return Set(object, {{Prop::kPosX, pos.x}, {Prop::kPosY, pos.y}});
}

}  // namespace

void EntryPointExt::Init() {
  EndStepsAs(kBonusPlaceEndings);
  InitSquare();
  InitMailbox();
  InitIceSculpture();
  InitDrain();
  InitWall();
  InitHostedScenes();
}

void EntryPointExt::PreOpen() {
  // A zone's zoom may have left the room scaled or moved.
  scene[kName].SetScale(1.f).SetPos({0, 0});
  OpenWithFilm({.video = kIntro, .sound = kIntroSound, .fade = kIntroFade});
}

// The first visit is marked by the film's end, so quitting during the film plays it again. Back from the
// frost, the sculpture's close-up opens by itself, so that its box is seen to open.
void EntryPointExt::Open() {
  TraceStrayItemInput("levelext_inv_hub");
  if (common.GetPrevRoom() == FrostExt::kName && ld.CheckRequirements("win_" + std::string(kFrost)) &&
      !ld.CheckRequirements(kAfterFrost)) {
    cmn.GotoSubRoom(kIceZone);
  }
}

void EntryPointExt::InitSquare() {
  const Section square = Room();
  // She hands over half a magnet, and once she has told her story she goes home; the square's corners
  // are open from then on.
  square.Talk(
      {.id = "townswomanext1",
       .count = 4,
       .character = {kTownswoman},
       .handovers = {{.items = {"magnetpartext1"}, .offered_at = 3, .collected_at = 4}},
       .end = {Hide(kTownswoman)},
       .enables = {"gzz_entrypointext_mailboxext2", kIceGate, "gzz_entrypointext_drainext", kWallGate},
       .logic = {FollowLooks()}});
  square.Take({.item = "magnetpartext1", .set = "magnetpartext", .energy = Energy::kNone});
}

// The cat postman belongs on the lid, and the lid lifts once he is back, in the square's view too; the
// spoke fishes the hook's claw out of the slot.
void EntryPointExt::InitMailbox() {
  const Section mailbox = Zone("mailboxext2");
  mailbox.Take({.item = "chiselext", .room_picture = SquarePicture("chiselext")});
  mailbox.Use({.item = "catpostmanext",
               .need = {kMailbox, "hh_catpostman"},
               .clip = {kMailbox, "use_catpostman"},
               .end = {Hide(SquarePicture("lid")), Show(SquarePicture("lid_open"))},
               .enables = {"spr_mailboxext2_lightbulbext", "gfx_mailboxext2_spokeext_zone"},
               .logic = {Unless({"get_lightbulbext"}, {Show(Shadow("mailboxext2", "lightbulbext"))})}});
  mailbox.Take({.item = "lightbulbext", .room_picture = SquarePicture("lightbulbext")});
  mailbox.Use({.item = "spokeext",
               .need = {kMailbox, "hh_spoke"},
               .clip = {kMailbox, "use_spoke"},
               .end = {Hide(SquarePicture("ovelay_hook")), Hide("spr_mailboxext2_clawinslot"),
                       Unless({"get_hookpartext"}, {Show(SquarePicture("hookpartext"))})},
               .enables = {"spr_mailboxext2_hookpartext"},
               .logic = {Unless({"get_hookpartext"}, {Show(Shadow("mailboxext2", "hookpartext"))})}});
  mailbox.Take({.item = "hookpartext", .room_picture = SquarePicture("hookpartext")});
}

// The chisel breaks the ice over the plinth's box; a bulb and a switch light the reindeer, whose glow calls
// up the frost. After the frost the box opens by itself and gives up the book of knots.
void EntryPointExt::InitIceSculpture() {
  const Section ice = Zone("icesculptureext");
  ice.Take({.item = "brokenhookext", .compound = true, .room_picture = SquarePicture("brokenhookext")});
  ice.Use({.item = "chiselext",
           .need = {kIceCrust, "hh_sculpture"},
           .clip = {kIceCrust, "use_chisel"},
           .end = {Hide(SquarePicture("sculpture_patch")), Show(SquarePicture("bigcrumbles7")),
                   Unless({"get_emptyinkext"}, {Show(SquarePicture("emptyinkext"))}),
                   Unless({"get_magnetpartext2"}, {Show(SquarePicture("magnetpartext2"))})},
           .enables = {"spr_icesculptureext_magnetpartext2", "spr_icesculptureext_emptyinkext",
                       "gfx_icesculptureext_lightbulbext_zone", "gfx_icesculptureext_switchext_zone", kLamp},
           .logic = {Unless({"get_magnetpartext2"}, {Show(Shadow("icesculptureext", "magnetpartext2"))}),
                     Unless({"get_emptyinkext"}, {Show(Shadow("icesculptureext", "emptyinkext"))})}});
  ice.Take(
      {.item = "magnetpartext2", .set = "magnetpartext", .room_picture = SquarePicture("magnetpartext2")});
  ice.Take({.item = "emptyinkext", .room_picture = SquarePicture("emptyinkext")});

  // Bulb and switch go in either order; the second lights the sculpture, and the zone closes on the frost's
  // gate.
  const Names lamp_steps = {"use_lightbulbext", "use_switchext"};
  const Group lamp = {.steps = lamp_steps,
                      .show = {Play(kBox, "on_light", "aud_see_on_lightext_entrypointext")},
                      .end = {Rest(kBox, "opn_box", 0), Show(SquarePicture("sculpturelit")),
                              Show(SquarePicture("bulblight_addx2"))},
                      .enables = {SearchGate(kFrost)},
                      .logic = {Disable(kIceGate)}};
  const Acts close_when_lit = {If(lamp_steps, {CloseZone()})};
  const Need need_lamp = {.animation = kBox, .clip = "hh_box"};
  // The bulb is screwed into the socket in a short film in the zone.
  ice.Use({.item = "lightbulbext",
           .need = need_lamp,
           .show = {Film(kBulbFilm, kIceZone, "aud_use_lightbulbext_entrypointext")},
           .group = lamp,
           .end = {Show("spr_icesculpture_bulb"), Show(SquarePicture("bulb"))},
           .then = close_when_lit});
  // The switch's flight starts over the box, so it is left at its end, on the pad under the one drawn there.
  ice.Use({.item = "switchext",
           .need = need_lamp,
           .clip = {kLamp, "use_switch"},
           .group = lamp,
           .end = {Show("spr_icesculpture_switch_patch"), Show("spr_icesculpture_switch"),
                   Show("spr_icesculpture_switch_base"), Rest(kLamp, "use_switch"),
                   Show(SquarePicture("switch"))},
           .then = close_when_lit});

  ice.Click({.name = "afterhofrostext",
             .follows = {"win_frostext"},
             .clip = {kBox, "opn_box", "aud_see_open_boxext_entrypointext"},
             .end = {Show(SquarePicture("zz_icesculpture_patch")),
                     Unless({"get_nodesbookext"}, {Show(SquarePicture("zz_icesculpture_book"))})},
             .enables = {"spr_icesculptureext_nodesbookext", "gfx_icesculptureext_nodesbookext"}});
  ice.Take({.item = "nodesbookext", .room_picture = SquarePicture("zz_icesculpture_book")});
}

// The whole magnet, lowered through the grating, brings up what fell down it; the book of knots tells how
// to undo the rope tied round its bar.
void EntryPointExt::InitDrain() {
  const Section drain = Zone("drainext");
  drain.Use({
      .item = "magnetpartext",
      .need = {kDrainItems, "hh_items"},
      // The two halves come down together; the second one's clip carries the sound and the timing.
      .before = {Meanwhile({Play(kMagnetHalf1, "use_magnet1")})},
      .clip = {kMagnetHalf2, "use_magnet2", "aud_use_magnetpartext_entrypointext"},
      .show = {Hide(kMagnetHalf1), Hide(kMagnetHalf2), Play(kDrainItems, "get_items")},
      .end = {Disable(kMagnetHalf1), Disable(kMagnetHalf2), Rest(kDrainItems, "get_items"),
              PlaceAt(SquarePicture("switchext"), kSwitchOnTheRim),
              PlaceAt(SquarePicture("catpostmanext"), kCatPostmanOnTheRim),
              Unless({"get_switchext"}, {Show(SquarePicture("switchext"))}),
              Unless({"get_catpostmanext"}, {Show(SquarePicture("catpostmanext"))})},
      .enables = {"spr_drainext_switchext", "spr_drainext_catpostmanext"},
  });
  drain.Take({.item = "switchext", .room_picture = SquarePicture("switchext")});
  drain.Take({.item = "catpostmanext", .room_picture = SquarePicture("catpostmanext")});
  drain.Use({.item = "nodesbookext",
             .need = {kDrainRope, "hh_rope"},
             .clip = {kDrainRope, "use_book"},
             .end = {Show(SquarePicture("book_open")), Hide(SquarePicture("rope1")),
                     Unless({"get_ropeext"}, {Show(SquarePicture("ropeext"))})},
             .enables = {"spr_drainext_ropeext", "spr_drainext_spokeext"}});
  drain.Take({.item = "ropeext", .room_picture = SquarePicture("ropeext")});
  drain.Take({.item = "spokeext"});
}

// The mayor's door is locked and nobody answers it. The rope hook catches the toy shop's case, hauled up on
// the hoist over the door, and lets it down in front of it; once its toys are matched in pairs the emptied
// case goes back up, and the mayor, who has heard, opens his door.
void EntryPointExt::InitWall() {
  const Section wall = Zone("wallwithwindowext");
  // The door, its brass and the window each have a word until the case, let down, hangs in front of them.
  Effects hook_hung = {Show(SquarePicture("hook")), Show(SquarePicture("mho"))};
  for (const std::string part : {"door", "knocker", "plate", "window"}) {
    const std::string press = "obj_wallwithwindowext_" + part + "_bbt";
    RemarkOnPress(press, "wallwithwindowext_" + part);
    hook_hung.push_back(Disable(press));
  }
  auto& pairs = Host<RopeHookPairs>(wall);
  wall.Use({.item = "ropehookext",
            .need = {kHookOnWall, "hh_window"},
            .before = {[this] { SetEnabled(scene[kShelf], true).SetAlpha(0); }},
            .clip = {kHookOnWall, "use_hook"},
            .show = {Fade(kShelf, 1, kShelfFade)},
            .end = hook_hung,
            .enables = {kShelf},
            .then = {pairs.Enter()}});
  pairs.Define({.end = {Delete(SquarePicture("mho"))}, .logic = {OpenPassage(kPassage), Disable(kWallGate)}});
}

void EntryPointExt::InitHostedScenes() {
  // The frost takes its own gate away; the sculpture can be looked at again, with its box to open.
  CloseSearchWhenWon(kFrost, {.enables = {kIceGate}});
}

}  // namespace sb
