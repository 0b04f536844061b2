#include "levels/levelext/inventory/close_ups/close_ups.h"

namespace sb {
namespace {

using namespace steps;

constexpr char kGnome[] = "anm_inv_complex_brokengnomeext_gnome";
constexpr char kGlue[] = "anm_inv_complex_brokengnomeext_glue";
constexpr char kDisc[] = "anm_inv_complex_brokengnomeext_disc";
constexpr char kTakeZone[] = "gfx_brokengnomeext_grumblergnomeext";

std::string OnIcon(const std::string& layer) { return "spr_inv_brokengnomeext_" + layer; }

}  // namespace

// The crack is glued with gold and the grime polished off, in either order; the second of the two brings
// the grumbler back to his old scowl.
void DefineBrokenGnome(const Section& gnome) {
  const Group whole{.steps = {"use_goldenglueext", "use_polishingdiscext"},
                    .show = {Hide(kGlue), Hide(kDisc),
                             Play(kGnome, "get_grumblergnome", "aud_get_grumblergnomeext_brokengnomeext")},
                    .end = {Hide(kGlue), Hide(kDisc), Rest(kGnome, "get_grumblergnome"),
                            Delete(OnIcon("state_polishingdisc")), Delete(OnIcon("state_glue")),
                            Delete("inv_brokengnomeext_back"), Show(OnIcon("inv_grumblergnomeext"))},
                    .enables = {kGnome, kTakeZone}};
  const Need waiting = {kGnome, "hh_gnome"};

  gnome.Opening();
  gnome.Use(
      {.item = "goldenglueext",
       .need = waiting,
       .clip = {.animation = kGlue, .name = "use_glue", .rests = false},
       .group = whole,
       .end = {Show(OnIcon("state_glue")), Unless({"use_polishingdiscext"}, {Rest(kGlue, "use_glue")})}});
  gnome.Use({.item = "polishingdiscext",
             .need = waiting,
             .clip = {.animation = kDisc, .name = "use_disc", .rests = false},
             .group = whole,
             .end = {Show(OnIcon("state_polishingdisc")),
                     Unless({"use_goldenglueext"}, {Rest(kDisc, "use_disc")})}});
  gnome.Take({.item = "grumblergnomeext", .sprite = kTakeZone, .flies_from = kGnome});
}

}  // namespace sb
