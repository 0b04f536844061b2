#include "game/script/assembly.h"
#include "levels/level/inventory/close_ups/close_ups.h"

namespace sb {
namespace {

using namespace steps;

constexpr char kAcetone[] = "anm_damagedpainting2_use_acetone";

std::string OnIcon(const std::string& part) { return "inv_damagedpainting2_state_" + part; }

}  // namespace

// Acetone lifts the old varnish and a handkerchief wipes the smears away, in either order.
void DefineDamagedPainting(const Section& painting) {
  // A refused opening is asked again next time; every step, the opening too, tests whether the item is spent.
  painting.Opening({.energy = Energy::kClick});
  Assemble(painting,
           {.need = {"anm_damagedpainting2_hh", "hh_painting"},
            .parts = {{"acetone", {kAcetone, "use_acetone"}, OnIcon("acetone")},
                      {"handkerchief",
                       {"anm_damagedpainting2_use_handkerchief", "use_handkerchief"},
                       OnIcon("handkerchief")}},
            .parts_rewind = true,
            .finish = {"anm_damagedpainting2_hh", "get_painting", "aud_get_painting_damagedpainting2"},
            // The acetone's drips keep no emitter running under the cleaned painting.
            .end = {Delete(kAcetone)},
            .enables = {"gfx_damagedpainting2_painting", "spr_damagedpainting2_painting"}});
  painting.Take({.item = "painting"});
}

}  // namespace sb
