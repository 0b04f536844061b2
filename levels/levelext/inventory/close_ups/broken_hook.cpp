#include "levels/levelext/inventory/close_ups/close_ups.h"

namespace sb {
namespace {

using namespace steps;

constexpr char kRope[] = "anm_brokenhookext_use_rope";
constexpr char kHook[] = "anm_brokenhookext_brokenhook";
constexpr char kRopePlace[] = "gfx_brokenhookext_ropeext_zone";

std::string OnIcon(const std::string& layer) { return "inv_brokenhookext_" + layer; }

}  // namespace

// The rope is threaded through the eye first or last; whichever part goes in second, the hook is bound
// to the rope with a clip of its own, and the rope with hook can be lifted out.
void DefineBrokenHook(const Section& hook) {
  const Group bound{
      .steps = {"use_ropeext", "use_hookpartext"},
      .show = {Hide(kRope), Play(kHook, "get_hook", "aud_see_allparts_hook_brokenhookext")},
      .end = {Hide(kHook), Hide(kRope), Hide(OnIcon("state_rope")), Show(OnIcon("state_rope_2"))},
      .enables = {"spr_brokenhookext_ropehookext"}};

  hook.Opening();
  hook.Use({.item = "ropeext",
            .need = {.sound = ""},
            .clip = {kRope, "use_rope"},
            .group = bound,
            .end = {Hide(OnIcon("back")), Show(OnIcon("state_op")), Show(OnIcon("state_rope"))}});
  // The rope would catch the hook in mid-air, so its place stands aside while the hook goes on. Only for
  // the show: it comes back as it was, and so opens nothing.
  const Effect rope_place_back([](const Stage& stage) { stage.scene[kRopePlace].SetVisible(true); });
  hook.Use({.item = "hookpartext",
            .need = {kHook, "hh_brokenhook"},
            .before = {Hide(kRopePlace)},
            .clip = {kHook, "use_hook"},
            .show = {rope_place_back},
            .group = bound,
            .end = {Hide(OnIcon("back")), Show(OnIcon("state_op")), Show(OnIcon("state_hook"))}});
  hook.Take({.item = "ropehookext"});
}

}  // namespace sb
