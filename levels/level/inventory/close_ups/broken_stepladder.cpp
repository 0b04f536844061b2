#include "game/hubs.h"
#include "levels/level/inventory/close_ups/close_ups.h"

namespace sb {
namespace {

using namespace steps;

// Its animations carry no chapter digit, unlike everything else of the close-up.
constexpr char kLadder[] = "anm_brokenstepladder_hh";
constexpr char kStep[] = "anm_brokenstepladder_use_step";
constexpr char kScrewdriver[] = "anm_brokenstepladder_use_screwdriver";
constexpr char kBolting[] = "vid_brokenladder_screwdriver";
constexpr char kUnbolted[] = "spr_brokenstepladder2_stepladder_withoutbolts";

std::string OnIcon(const std::string& part) { return "inv_brokenstepladder2_state_" + part; }

// The film draws the whole ladder being bolted up, so it stands in for the close-up's own pictures.
Act BoltUp() {
  return Act([](const Stage& stage, const Callback& next) {
    stage.scene[kBolting].AttachTo("inv_complex_brokenstepladder2").PlayVideo([&scene = stage.scene, next] {
      scene[kBolting].Detach();
      next();
    });
    stage.ld.SoundSfx("aud_see_screws_brokenstepladder2");
  });
}

}  // namespace

void DefineBrokenStepladder(const Section& ladder) {
  // The ladder's own animation stays hidden afterwards, after a restart as well as in play: the finished
  // ladder is drawn by the sprite that is taken.
  const Group bolt_up{
      .steps = {"use_ladderstep", "use_screwdriver"},
      .show = {Hide(kScrewdriver), Hide(kLadder), Show(kUnbolted), BoltUp()},
      .end = {Hide(OnIcon("screwdriver")), Hide(kScrewdriver), Hide(kUnbolted), Hide(kLadder)},
      .enables = {"gfx_brokenstepladder2_stepladder", "spr_brokenstepladder2_stepladder"}};

  ladder.Opening();
  ladder.Use({.item = "ladderstep",
              .need = {kLadder, "hh_ladder"},
              .clip = {.animation = kStep, .name = "use_step", .rests = false},
              .group = bolt_up,
              .end = {Show(OnIcon("step")), Show("spr_brokenstepladder2_step"), Rest(kStep, "use_step", 0)}});
  ladder.Use({.item = "screwdriver",
              .need = {kLadder, "hh_ladder"},
              .clip = {kScrewdriver, "use_screwdriver"},
              .group = bolt_up,
              .end = {Show(OnIcon("screwdriver"))}});
  ladder.Take({.item = "stepladder"});
}

}  // namespace sb
