#include "levels/level/rm_tailorshop2/tailor_shop.h"

#include <string>

#include "game/hubs.h"
#include "levels/level/step_endings.h"

namespace sb {

using namespace steps;

namespace {

constexpr char kTailor[] = "anm_tailorshop2_static_tailor";
// The one animation that shows both things being put on his counter.
constexpr char kCounter[] = "anm_tailorshop2_use_az";
// The dress form by the counter: bare, draped in the satin, then wearing the costume until he hands it over.
constexpr char kFormInSatin[] = "spr_tailorshop2_form_satin";
constexpr char kFormInCostume[] = "spr_tailorshop2_form_costume";
constexpr char kFirstTalk[] = "dlg_tailorshop2_tailor0";
constexpr float kGreetingDelay = 0.4f;
// Holds the shop still from its opening to the greeting, so that no close-up opens under the talk.
constexpr char kGreetingLock[] = "rm_tailorshop2_greeting";

}  // namespace

void TailorShop::Init() {
  EndStepsAs(kTownAndHomeEndings);
  InitWelcome();
  InitSandpaper();
  InitCostume();
  InitSewingMachine();
  InitTailorsTable();
  InitGreenCabinet();
  InitHostedScene();
}

// The greeting waits for the room to have faded in and said its first remark, which the talk then
// replaces; started earlier, the remark came up over the talk. Meanwhile the shop takes no press, since a
// close-up opened in that moment would lie under the talk and the game could not go on.
void TailorShop::Open() {
  Location::Open();
  if (ld.CheckRequirements(kFirstTalk)) return;
  ld.LockCustom(kGreetingLock, true);
  ld.StartTimer(kGreetingDelay, [this] { GreetNewcomer(); });
}

// The timer may outlive the visit, and a talk belongs to the room that is showing: only here, and only once.
void TailorShop::GreetNewcomer() {
  ld.LockCustom(kGreetingLock, false);
  if (room.GetCurrent() != kName || ld.CheckRequirements(kFirstTalk)) return;
  Do({Run(kFirstTalk)});
}

void TailorShop::InitWelcome() {
  const Section shop = Room();
  shop.Talk(
      {.id = "tailor0", .count = 3, .character = {kTailor}, .enables = {"gfx_tailorshop2_studioad_zone"}});
  shop.Use({.item = "studioad",
            .clip = {.animation = kCounter, .name = "use_studioad", .rests = false},
            .end = {Rest(kCounter, "use_studioad", 0), Show("spr_tailorshop2_studioad_placed")},
            .enables = {"gfx_tailorshop2_dlg_tailorshop2_tailor1_zone"}});
}

void TailorShop::InitSandpaper() {
  const Section shop = Room();
  shop.Talk({.id = "tailor1",
             .count = 3,
             .character = {kTailor},
             .handovers = {{.items = {"sandpaper"},
                            .offered_at = 2,
                            .collected_at = 3,
                            .hand = "anm_tailorshop2_tailor1",
                            .clip = "get_obj_sandpaper",
                            .nodes = {"obj_tailorshop2_tailor1_item"}}},
             .enables = {"spr_tailorshop2_sandpaper", "gfx_tailorshop2_redsatin_zone"}});
  shop.Take({.item = "sandpaper", .energy = Energy::kNone});
}

void TailorShop::InitCostume() {
  const Section shop = Room();
  shop.Use({.item = "redsatin",
            .clip = {.animation = kCounter, .name = "use_redsatin", .rests = false},
            .end = {Rest(kCounter, "use_redsatin", 0), Show(kFormInSatin)},
            .then = {Run("clk_vidsuit")}});
  // Played again on the next visit if leaving the game, or a want of energy, cut it short.
  shop.Video({.name = "vidsuit",
              .video = "vid_tailorshop2_vid_costume",
              .sound = "aud_vid_costume",
              .energy = Energy::kClick,
              .follows = {"use_redsatin"},
              .end = {Hide(kFormInSatin), Show(kFormInCostume)},
              .enables = {"gfx_tailorshop2_dlg_tailorshop2_tailor2_zone"}});
  shop.Talk({.id = "tailor2",
             .count = 3,
             .character = {kTailor},
             .handovers = {{.items = {"santacostume"},
                            .offered_at = 2,
                            .collected_at = 3,
                            .hand = "anm_tailorshop2_tailor2",
                            .clip = "get_obj_santacostume",
                            .nodes = {"obj_tailorshop2_tailor2_item"}}},
             .enables = {"spr_tailorshop2_santacostume"}});
  shop.Take({.item = "santacostume", .energy = Energy::kNone, .end = {Hide(kFormInCostume)}});
}

}  // namespace sb
