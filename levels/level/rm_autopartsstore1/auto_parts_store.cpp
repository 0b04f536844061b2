/*
 * Scripts the store as steps that unlock one another, declared once in Init and played out later.
 * The light board is the hinge: its switch and wires lead into the lighting mini-game, and the
 * step win_lighting1 then drives the change from dark to lit pictures and sound. That change
 * enables the cash register and the shelves, whose items in turn depend on each other, such as the
 * glass cutter from the till that opens the showcase. PreOpen reads the same win to pick the
 * ambience.
 */
#include "levels/level/rm_autopartsstore1/auto_parts_store.h"

#include <string>

#include "game/hubs.h"

namespace sb {

using namespace steps;

namespace {

constexpr char kDarkAmbience[] = "aud_autopartsstore1_1_env";
constexpr char kLitAmbience[] = "aud_autopartsstore1_2_env";
constexpr char kLitThumbnail[] = "2";
constexpr char kLighting[] = "lighting1";
constexpr char kLightingWon[] = "win_lighting1";
constexpr float kLightsFade = 0.5f;

// The fitted part replaces both its flying copy and the outline that marked its place.
Effect FitDeerPart(const std::string& part) {
  // The effect runs long after this call has returned, so it holds its own copy of the part's
  // name.
  return Effect([part](const Stage& stage) {
    Apply(stage, {Delete("anm_storewindowsill1_use_" + part), Hide("spr_storewindowsill1_light_" + part),
                  Show("spr_storewindowsill1_" + part)});
  });
}

}  // namespace

void AutoPartsStore::Init() {
  InitLights();
  InitWindowSill();
  InitLightBoard();
  InitCashRegister();
  InitShelves();
  // The light board enables this gate once it is powered, and the win closes it again, so the
  // mini-game is not entered a second time from here.
  Room().React({.step = kLightingWon,
                .end = {Disable(MiniGameGate(kLighting)), [this] { ld.SoundEnv(kLitAmbience); }}});
}

void AutoPartsStore::PreOpen() {
  // Goes by the win itself: without win_lighting1 the dark ambience plays, with it the lit one.
  ld.SoundEnv(ld.CheckRequirements(kLightingWon) ? kLitAmbience : kDarkAmbience);
}

void AutoPartsStore::InitLights() {
  constexpr char kDarkRoom[] = "spr_autopartsstore1_back2";
  constexpr char kDarkSill[] = "obj_autopartsstore1_zz_storewindowsill1_dark";
  const std::string dark_life = "anm_autopartsstore1_anm_all";
  const std::string lit_life = "anm_autopartsstore1_anm_all2";
  const std::string dark_wires = RoomPicture("lightboard_wires");
  const std::string lit_wires = RoomPicture("lightboard_wires_light");
  // The step keeps this lambda after InitLights has returned, so the node names are captured by
  // value; references to these local strings would dangle by then.
  const auto cross_fade = [=, this] {
    ld.Anim.SwitchByAlpha(dark_life, lit_life, kLightsFade);
    // The lit wires become visible at alpha 0, so that the cross-fade starts from nothing instead
    // of flashing them at full strength.
    scene[lit_wires].SetVisible(true).SetAlpha(0);
    ld.Anim.SwitchByAlpha(dark_wires, lit_wires, kLightsFade);
  };
  // The .end list sets outright what the fades in .show lead up to, so the lit room does not rest
  // on where a fade stopped. Only this step in the store enables the register and the shelves,
  // which keeps both out of reach in the dark.
  Room().Click(
      {.name = "aftermglighting1",
       .energy = Energy::kNone,
       .follows = {kLightingWon},
       .show = {cross_fade, Sound("aud_see_light_autopartsstore1"),
                Meanwhile({Fade(kDarkSill, 0, kLightsFade)}), Fade(kDarkRoom, 0, kLightsFade)},
       .end = {Show("spr_autopartsstore1_back"), Set(kDarkRoom, {{Prop::kAlpha, 0.f}}), Hide(dark_life),
               Set(lit_life, {{Prop::kAlpha, 1.f}}), Delete(kDarkSill), Delete(dark_wires), Show(lit_wires)},
       .enables = {"gzz_autopartsstore1_oldcashregister1", "gzz_autopartsstore1_shelveswithgoods1"},
       .logic = {[this] { ld.SetMinibackPostfixForRoom(kName, kLitThumbnail, ProgressType::kStd); }},
       .then = {[this] { ld.SoundEnv(kLitAmbience); }}});
}

void AutoPartsStore::InitWindowSill() {
  constexpr char kCasket[] = "anm_storewindowsill1_idle";
  const Section sill = Zone("storewindowsill1");
  // The sill can change while the store is still dark, so the room has each of its pieces in both lights.
  const auto on_sill = [this](Effect (*change)(const std::string&), const Names& parts) {
    // Doubles each part into its lit and its dark picture. Showing "open", "puff" and "blueball"
    // thus gives six effects, beginning with storewindowsill1_open and storewindowsill1_dark_open.
    Effects effects;
    for (const std::string& part : parts) {
      effects.push_back(change(RoomPicture("storewindowsill1_" + part)));
      effects.push_back(change(RoomPicture("storewindowsill1_dark_" + part)));
    }
    // The names are worked out now, and the finished list is copied into a single effect that can
    // be stored and applied later.
    return Effect([effects](const Stage& stage) { Apply(stage, effects); });
  };
  // The note comes first on the sill: its step enables the switch as well as the spots for both
  // deer parts.
  sill.Note({.end = {Show(RoomPicture("storewindowsill1_switch")),
                     Show(RoomPicture("storewindowsill1_dark_switch"))},
             .enables = {"spr_storewindowsill1_switch", "gfx_storewindowsill1_deerhorn_zone",
                         "gfx_storewindowsill1_deerleg_zone"}});
  sill.Take({.item = "switch", .end = {Delete(RoomPicture("storewindowsill1_dark_switch"))}});

  // Both uses below share this group, so the horn and the leg may come in either order. The group
  // cannot tell which came last, so it fits both before the casket opens. The ball and the puff
  // appear together, but only the ball is enabled at first.
  const Group whole_deer{.steps = {"use_deerhorn", "use_deerleg"},
                         .show = {FitDeerPart("deerleg"), FitDeerPart("deerhorn"),
                                  Play(kCasket, "open_box", "aud_see_open_box_autopartsstore1")},
                         .end = {Rest(kCasket, "open_box"), on_sill(Delete, {"close"}),
                                 on_sill(Show, {"open", "puff", "blueball"})},
                         .enables = {"spr_storewindowsill1_blueball"}};
  // The part's name builds the names of its step and clip: "deerleg" plays use_deerleg on
  // anm_storewindowsill1_use_deerleg, and use_deerleg is also the step that the group lists. The
  // clip is not left at rest, because FitDeerPart deletes its node.
  for (const std::string part : {"deerhorn", "deerleg"}) {
    sill.Use(
        {.item = part,
         .need = {kCasket, "idle"},
         .clip = {.animation = "anm_storewindowsill1_use_" + part, .name = "use_" + part, .rests = false},
         .group = whole_deer,
         .end = {FitDeerPart(part), on_sill(Show, {part})}});
  }
  // Taking the ball is what enables the puff, so the two leave the casket in this order.
  sill.Take({.item = "blueball",
             .end = {Delete(RoomPicture("storewindowsill1_dark_blueball"))},
             .enables = {"spr_storewindowsill1_puff"}});
  sill.Take({.item = "puff", .end = {Delete(RoomPicture("storewindowsill1_dark_puff"))}});
}

void AutoPartsStore::InitLightBoard() {
  constexpr char kSwitch[] = "anm_lightboard1_idle_switch";
  constexpr char kWires[] = "anm_lightboard1_idle_wire";
  const Section board = Zone("lightboard1");
  // Belongs to the set "button", as does button2 from the bus stop's salt box. The till in
  // InitCashRegister asks for an item of that name.
  board.Take({.item = "button4", .set = "button", .room_picture = RoomPicture("lightboard_button4")});

  // Completes the board once switch and wires are both in, in either order. The use_switch step
  // shows the pictures switch1 and switch2; this end trades switch2 for switch3, so it has to come
  // after that step's own end.
  const Group powered{
      .steps = {"use_switch", "use_wires"},
      .show = {Delete(kWires), Play(kSwitch, "open_mg", "aud_see_open_mg_lighting1")},
      .end = {Delete(kWires), Rest(kSwitch, "open_mg"), Delete(RoomPicture("lightboard_switch2")),
              Show(RoomPicture("lightboard_switch3")), Delete(RoomPicture("lightboard_door_cl")),
              Show(RoomPicture("lightboard_door_op")), Show(RoomPicture("lightboard_lamps"))},
      .enables = {MiniGameGate(kLighting)}};
  // Taking the button finishes the zone, so that it closes on the way into the mini-game.
  const Act on_to_the_game = If(powered.steps, {CatchUp(powered.steps, "get_button4"),
                                                [this] { ld.Gate_MDown(MiniGameGate(kLighting)); }});
  // Both uses end in on_to_the_game, but its condition asks for both steps. After the first use it
  // does nothing, and the second one leads into the mini-game.
  board.Use({.item = "switch",
             .need = {kSwitch, "idle_switch"},
             .clip = {kSwitch, "use_switch"},
             .group = powered,
             .end = {Show(RoomPicture("lightboard_switch1")), Show(RoomPicture("lightboard_switch2"))},
             .then = {on_to_the_game}});
  // The picture shown here is the dark one that InitLights later fades into
  // lightboard_wires_light.
  board.Use({.item = "wires",
             .need = {kWires, "idle_wire"},
             .clip = {kWires, "use_wire"},
             .group = powered,
             .end = {Show(RoomPicture("lightboard_wires"))},
             .then = {on_to_the_game}});
}

void AutoPartsStore::InitCashRegister() {
  constexpr char kKeys[] = "anm_oldcashregister1_idle_button";
  constexpr char kPrizeBox[] = "anm_oldcashregister1_idle_goldcoin";
  const Section till = Zone("oldcashregister1");
  till.Take({.item = "softbrush"});
  // The brush goes along with this step, so it is not left behind if the player has not picked it
  // up yet. One use brings up all four button pictures at once.
  till.Use(
      {.item = "button",
       .need = {kKeys, "idle_button"},
       .takes_along = {"softbrush"},
       .clip = {kKeys, "use_button"},
       .end = {Delete(RoomPicture("oldcashregister1_closed")), Show(RoomPicture("oldcashregister1_open")),
               Show(RoomPicture("oldcashregister1_button1")), Show(RoomPicture("oldcashregister1_button2")),
               Show(RoomPicture("oldcashregister1_button3")), Show(RoomPicture("oldcashregister1_button4"))},
       .enables = {"spr_oldcashregister1_gasspray", "spr_oldcashregister1_deerhorn"}});
  till.Take({.item = "gasspray"});
  till.Take({.item = "deerhorn"});
  // The coin box has its own node and shares no step with the buttons. Its glass cutter is what
  // the showcase in InitShelves needs first.
  till.Use({.item = "goldcoin",
            .need = {kPrizeBox, "idle_goldcoin"},
            .clip = {kPrizeBox, "use_goldcoin"},
            .end = {Delete(RoomPicture("oldcashregister1_cap_closed")),
                    Show(RoomPicture("oldcashregister1_cap_open")),
                    Show(RoomPicture("oldcashregister1_glasscutter"))},
            .enables = {"spr_oldcashregister1_glasscutter"}});
  till.Take({.item = "glasscutter", .energy = Energy::kUse});
}

void AutoPartsStore::InitShelves() {
  constexpr char kShowcase[] = "anm_shelveswithgoods1_idle_glasscutter";
  constexpr char kSafe[] = "anm_shelveswithgoods1_use_powderbox";
  const Section shelves = Zone("shelveswithgoods1");
  // The showcase is one node that passes from state to state. The cutting clip is not kept; the
  // end rests the node in idle_suctioncup, which is exactly what the next use requires.
  shelves.Use({.item = "glasscutter",
               .need = {kShowcase, "idle_glasscutter"},
               .clip = {.animation = kShowcase, .name = "use_glasscutter", .rests = false},
               .end = {Rest(kShowcase, "idle_suctioncup", 0)},
               .enables = {"gfx_shelveswithgoods1_suctioncup_zone"}});
  shelves.Use({.item = "suctioncup",
               .need = {kShowcase, "idle_suctioncup"},
               .clip = {kShowcase, "use_suctioncup"},
               .end = {Delete(RoomPicture("shelveswithgoods1_glass")),
                       Show(RoomPicture("shelveswithgoods1_glass_patch")),
                       Show(RoomPicture("shelveswithgoods1_sparkplug")),
                       Show(RoomPicture("shelveswithgoods1_brokenremotecontrol1"))},
               .enables = {"spr_shelveswithgoods1_sparkplug", "spr_shelveswithgoods1_brokenremotecontrol1"}});
  shelves.Take({.item = "sparkplug"});
  shelves.Take({.item = "brokenremotecontrol1", .compound = true, .energy = Energy::kUse});

  // What flies to the safe passes in front of the showcase beside it.
  const auto at_safe = [safe = std::string(kSafe)](const std::string& use) -> Acts {
    // The safe is raised to 6 for the clip and put back to 4 after it, so the lowering must stay
    // last in the list. The sound follows from the clip's name: "use_puff" plays
    // aud_use_puff_autopartsstore1.
    constexpr float kInFront = 6;
    constexpr float kAtRest = 4;
    return {Set(safe, {{Prop::kPosZ, kInFront}}), Play(safe, use, "aud_" + use + "_autopartsstore1"),
            Set(safe, {{Prop::kPosZ, kAtRest}})};
  };
  // Powder comes before the puff: the end leaves the safe in idle_puff and enables the puff's
  // spot, both of which the next use relies on.
  shelves.Use({.item = "powderbox",
               .need = {kSafe, "idle_powderbox"},
               .show = at_safe("use_powderbox"),
               .end = {Rest(kSafe, "idle_puff", 0)},
               .enables = {"gfx_shelveswithgoods1_puff_zone"}});
  shelves.Use({.item = "puff",
               .need = {kSafe, "idle_puff"},
               .show = at_safe("use_puff"),
               .end = {Rest(kSafe, "use_puff"), Delete(RoomPicture("shelveswithgoods1_closed")),
                       Show(RoomPicture("shelveswithgoods1_open"))},
               .enables = {"spr_shelveswithgoods1_burntgarland2"}});
  // The garland has to be taken before the batteries, since its step enables them.
  shelves.Take({.item = "burntgarland2", .compound = true, .enables = {"spr_shelveswithgoods1_batteries"}});
  shelves.Take({.item = "batteries"});
}

}  // namespace sb
