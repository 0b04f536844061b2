#include "levels/level/rm_kitchen3/kitchen.h"

#include "game/hubs.h"
#include "levels/level/step_endings.h"

namespace sb {

using namespace steps;

namespace {

constexpr char kParents[] = "anm_kitchen3_static_parents";
constexpr char kWelcome[] = "dlg_kitchen3_parents1";
constexpr char kOvenGate[] = "gzz_kitchen3_oven3";
constexpr char kOutroTrigger[] = "use_daddysandwiches";
constexpr char kOutro[] = "clk_outro3";
constexpr char kFinishedPart[] = "main_game";
constexpr char kEndEvent[] = "EndGame";

}  // namespace

void Kitchen::Init() {
  EndStepsAs(kTownAndHomeEndings);
  InitWelcome();
  InitEnding();
  InitDiningTable();
  InitWindowsill();
  InitOven();
  InitKitchenStands();
}

void Kitchen::PreOpen() {
  Location::PreOpen();
  // The room being entered is already the current one here, so the talk is built in the kitchen and not
  // in the room that is being left.
  if (!ld.CheckRequirements(kWelcome)) Do({Run(kWelcome)});
  BlackOutUntilVideo(kOutroTrigger, kOutro);
}

void Kitchen::InitWelcome() {
  const Section kitchen = Room();
  // The parents' welcome is the kitchen's first look: its end says what the room's first visit would.
  HoldOpeningRemark();
  kitchen.Talk({.id = "parents1",
                .count = 3,
                .character = {kParents},
                .speakers = {"2", "1"},
                .handovers = {{.items = {"recipe3"}, .offered_at = 2, .collected_at = 3}},
                .end = {Hide(kParents)},
                .enables = {"spr_kitchen3_recipe3"},
                .then = {OpeningRemark()}});
  kitchen.Take(
      {.item = "recipe3", .compound = true, .energy = Energy::kNone, .logic = {SetInput(kOvenGate, true)}});
}

void Kitchen::InitEnding() {
  const Section kitchen = Room();
  kitchen.Video({.name = "outro3",
                 .video = "vid_kitchen3_vid_outro3lvl",
                 .sound = "aud_vid_outro3",
                 .voice = "aud_vid_outro3_voc",
                 .follows = {kOutroTrigger},
                 .then = {[this] { EndStory(kEndEvent, kFinishedPart); }}});
}

}  // namespace sb
