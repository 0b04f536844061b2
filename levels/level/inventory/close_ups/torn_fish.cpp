#include "game/hubs.h"
#include "levels/level/inventory/close_ups/close_ups.h"

namespace sb {
namespace {

using namespace steps;

constexpr char kFish[] = "anm_tornfish3_hh";
constexpr char kBag[] = "anm_tornfish3_bag";
constexpr char kNeedle[] = "anm_tornfish3_needle";
constexpr float kStuffedSeconds = 2;

std::string OnIcon(const std::string& part) { return "inv_tornfish3_" + part; }

// While the fish is sewn up, the icon first shows the catmint tucked in, then the patch over it. The change
// is only a look for the sewing's first two seconds, so it is made only while the sewing is not done yet: a
// sewing that ended sooner has set the icon's mended look already.
Act PatchOnIcon() {
  return Act([](const Stage& stage, const Callback& next) {
    stage.ld.StartTimer(kStuffedSeconds, [stage] {
      if (stage.ld.CheckRequirements("use_sewingkit")) return;
      stage.scene[OnIcon("catmint_patch")].SetVisible(true);
      stage.scene[OnIcon("catmint")].SetVisible(false);
    });
    next();
  });
}

}  // namespace

void DefineTornFish(const Section& fish) {
  fish.Opening();
  fish.Use({.item = "catmint",
            .need = {kFish, "hh_fish"},
            .clip = {kBag, "use_bag"},
            .end = {Show(OnIcon("catmint"))},
            .enables = {"gfx_tornfish3_sewingkit_zone"}});
  fish.Use({.item = "sewingkit",
            .need = {kFish, "hh_fish"},
            .clip = {kNeedle, "use_needle"},
            .show = {PatchOnIcon(), Show(OnIcon("needle")), Hide(kNeedle), Hide(kBag),
                     Play(kFish, "get_fish", "aud_see_sewfish_tornfish3")},
            .end = {Hide(kNeedle), Hide(kBag), Rest(kFish, "get_fish"), Hide(OnIcon("catmint_patch")),
                    Hide(OnIcon("needle")), Hide(OnIcon("catmint")), Hide(OnIcon("back_inv")),
                    Show(OnIcon("back"))},
            .enables = {"spr_tornfish3_toyfish", "gfx_tornfish3_toyfish"}});
  fish.Take({.item = "toyfish"});
}

}  // namespace sb
