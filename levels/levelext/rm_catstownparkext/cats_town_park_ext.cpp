#include "levels/levelext/rm_catstownparkext/cats_town_park_ext.h"

#include <string>

#include "game/hubs.h"
#include "levels/levelext/step_endings.h"

namespace sb {

using namespace steps;

namespace {

constexpr char kAttack[] = "attackext";
constexpr char kAttackGame[] = "mg_attackext";
constexpr char kAttackWon[] = "win_attackext";
constexpr char kGifts[] = "placinggiftsext";
constexpr char kGiftsGame[] = "mg_placinggiftsext";
constexpr char kGiftsWon[] = "win_placinggiftsext";
constexpr char kCavePassage[] = "grm_catstownparkext_caveext";

constexpr char kPushTrigger[] = "use_detectivesetext";
constexpr char kPush[] = "clk_vidushext";
constexpr char kOutro[] = "clk_outroext";
constexpr char kFinishedPart[] = "bonus_game";
constexpr char kEndEvent[] = "FinishBG";

constexpr char kTalk[] = "dlg_catstownparkext_juscelinaext1";
constexpr char kTalkPlace[] = "gfx_catstownparkext_dlg_catstownparkext_juscelinaext1_zone";
constexpr char kJuscelina[] = "anm_catstownparkext_juscelinaext1";

constexpr char kLakeZone[] = "zz_nearlakeext";
constexpr char kLakeGate[] = "gzz_catstownparkext_nearlakeext";
constexpr char kDice[] = "get_diceext";
constexpr char kPiece3[] = "get_evidenceext3";

constexpr char kSand[] = "anm_nearlakeext_hh_sand";
constexpr char kShovel[] = "anm_nearlakeext_use_showel";
constexpr char kMould[] = "anm_nearlakeext_use_mould";
constexpr char kCastle[] = "anm_nearlakeext_anim_showel";
constexpr char kSeashell[] = "anm_nearlakeext_seashell";
constexpr char kFlag[] = "anm_nearlakeext_flag";
constexpr char kFinishedCastle[] = "anm_nearlakeext_get_items";
constexpr char kNet[] = "anm_childrentownext_bugs";

// The castle stands in front of the beach it was dug out of.
constexpr float kCastleDepth = 8;
// How far below the castle's tower top the heap of sand lies in the close-up.
constexpr float kFlagInTheSand = 50;
// A moment between a use and what it leads into, so that the zone's close is seen.
constexpr float kLeadInPause = 0.5f;
constexpr Color kDaylight{1, 1, 1};

}  // namespace

void CatsTownParkExt::Init() {
  EndStepsAs(kBonusPlaceEndings);
  InitFilms();
  InitJuscelina();
  // The zones come first, in the order in which the zone list keeps them.
  Zone("childrentownext");
  Zone("nearlakeext");
  Zone("tallspruceext");
  Zone("caveentranceext");
  InitCaveEntrance();
  InitTallSpruce();
  InitNearLake();
  InitChildrensTown();
  InitHostedGames();
}

// The park goes dark at the end of the push into the lake and of the closing film; the next entry after
// the swim is won, or after the film, brings the daylight back.
void CatsTownParkExt::PreOpen() {
  Location::PreOpen();
  const bool after_attack = ld.CheckRequirements(kAttackWon) && !ld.CheckRequirements(kGiftsWon);
  if (after_attack || ld.CheckRequirements(kOutro)) scene[kName].SetColor(kDaylight);
}

void CatsTownParkExt::InitFilms() {
  const Section park = Room();
  // Someone pushes the detective into the lake: the swim after the thief follows at once.
  park.Video({.name = "vidushext",
              .video = "vid_catstownparkext_vid_push",
              .sound = "aud_vid_pushext_catstownparkext",
              .follows = {kPushTrigger},
              .enables = {MiniGameGate(kAttack)},
              .then = {[this] {
                scene[kName].SetColor(Color::kBlack);
                cmn.GotoRoom(kAttackGame);
              }}});
  park.Video({.name = "outroext",
              .video = "vid_catstownparkext_vid_outro",
              .sound = "aud_vid_outroext_catstownparkext",
              .voice = "aud_vid_outroext_voc",
              .follows = {kGiftsWon},
              .then = {[this] { EndStory(kEndEvent, kFinishedPart); }}});
}

void CatsTownParkExt::InitJuscelina() {
  const Section park = Room();
  // She is no thief: she came to the lake after the push, and hands over the note that the thief dropped.
  park.Talk({.id = "juscelinaext1",
             .count = 3,
             .handovers = {{.items = {"strangenoteext"},
                            .offered_at = 2,
                            .collected_at = 3,
                            .hand = std::string(kJuscelina),
                            .clip = "get_item"}},
             .at_close = {Rest(kJuscelina, "get_item")}});
  park.Take({.item = "strangenoteext", .compound = true, .energy = Energy::kNone});
}

void CatsTownParkExt::InitCaveEntrance() {
  const Section cave = Zone("caveentranceext");
  cave.Take({.item = "wirecuttersext"});
  // The mended pruner cuts back the ivy over the cave's mouth.
  cave.Use({.item = "prunerext",
            .where = "caveentranceext",
            .need = {"anm_caveentranceext_secateurs", "hh_secateurs", std::nullopt,
                     "need_prunerext_caveentranceext"},
            .clip = {"anm_caveentranceext_secateurs", "use_secateurs", "aud_use_prunerext_catstownparkext"},
            .end = {Rest("anm_caveentranceext_secateurs", "use_secateurs"),
                    Show(RoomPicture("caveentranceext_use_secateursext")),
                    Hide(RoomPicture("caveentranceext_secateurs_start")),
                    Unless({"get_flintext"}, {Show(RoomPicture("caveentranceext_flintext"))}),
                    Unless({"get_evidenceext5"}, {Show(RoomPicture("caveentranceext_evidenceext5"))})},
            .enables = {"spr_caveentranceext_flintext", "spr_caveentranceext_evidenceext5",
                        "gfx_caveentranceext_magiccompasext_zone"},
            .logic = {Unless({"get_evidenceext5"}, {Show(Shadow("caveentranceext", "evidenceext5"))})}});
  cave.Take({.item = "flintext"});
  cave.Take({.item = "evidenceext5", .set = "evidenceext"});
  // The compass needle swings round to the rock: a way opens into the cave.
  cave.Use({.item = "magiccompasext",
            .need = {"anm_caveentranceext_compass", "hh_compass"},
            .clip = {"anm_caveentranceext_compass", "use_compass"},
            .end = {Rest("anm_caveentranceext_compass", "use_compass"),
                    Show(RoomPicture("caveentranceext_use_compassext_add"))},
            .logic = {OpenPassage(kCavePassage)}});
}

void CatsTownParkExt::InitTallSpruce() {
  const Section spruce = Zone("tallspruceext");
  spruce.Take({.item = "evidenceext1",
               .set = "evidenceext",
               .enables = {"gfx_tallspruceext_juscelinesroseext_zone"}});
  spruce.Use({.item = "wirecuttersext",
              .need = {"anm_tallspruceext_wirecutters", "hh_wirecutters"},
              .clip = {"anm_tallspruceext_wirecutters", "use_wirecutters"},
              .end = {Rest("anm_tallspruceext_wirecutters", "use_wirecutters"),
                      Hide(RoomPicture("tallspruceext_wire")),
                      Show(RoomPicture("tallspruceext_incompletedetectivesetext")),
                      Show(RoomPicture("tallspruceext_showelext"))},
              .enables = {"spr_tallspruceext_incompletedetectivesetext", "spr_tallspruceext_showelext"}});
  // The gifts' place under the tree is clear once both things caught in the wire are out.
  const Names freed = {"get_incompletedetectivesetext", "get_showelext"};
  spruce.Take({.item = "incompletedetectivesetext",
               .compound = true,
               .logic = {When(freed, {Enable("gfx_tallspruceext_residentsgiftsext_zone")})}});
  spruce.Take({.item = "showelext",
               .energy = Energy::kUse,
               .logic = {When(freed, {Enable("gfx_tallspruceext_residentsgiftsext_zone")})}});

  // The gifts and Juscelina's rose go under the tree in either order; the second leads into the placing.
  const Names dressing = {"use_residentsgiftsext", "use_juscelinesroseext"};
  const Group tree = {.steps = dressing, .enables = {MiniGameGate(kGifts)}};
  const Acts into_the_game = {If(dressing, {Wait(kLeadInPause), [this] {
                                              if (!ld.CheckRequirements(kGiftsWon)) cmn.GotoRoom(kGiftsGame);
                                            }})};
  spruce.Use(
      {.item = "residentsgiftsext",
       .need = {"anm_tallspruceext_gifts", "hh_gifts"},
       .clip = {"anm_tallspruceext_gifts", "use_gifts"},
       .group = tree,
       .end = {Rest("anm_tallspruceext_gifts", "use_gifts"),
               Unless({kGiftsWon}, {Set(RoomPicture("tallspruceext_mg_start"), {{Prop::kAlpha, 1.0f}})})},
       .then = into_the_game});
  spruce.Use({.item = "juscelinesroseext",
              .need = {"anm_tallspruceext_juscelinesrose", "hh_juscelinesrose"},
              .clip = {"anm_tallspruceext_juscelinesrose", "use_juscelinesrose"},
              .group = tree,
              .end = {Rest("anm_tallspruceext_juscelinesrose", "use_juscelinesrose"),
                      Show(RoomPicture("tallspruceext_use_juscelinesrose"))},
              .then = into_the_game});
}

void CatsTownParkExt::InitNearLake() {
  const Section lake = Zone("nearlakeext");
  lake.Take({.item = "brokenprunerext",
             .compound = true,
             .end = {Delete("spr_nearlakeext_inv_brokenpruner_patch")},
             .enables = {"gfx_nearlakeext_flagext_zone", "gfx_nearlakeext_seashellext_zone",
                         "gfx_nearlakeext_mouldext_zone", "gfx_nearlakeext_showelext_zone"}});
  InitSandCastle(lake);
  lake.Take({.item = "lockcodeext"});
  lake.Take({.item = "screwext"});

  // The detective's footprints lead to the water's edge, where someone pushes the detective in.
  lake.Use({.item = "detectivesetext",
            .need = {"anm_nearlakeext_use_detectiveset", "hh_steps"},
            .clip = {"anm_nearlakeext_use_detectiveset", "use_detectiveset"},
            .end = {Rest("anm_nearlakeext_use_detectiveset", "use_detectiveset"),
                    Show(RoomPicture("nearlakeext_use_detectiveset"))},
            .then = {CloseZone(), Wait(kLeadInPause), If({kPush}, {}, {Run(kPush)})}});

  // The swim washes up the dice and a piece of evidence; taking one picks up the other too, and once both
  // are in hand Juscelina comes over. Each shows only while it has not been taken.
  const Names washed_up = {kPiece3, kDice};
  const Effects talk_place = {Unless({kTalk}, {When(washed_up, {Enable(kTalkPlace)})})};
  lake.Take({.item = "evidenceext3",
             .set = "evidenceext",
             .logic = talk_place,
             .then = {If({kDice}, {}, {Run(kDice)})}});
  lake.Take({.item = "diceext", .logic = talk_place, .then = {If({kPiece3}, {}, {Run(kPiece3)})}});
  lake.React({.step = kAttackWon,
              .end = {Unless({kDice}, {Show(Shadow("nearlakeext", "diceext"))}),
                      Unless({kPiece3}, {Show(Shadow("nearlakeext", "evidenceext3"))})},
              .logic = {Disable(MiniGameGate(kAttack)), Unless({kDice}, {Enable("spr_nearlakeext_diceext")}),
                        Unless({kPiece3}, {Enable("spr_nearlakeext_evidenceext3")})}});
  // Closing the lake with both in hand, by itself or by the player, brings Juscelina over.
  lake.OnClose({If(washed_up, {If({kTalk}, {}, {[this] {
                                    if (cmn.GetCurrentRoom() == kName) Do({Run(kTalk)});
                                  }})})});

  // Until the dice or the evidence is picked up, the lake is where the park opens.
  Room().OnOpen({[this] {
    if (!ld.CheckRequirements(kAttackWon) || ld.CheckRequirements(kDice) || ld.CheckRequirements(kPiece3))
      return;
    if (cmn.current_zz != kLakeZone) cmn.Gate_MDown(kLakeGate);
  }});
}

// The shovel, the mould, the seashell and the flag go on the sand in any order. The second of shovel and
// mould raises the castle, in the close-up and in the park beside it; the fourth use of all finishes it, and
// the code and the screw come out of it.
void CatsTownParkExt::InitSandCastle(const Section& lake) {
  const Names castle_steps = {"use_showelext", "use_mouldext"};
  const Names all_steps = {"use_showelext", "use_mouldext", "use_seashellext", "use_flagext"};
  const Acts raise_castle = {[this] {
                               for (const char* part : {kSand, kShovel, kMould}) scene[part].SetAlpha(0);
                               scene[kCastle].SetAlpha(1);
                             },
                             Play(kCastle, "anim_showel", "aud_see_anim_showelext_catstownparkext")};
  const Effects castle_look = {When(
      castle_steps, {Hide(RoomPicture("nearlakeext_sand")), Hide(RoomPicture("nearlakeext_use_mouldext")),
                     Show(RoomPicture("nearlakeext_castle_end")), Rest(kCastle, "anim_showel"),
                     Set(kCastle, {{Prop::kAlpha, 1.0f}, {Prop::kPosZ, kCastleDepth}}), Hide(kSand),
                     Hide(kShovel), Hide(kMould), Set(kFlag, {{Prop::kPosY, 0.0f}}),
                     When({"use_flagext"}, {Show(RoomPicture("nearlakeext_use_flagext")),
                                            Hide(RoomPicture("nearlakeext_use_flagext_sand"))})})};
  // A flag put in before the castle stands in the heap of sand, and goes up onto the tower as it rises.
  const Effects flag_in_the_sand = {Unless(castle_steps, {Set(kFlag, {{Prop::kPosY, kFlagInTheSand}})})};
  const Effects flag_look = {When(castle_steps, {Show(RoomPicture("nearlakeext_use_flagext"))}),
                             Unless(castle_steps, {Show(RoomPicture("nearlakeext_use_flagext_sand")),
                                                   Set(kFlag, {{Prop::kPosY, kFlagInTheSand}})})};
  const Group finished = {
      .steps = all_steps,
      .show = {[this] {
                 for (const char* part : {kSand, kShovel, kMould, kCastle, kFlag, kSeashell})
                   scene[part].SetAlpha(0);
                 scene[kFinishedCastle].SetAlpha(1);
               },
               Play(kFinishedCastle, "get_items", "aud_see_little_boyext_outsideparkext")},
      .end = {Rest(kFinishedCastle, "get_items"), Set(kFinishedCastle, {{Prop::kAlpha, 1.0f}}), Hide(kSand),
              Hide(kShovel), Hide(kMould), Hide(kCastle), Hide(kFlag), Hide(kSeashell),
              Unless({"get_lockcodeext"}, {Show(RoomPicture("nearlakeext_lockcodeext"))}),
              Unless({"get_screwext"}, {Show(RoomPicture("nearlakeext_screwext"))}),
              Show(RoomPicture("nearlakeext_castle_end")), Hide(RoomPicture("nearlakeext_chars_start"))},
      .enables = {"spr_nearlakeext_lockcodeext", "spr_nearlakeext_screwext"}};

  const Need dig = {kSand, "hh_sand"};
  Effects shovel_end = {Rest(kShovel, "use_showel")};
  shovel_end.insert(shovel_end.end(), castle_look.begin(), castle_look.end());
  lake.Use({.item = "showelext",
            .need = dig,
            .clip = {kShovel, "use_showel"},
            .show = {If({"use_mouldext"}, raise_castle)},
            .group = finished,
            .end = shovel_end});
  Effects mould_end = {Show(RoomPicture("nearlakeext_use_mouldext")), Rest(kMould, "use_mould")};
  mould_end.insert(mould_end.end(), castle_look.begin(), castle_look.end());
  lake.Use({.item = "mouldext",
            .need = dig,
            .clip = {kMould, "use_mould"},
            .show = {If({"use_showelext"}, raise_castle)},
            .group = finished,
            .end = mould_end});
  lake.Use({.item = "seashellext",
            .need = {kSeashell, "hh_seashell"},
            .clip = {kSeashell, "use_seashell"},
            .group = finished,
            .end = {Show(RoomPicture("nearlakeext_use_seashell")), Rest(kSeashell, "use_seashell")}});
  lake.Use({.item = "flagext",
            .need = {kFlag, "hh_flag"},
            .begin = flag_in_the_sand,
            .clip = {kFlag, "use_flag"},
            .group = finished,
            .end = {Rest(kFlag, "use_flag"), flag_look[0], flag_look[1]}});
}

void CatsTownParkExt::InitChildrensTown() {
  const Section town = Zone("childrentownext");
  // The dice fit the hollow on the toy tower's door, which opens on the coin and a piece of evidence.
  town.Use(
      {.item = "diceext",
       .need = {"anm_childrentownext_cube", "hh_cube"},
       .clip = {"anm_childrentownext_cube", "use_cube"},
       .end = {Rest("anm_childrentownext_cube", "use_cube"), Show(RoomPicture("childrentownext_use_diceext")),
               Hide(RoomPicture("childrentownext_start"))},
       .enables = {"spr_childrentownext_coinext", "spr_childrentownext_evidenceext4"},
       .logic = {Unless({"get_coinext"}, {Show(Shadow("childrentownext", "coinext"))}),
                 Unless({"get_evidenceext4"}, {Show(Shadow("childrentownext", "evidenceext4"))})}});
  town.Take({.item = "coinext"});
  town.Take({.item = "evidenceext4", .set = "evidenceext"});
  // The fireflies flit out of reach of a hand, and settle back in their hollow.
  town.Use({.item = "foldingnetext",
            .need = {.instead = {Locked({Sound("aud_xx_scoopnetext_catstownparkext"),
                                         Play(kNet, "hh_scoopnet"), Loop(kNet, "static_bugs")}),
                                 Remark("need_foldingnetext")}},
            .clip = {kNet, "use_scoopnet"},
            .end = {Hide(kNet)},
            .enables = {"spr_childrentownext_winterfirefliesext"},
            .then = {Run("get_winterfirefliesext")}});
  town.Take({.item = "winterfirefliesext"});
}

void CatsTownParkExt::InitHostedGames() {
  Room().React({.step = kGiftsWon, .logic = {Disable(MiniGameGate(kGifts))}});
}

}  // namespace sb
