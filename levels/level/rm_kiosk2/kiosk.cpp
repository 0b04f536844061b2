#include "levels/level/rm_kiosk2/kiosk.h"

#include <string>

#include "levels/level/step_endings.h"

namespace sb {

using namespace steps;

namespace {

constexpr char kCardSlot[] = "anm_grindingmachine2_pass";
constexpr char kPenShadow[] = "spr_grindingmachine2_fountainpen_sh";
constexpr char kMouldShadow[] = "spr_grindingmachine2_bellshape_sh";

constexpr char kLeftBunny[] = "anm_highshelves2_use_left";
constexpr char kRightBunny[] = "anm_highshelves2_use_right";
constexpr char kBunnyPair[] = "anm_highshelves2_use_all";
constexpr char kPairClip[] = "use_right_left_bunny";
constexpr char kDrawer[] = "anm_kiosk_secretdrawer";
constexpr char kDrawerClip[] = "anim_secretdrawer";
constexpr char kShelvesDrawer[] = "anm_highshelves2_drawer";
// The figures turn on their bases for a while before the drawer below gives way.
constexpr float kPairTurnSeconds = 2;

constexpr char kDeskOutlines[] = "anm_desk2_hh";
// The chalk outlines flash up for a moment only, however long their clip.
constexpr float kOutlinesSeconds = 0.6f;

constexpr char kDeskGate[] = "gzz_kiosk2_desk2";
constexpr char kBell[] = "bell2";
constexpr char kSecretDoor[] = "secretdoor2";

// One of the three things that the bell is cast from, and how it is laid out on the desk.
struct Ingredient {
  const char* item;
  const char* animation;
  const char* clip;
  const char* outline;  // Its chalk outline on the desk, "spr_desk2_<outline>_hh".
  const char* room_picture;
};

constexpr Ingredient kIngredients[] = {
    {"bullion", "anm_desk2_silver", "use_silveringot", "silver", "desk2_silveringot"},
    {"bellshape", "anm_desk2_shape", "use_form", "shape", "desk2_form_op"},
    {"oldbell", "anm_desk2_bell", "use_oldbell", "bell", "desk2_bell_old"},
};

}  // namespace

void Kiosk::Init() {
  EndStepsAs(kTownAndHomeEndings);
  InitGrindingMachine();
  InitHighShelves();
  InitDesk();
  InitHostedScenes();
}

void Kiosk::InitGrindingMachine() {
  const Section machine = Zone("grindingmachine2");
  machine.Take({.item = "leftbunny", .room_picture = RoomPicture("grindingmachine_leftbunny")});
  machine.Use(
      {.item = "pass",
       .need = {kCardSlot, "hh_card"},
       .clip = {kCardSlot, "use_card"},
       .end = {Hide(RoomPicture("grindingmachine_lid")), Hide(RoomPicture("grindingmachine_redlight")),
               Show(RoomPicture("grindingmachine_open")),
               Unless({"get_fountainpen"}, {Show(RoomPicture("grindingmachine_fontainpen"))}),
               Unless({"get_bellshape"}, {Show(RoomPicture("grindingmachine_bellform"))})},
       .enables = {"spr_grindingmachine2_fountainpen", "gfx_grindingmachine2_fountainpen",
                   "spr_grindingmachine2_bellshape"},
       .logic = {Unless({"get_fountainpen"}, {Show(kPenShadow)}),
                 Unless({"get_bellshape"}, {Show(kMouldShadow)})}});
  machine.Take({.item = "fountainpen", .room_picture = RoomPicture("grindingmachine_fontainpen")});
  machine.Take({.item = "bellshape", .room_picture = RoomPicture("grindingmachine_bellform")});
}

void Kiosk::InitHighShelves() {
  const Section shelves = Zone("highshelves2");
  shelves.Take({.item = "amuletclub"});

  // Either figure may go up first; the second turns both, and the drawer under the shelves opens once it is
  // done, in the close-up and in the room.
  const Names pair_steps = {"use_rightbunny", "use_leftbunny"};
  const Group pair = {
      .steps = pair_steps,
      .show = {Hide(kLeftBunny), Hide(kRightBunny),
               Meanwhile({Play(kBunnyPair, kPairClip, "aud_use_rightbunny_kiosk2")}), Wait(kPairTurnSeconds),
               Play(kShelvesDrawer, kDrawerClip, "aud_see_open_wbox_kiosk2")},
      .end = {Hide(kLeftBunny), Hide(kRightBunny), Rest(kBunnyPair, kPairClip),
              Rest(kShelvesDrawer, kDrawerClip), Rest(kDrawer, kDrawerClip)},
      .enables = {SearchGate(kSecretDoor)}};
  const Need need_pair = {.animation = kBunnyPair, .clip = "hh_right_left_bunny"};
  for (const std::string item : {"rightbunny", "leftbunny"}) {
    const std::string animation = item == "rightbunny" ? kRightBunny : kLeftBunny;
    shelves.Use({.item = item,
                 .need = need_pair,
                 .clip = {animation, "use_" + item},
                 .group = pair,
                 .end = {Show(RoomPicture("highshelves2_" + item))}});
  }
}

void Kiosk::InitDesk() {
  const Section desk = Zone("desk2");
  desk.Note({.paper = {.released = true},
             .enables = {"gfx_desk2_bullion_zone", "gfx_desk2_bellshape_zone", "gfx_desk2_oldbell_zone"}});

  // The three places on the desk answer alike: the outlines of all three show for a moment.
  const Need outlines = {
      .instead = {Show(kDeskOutlines), Meanwhile({Wait(kOutlinesSeconds), Hide(kDeskOutlines)}),
                  NeedReaction(kDeskOutlines, "hh_objects2", "need_bullion", "aud_xx_bullion_kiosk2")}};
  // With the third in place the desk is a casting bench, and its gate takes the zone's.
  Names laid_out;
  for (const Ingredient& ingredient : kIngredients) laid_out.push_back(std::string("use_") + ingredient.item);
  const Group all_laid_out = {
      .steps = laid_out, .enables = {MiniGameGate(kBell)}, .logic = {Disable(kDeskGate)}};
  for (const Ingredient& ingredient : kIngredients) {
    const std::string outline = std::string("spr_desk2_") + ingredient.outline + "_hh";
    desk.Use({.item = ingredient.item,
              .need = outlines,
              .clip = {ingredient.animation, ingredient.clip},
              .group = all_laid_out,
              .end = {Hide(outline), Hide(outline + "_note")},
              .logic = {Show(RoomPicture(ingredient.room_picture))}});
  }
}

void Kiosk::InitHostedScenes() {
  const Section kiosk = Room();
  CloseSearchWhenWon(kSecretDoor, {.end = {Hide("spr_kiosk2_ho_secretdoor2_closed"),
                                           Show("spr_kiosk2_ho_secretdoor2_open")}});

  // The bench is cleared after the casting: the desk can be looked at again, without what went into the bell.
  Effects cleared = {Enable(kDeskGate), Disable(MiniGameGate(kBell))};
  for (const Ingredient& ingredient : kIngredients) {
    cleared.push_back(Hide(ingredient.animation));
    cleared.push_back(Hide(RoomPicture(ingredient.room_picture)));
  }
  cleared.push_back(Unless({"get_ringingbell"}, {Show(RoomPicture("desk2_ringingbell"))}));
  cleared.push_back(When({"get_ringingbell"}, {Hide(RoomPicture("desk2_ringingbell"))}));
  kiosk.React({.step = "win_bell2", .also_on = {"get_ringingbell"}, .end = cleared});
}

}  // namespace sb
