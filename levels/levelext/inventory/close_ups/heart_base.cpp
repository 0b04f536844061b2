#include "levels/levelext/inventory/close_ups/close_ups.h"

namespace sb {
namespace {

using namespace steps;

constexpr char kBase[] = "anm_inv_complex_heartbaseext_base";
constexpr char kHeart[] = "anm_inv_complex_heartbaseext_heart";
constexpr char kHammer[] = "anm_inv_complex_heartbaseext_hammer";
constexpr char kFinished[] = "spr_heartbaseext_crystalheartext";

std::string OnIcon(const std::string& layer) { return "spr_inv_heartbaseext_" + layer; }
std::string Tap(int stage) {
  return "gfx_heartbaseext_clk_heartbaseintext" + std::to_string(stage) + "_zone";
}
std::string Shaping(int stage) { return "clk_heart" + std::to_string(stage); }

}  // namespace

// The crystal is set in the cradle and the hammer laid by; then three taps, one after the other, shape the
// crystal into a heart. Each tap leaves the base on the first frame of the next, and only one tap place is
// ever offered.
void DefineHeartBase(const Section& base) {
  const Group both_in{.steps = {"use_crystalext", "use_hammerext"}, .enables = {Tap(1)}};

  base.Opening();
  base.Use({.item = "crystalext",
            .need = {kBase, "hh_base"},
            .clip = {.animation = kHeart, .name = "use_heart", .rests = false},
            .group = both_in,
            .end = {Delete(kHeart), Rest(kBase, "hh_heart", 0), Show(OnIcon("state_crystal"))}});
  base.Use(
      {.item = "hammerext",
       .need = {kBase, "hh_heart"},
       .clip = {.animation = kHammer, .name = "use_hammer", .rests = false},
       .group = both_in,
       .end = {When({"use_crystalext"}, {Delete(kHammer), Rest(kBase, Shaping(1), 0)}),
               Unless({"use_crystalext"}, {Rest(kHammer, "use_hammer")}), Show(OnIcon("state_hammer"))}});
  for (int stage = 1; stage <= 3; ++stage) {
    ClickRow tap{.name = "heartbaseintext" + std::to_string(stage),
                 .clip = {.animation = kBase,
                          .name = Shaping(stage),
                          .sound = "aud_clk_heart" + std::to_string(stage) + "ext_heartbaseext",
                          .rests = false}};
    if (stage == 1) tap.begin = {Delete(kHammer)};
    if (stage < 3) {
      tap.end = {Rest(kBase, Shaping(stage + 1), 0)};
      tap.enables = {Tap(stage + 1)};
    } else {
      tap.end = {Delete(kBase), Delete(OnIcon("state_crystal")), Delete(OnIcon("state_hammer")),
                 Delete("inv_heartbaseext_back"), Show(OnIcon("inv_crystalheartext"))};
      tap.enables = {kFinished};
    }
    base.Click(tap);
  }
  base.Take({.item = "crystalheartext"});
}

}  // namespace sb
