/*
 * Declares the steps of the alley and its four close-ups: what each step needs, what it plays, the
 * state it leaves and what it enables. Init registers them section by section, and the sections
 * meet through step and item names. The figure's gear unlocks the puddle's puzzle, the puddle's
 * amuletfire opens the plow's cap, and the figure's nuts mend the plow and lead to the mini-game.
 * The win then clears the snow, and a last camera move opens the passage.
 */
#include "levels/level/rm_snowyalley2/snowy_alley.h"

#include <string>

#include "game/hubs.h"
#include "levels/level/rm_snowyalley2/gear_puzzle.h"
#include "levels/level/step_endings.h"

namespace sb {

using namespace steps;

namespace {

constexpr char kSnow[] = "spr_snowyalley2_zz_snowplow2_snow";
constexpr char kRoad[] = "anm_snowyalley2_anim_road_to_tailorshop";
constexpr char kSnowplow[] = "snowplowmg2";
constexpr char kSnowplowGame[] = "mg_snowplowmg2";
constexpr char kSnowplowWon[] = "win_snowplowmg2";
// These postfixes choose the alley's small picture in ShowAlleyAsItStands.
constexpr char kClearedThumbnail[] = "2";
constexpr char kLitThumbnail[] = "3";
constexpr char kClearedAndLitThumbnail[] = "4";
constexpr char kPassage[] = "grm_snowyalley2_sewingstreet2";
constexpr char kWayOn[] = "spr_snowyalley2_way_on";  // Its arrow.
constexpr char kFire[] = "anm_snowplow2_fire";
constexpr char kMouth[] = "anm_christmasinstallation2_mouth";
constexpr char kGarland[] = "anm_christmasinstallation2_garland";
constexpr char kNewGarland[] = "anm_christmasinstallation2_static_new_garland";
constexpr char kCap[] = "anm_frozenpuddle2_cap";
constexpr char kGearClickPlace[] = "gfx_frozenpuddle2_win_frozenpuddle2_zone";
constexpr char kGearOverlay[] = "obj_frozenpuddle2_win_frozenpuddle2_zoom";
constexpr float kMouthOverGarland = 3;
constexpr float kSnowZoom = 1.5f;
constexpr float kSnowHold = 0.5f;
constexpr float kNewGarlandAlpha = 0.8f;
constexpr float kNewGarlandFade = 0.3f;
constexpr float kKeyFade = 0.3f;

// The alley's picture of a find in the puddle, which shows only once the find is out in the open.
std::string PuddlePicture(const std::string& item) { return "spr_snowyalley2_zz_frozenpuddle_" + item; }

// Shows the alley's picture of a find unless its get step is done, so an end state applied after
// the find was taken does not bring the picture back. For "lemonacid" the step is get_lemonacid
// and the picture spr_snowyalley2_zz_frozenpuddle_lemonacid.
Effect ShowUntilTaken(const std::string& item) {
  return Unless({"get_" + item}, {Show(PuddlePicture(item))});
}

}  // namespace

// The sections refer to one another's steps by plain strings, such as "use_garland" or
// "get_studioad", which the compiler cannot check. A step that is renamed has to be renamed
// wherever it is followed, tested or caught up.
void SnowyAlley::Init() {
  EndStepsAs(kTownAndHomeEndings);
  InitCameraMoves();
  InitSnowplow();
  InitChristmasInstallation();
  InitFrozenPuddle();
  InitBulletinBoard();
  InitSnowplowWin();
}

// Builds an act for a step's show list; the camera moves when the list reaches it, not when this
// is called. `next` goes to the zoom as its callback, so the acts after it wait for the camera.
Act SnowyAlley::ZoomOnSnow(bool zoom_in) {
  return [this, zoom_in](const Callback& next) { room.impl.Zoom(kName, kSnow, zoom_in, next, kSnowZoom); };
}

// Both steps here zoom in and out again within one show list. The two calls belong together:
// without the second, the view would be left enlarged on the snow.
void SnowyAlley::InitCameraMoves() {
  const Section alley = Room();
  // The studio's advertisement shows the way to the tailor's: the view follows the road behind the snow, and
  // then says where it leads.
  alley.Click({.name = "animstudiopath",
               .energy = Energy::kNone,
               .follows = {"get_studioad"},
               .show = {Wait(0), ZoomOnSnow(true),
                        Play(kRoad, "anim_road_to_tailorshop", "aud_clk_animstudiopath_snowyalley2"),
                        ZoomOnSnow(false)},
               .remark_after = true,
               .end = {Rest(kRoad, "anim_road_to_tailorshop")}});
  // Back from the ploughing, the view looks down the cleared road before the way on opens. The snowplow's
  // close-up is still open when its other finds wait there, and the alley under an open close-up stands
  // still, so the close-up is put away first.
  alley.Click({.name = "aftersnowplowmg2",
               .energy = Energy::kNone,
               .follows = {kSnowplowWon},
               .show = {CloseZone(), Sound("aud_clk_aftersnowplowmg2_snowyalley2"), Wait(0), ZoomOnSnow(true),
                        Wait(kSnowHold), ZoomOnSnow(false)},
               .logic = {OpenPassage(kPassage), Show(kWayOn), Disable(MiniGameGate(kSnowplow))}});
}

// The small picture that the hint and Continue show of the alley follows its two changes: the road cleared by
// the plough, and the soldier's new lights.
void SnowyAlley::ShowAlleyAsItStands() {
  // Both facts are read from the finished steps instead of being passed in, so the garland and the
  // plough can call this in either order.
  const bool cleared = ld.CheckRequirements(kSnowplowWon);
  const bool lit = ld.CheckRequirements("use_garland");
  // The case of both changes comes first, because either single test would accept it too. Road and
  // lights together give "4", the road alone "2" and the lights alone "3".
  const char* variant = cleared && lit ? kClearedAndLitThumbnail
                        : cleared      ? kClearedThumbnail
                        : lit          ? kLitThumbnail
                                       : "";
  ld.SetMinibackPostfixForRoom(kName, variant, cmn.ActiveProgressType());
}

void SnowyAlley::OpenFrozenCap() {
  // Inside this method the name hides the file's own kCap, which is the puddle's clip. This one is
  // the step that InitSnowplow declares as the click "snowplow2note".
  constexpr char kCap[] = "clk_snowplow2note";
  // The player may have pressed the cap already; its handlers must not run a second time.
  if (ld.CheckRequirements(kCap)) return;
  // The step is marked done before its handlers are called, so a handler that tests for it finds
  // it finished.
  cmn.SetEventDone(kCap);
  cmn.CallEventHandler(kCap);
}

// The plow opens up in a chain: the fire amulet thaws the cap, the open cap gives access to the
// note and the soldering iron, and the nuts make the mini-game available through its gate.
void SnowyAlley::InitSnowplow() {
  const Section plow = Zone("snowplow2");
  plow.Readable({.closed = "spr_snowplow2_note_close", .opened = "spr_snowplow2_note_big", .released = true});
  plow.Take({.item = "twine"});
  // Here and in the other close-ups, a RoomPicture entry changes the small view in the alley,
  // while a plain sprite name changes the close-up itself. A change seen in both places needs both
  // entries.
  plow.Use({.item = "amuletfire",
            .need = {kFire, "hh_fire"},
            .takes_along = {"twine"},
            .clip = {kFire, "use_fire"},
            .end = {Show(RoomPicture("snowplow2_fire_amulet")), Show("spr_snowplow2_fire_amulet")},
            .enables = {"gfx_snowplow2_clk_snowplow2note_zone"},
            .then = {[this] { OpenFrozenCap(); }}});
  // The amulet's heat opens the frozen cap at once, free; a press on the cap is the way after a quit.
  plow.Click({.name = "snowplow2note",
              .follows = {"use_amuletfire"},
              .end = {Hide(RoomPicture("snowplow2_note")), Hide(RoomPicture("snowplow2_cap_open")),
                      Show(RoomPicture("snowplow2_cap_close")), Show(RoomPicture("snowplow2_solderingiron"))},
              .enables = {"spr_snowplow2_solderingiron", "spr_snowplow2_note_close"}});
  plow.Take({.item = "solderingiron"});
  // The nut is the set that the figure's nut2 and nut3 belong to. The key's sprite fades out
  // before use_key plays, and the end list sets its alpha to 0 again, so the final state does not
  // depend on the fade having run. The jump to the mini-game is left out once that game is won.
  plow.Use({.item = "nut",
            .need = {"anm_snowplow2_hh_nuts", "hh_nuts"},
            .clip = {"anm_snowplow2_nut", "use_nut"},
            .show = {Fade("spr_snowplow2_key", 0, kKeyFade), Play("anm_snowplow2_nut", "use_key")},
            .end = {Show(RoomPicture("snowplow2_nuts")), Set("spr_snowplow2_key", {{Prop::kAlpha, 0.0f}})},
            .enables = {MiniGameGate(kSnowplow)},
            .then = {[this] {
              // Straight into the driving, where a level has the mini-game.
              if (!ld.CheckRequirements(kSnowplowWon) && scene[kSnowplowGame].Exists())
                cmn.GotoRoom(kSnowplowGame);
            }}});
}

// Reading the note comes first: its end enables nut2 and the zones for the awl, the twine and the
// garland. From there the jaw and the garland are separate branches. The jaw yields the gear for
// the puddle, and the garland yields the flat key for the bulletin board and the last nut.
void SnowyAlley::InitChristmasInstallation() {
  const Section figure = Zone("christmasinstallation2");
  figure.Note(
      {.paper = {.opened = "spr_christmasinstallation2_big_note"},
       .end = {Show(RoomPicture("christmasinstallation2_nut2"))},
       .enables = {"spr_christmasinstallation2_nut2", "gfx_christmasinstallation2_awl_zone",
                   "gfx_christmasinstallation2_twine_zone", "gfx_christmasinstallation2_garland_zone"}});
  // Taken under its own name but counted towards "nut", the item that the snowplow uses.
  figure.Take({.item = "nut2", .set = "nut"});

  // The awl and the twine each have a clip of their own and share this group, which holds what
  // happens once both are in place. Neither use has to come first, so anything that needs both
  // belongs here and not in one of the two steps.
  const Group jaw = {
      .steps = {"use_awl", "use_twine"},
      .show = {[this] {
                 // The two tools have objects of their own, while the joint clip plays on the
                 // mouth. They are hidden just before it starts, so that they do not show beside
                 // it, and the end list deletes them.
                 scene["anm_christmasinstallation2_use_awl"].SetVisible(false);
                 scene["anm_christmasinstallation2_use_twine"].SetVisible(false);
               },
               Play(kMouth, "use_awl_twine", "aud_use_awl_twine_snowyalley2")},
      .end = {Delete("anm_christmasinstallation2_use_awl"), Delete("anm_christmasinstallation2_use_twine"),
              Rest(kMouth, "use_awl_twine"), Show(RoomPicture("christmasinstallation2_gear")),
              Show(RoomPicture("christmasinstallation2_jaw")),
              Hide(RoomPicture("christmasinstallation2_jaw_broken"))},
      .enables = {"spr_christmasinstallation2_gear"}};
  figure.Use({.item = "awl",
              .need = {kMouth, "hh_awl_twine"},
              .clip = {"anm_christmasinstallation2_use_awl", "use_awl"},
              .group = jaw});
  figure.Use({.item = "twine",
              .need = {kMouth, "hh_awl_twine"},
              .clip = {"anm_christmasinstallation2_use_twine", "use_twine"},
              .group = jaw});
  figure.Take({.item = "gear"});
  // The new garland has to be visible at alpha 0 before its fade begins, or it would appear at
  // once. It rises to 0.8 in 0.3 seconds, and the end list sets the same visibility and alpha
  // outright, so the result holds without the fade. The logic then brings the alley's small
  // picture up to date.
  figure.Use(
      {.item = "garland",
       // The burnt garland sputters, and goes back to its flicker.
       .need = {.instead = {Locked({Play(kGarland, "hh_garland", "aud_xx_garland_snowyalley2"),
                                    [this] { scene[kGarland].LoopClip("static_broken_garland"); }}),
                            Remark("need_garland")}},
       // The soldier's face goes in front of the new garland as it is hung.
       .before = {[this] { scene[kMouth].SetZ(kMouthOverGarland); }},
       .clip = {kGarland, "use_garland"},
       .show = {[this] { scene[kNewGarland].SetVisible(true).SetAlpha(0); },
                Fade(kNewGarland, kNewGarlandAlpha, kNewGarlandFade)},
       .end = {Show(RoomPicture("christmasinstallation2_garland_use")),
               Hide(RoomPicture("christmasinstallation2_garland_broken")),
               Show(RoomPicture("christmasinstallation2_arms2")),
               Show(RoomPicture("christmasinstallation2_flatkey")),
               Show(RoomPicture("christmasinstallation2_nut3")),
               Hide(RoomPicture("christmasinstallation2_arms1")), Show("spr_christmasinstallation2_arms2"),
               Hide("spr_christmasinstallation2_arms1"), Rest(kGarland, "use_garland"),
               Set(kNewGarland, {{Prop::kVisible, true}, {Prop::kAlpha, kNewGarlandAlpha}})},
       .enables = {"spr_christmasinstallation2_flatkey", "spr_christmasinstallation2_nut3"},
       .logic = {[this] { ShowAlleyAsItStands(); }}});
  figure.Take({.item = "flatkey"});
  figure.Take({.item = "nut3", .set = "nut"});
  // The broken garland flickers while it waits for a new one.
  figure.OnPreOpen({[this] {
    // The first frame is posed before the close-up opens, and the loop starts once it is open.
    // Both handlers test use_garland, because a garland already hung must keep the last pose of
    // its own clip.
    if (!ld.CheckRequirements("use_garland")) scene[kGarland].PoseClip("static_broken_garland", 0);
  }});
  figure.OnOpen({[this] {
    if (!ld.CheckRequirements("use_garland")) scene[kGarland].LoopClip("static_broken_garland");
  }});
}

// Two routes lead to the gears: using the gear item, which unlocks the puzzle and then enters it,
// and opening the close-up again later. The handlers keep a reference to the hosted puzzle, so it
// has to live as long as they do.
void SnowyAlley::InitFrozenPuddle() {
  const Section puddle = Zone("frozenpuddle2");
  auto& gears = Host<GearPuzzle>(puddle);
  // Back at an unsolved lock, the player goes straight to the gears, without a selection.
  puddle.OnPreOpen({[&gears] { gears.ForgetSelection(); }});
  puddle.OnOpen({gears.Enter()});
  puddle.Use({.item = "gear",
              .need = {kCap, "hh_gear"},
              .clip = {kCap, "use_gear"},
              .logic = {gears.Unlock()},
              .then = {gears.Enter()}});
  // The click place goes at once, so that nothing reopens the overlay while the cap is opening.
  gears.Define(
      {.before = {[this] { scene[kGearClickPlace].SetInput(false); }},
       .clip = {kCap, "open_cap", "aud_see_open_cap_snowyalley2"},
       .end = {Hide("spr_snowyalley2_zz_frozenpuddle_cap"), Show("spr_snowyalley2_zz_frozenpuddle_cap_open"),
               ShowUntilTaken("amuletfire"), ShowUntilTaken("lemonacid")},
       .enables = {"spr_frozenpuddle2_amuletfire", "spr_frozenpuddle2_lemonacid"},
       .logic = {SetInput(kGearOverlay, false)}});
  // The alley's pictures of these finds say "frozenpuddle" without the zone's 2, so each Take is
  // given its picture by name. It comes from the same function that ShowUntilTaken uses, which
  // keeps the two in step.
  puddle.Take({.item = "amuletfire", .room_picture = PuddlePicture("amuletfire")});
  puddle.Take({.item = "lemonacid", .room_picture = PuddlePicture("lemonacid")});
  // The sieve has no tie to the gears here: its find, the scroll amulet, is enabled by this step
  // alone and is used on the bulletin board.
  puddle.Use({.item = "sieve",
              .need = {"anm_frozenpuddle2_sieve", "hh_sieve"},
              .clip = {"anm_frozenpuddle2_sieve", "use_sieve"},
              .end = {ShowUntilTaken("amuletscroll")},
              .enables = {"spr_frozenpuddle2_amuletscroll"}});
  puddle.Take({.item = "amuletscroll", .room_picture = PuddlePicture("amuletscroll")});
}

// The board is worked through in order: the flat key opens the windows, the note behind them frees
// the advertisement, the foil and the scroll amulet's zone, and the amulet opens the back with the
// ruler and the power button.
void SnowyAlley::InitBulletinBoard() {
  const Section board = Zone("bulletinboard2");
  board.Use({.item = "flatkey",
             .need = {"anm_bulletinboard2_key", "hh_key"},
             .clip = {"anm_bulletinboard2_key", "use_key"},
             .end = {Hide(RoomPicture("bulletinboard2_windows_closed")),
                     Show(RoomPicture("bulletinboard2_windows_open"))},
             .enables = {"spr_bulletinboard2_note", "gfx_bulletinboard2_clk_bulletinboard2note_zone"}});
  // Each picture depends on its own item, so taking the foil first does not affect the
  // advertisement.
  board.Note({.end = {Unless({"get_studioad"}, {Show(RoomPicture("bulletinboard2_studioad"))}),
                      Unless({"get_foil"}, {Show(RoomPicture("bulletinboard2_foil"))})},
              .enables = {"spr_bulletinboard2_studioad", "spr_bulletinboard2_foil",
                          "gfx_bulletinboard2_amuletscroll_zone"}});
  // Gives get_studioad, which the camera move to the tailor's follows and which the catch-up at
  // closing asks for.
  board.Take({.item = "studioad"});
  board.Take({.item = "foil"});
  board.Use(
      {.item = "amuletscroll",
       .need = {"anm_bulletinboard2_amuletscroll", "hh_amuletscroll"},
       .clip = {"anm_bulletinboard2_amuletscroll", "use_amuletscroll"},
       .end = {Show(RoomPicture("bulletinboard2_ruler")), Show(RoomPicture("bulletinboard2_powerbutton")),
               Hide(RoomPicture("bulletinboard2_closed_back"))},
       .enables = {"spr_bulletinboard2_ruler", "spr_bulletinboard2_powerbutton"}});
  board.Take({.item = "ruler"});
  board.Take({.item = "powerbutton"});
  // The advertisement is read as the board is put away.
  board.OnPreClose({CatchUp({"get_studioad"}, "clk_animstudiopath")});
}

// The win arrives from the mini-game, so it is a reaction and not a click. It clears the picture
// and lets the click for aftersnowplowmg2 take input; that later step opens the passage. The snow
// is hidden and not deleted, because the later camera move still zooms on it.
void SnowyAlley::InitSnowplowWin() {
  const Section alley = Room();
  // Copied into the effect below, which runs long after this method has returned.
  const std::string gate = MiniGameGate(kSnowplow);
  alley.React({.step = kSnowplowWon,
               .end = {Hide(kSnow), Hide(kRoad), SetInput("gfx_snowyalley2_clk_aftersnowplowmg2_zone", true)},
               .logic = {Effect(
                             [gate](const Stage& stage) {
                               // With kExp the gate stays as it is at the win, and the logic of
                               // aftersnowplowmg2 disables it later. With other progress types it
                               // is disabled here already.
                               if (stage.cmn.ActiveProgressType() != ProgressType::kExp) Disable(gate)(stage);
                             },
                             {{Ref::kObject, gate}}),
                         [this] { ShowAlleyAsItStands(); }}});
}

}  // namespace sb
