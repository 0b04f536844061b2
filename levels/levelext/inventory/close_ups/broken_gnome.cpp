#include "game/script/assembly.h"
#include "levels/levelext/inventory/close_ups/close_ups.h"

namespace sb {
namespace {

using namespace steps;

constexpr char kGnome[] = "anm_inv_complex_brokengnomeext_gnome";
constexpr char kTakeZone[] = "gfx_brokengnomeext_grumblergnomeext";

std::string OnIcon(const std::string& layer) { return "spr_inv_brokengnomeext_" + layer; }

}  // namespace

// The crack is glued with gold and the grime polished off, in either order; the second of the two brings
// the grumbler back to his old scowl.
void DefineBrokenGnome(const Section& gnome) {
  gnome.Opening();
  Assemble(
      gnome,
      {.need = {kGnome, "hh_gnome"},
       .parts = {{"goldenglueext", {"anm_inv_complex_brokengnomeext_glue", "use_glue"}, OnIcon("state_glue")},
                 {"polishingdiscext",
                  {"anm_inv_complex_brokengnomeext_disc", "use_disc"},
                  OnIcon("state_polishingdisc")}},
       .finish = {kGnome, "get_grumblergnome", "aud_get_grumblergnomeext_brokengnomeext"},
       .icon_leaves = {"inv_brokengnomeext_back"},
       .finished_icon = OnIcon("inv_grumblergnomeext"),
       .enables = {kGnome, kTakeZone}});
  gnome.Take({.item = "grumblergnomeext", .sprite = kTakeZone, .flies_from = kGnome});
}

}  // namespace sb
