#include "levels/level/inventory/close_ups/close_ups.h"

namespace sb {
namespace {

using namespace steps;

constexpr char kPainting[] = "anm_damagedpainting2_hh";
constexpr char kAcetone[] = "anm_damagedpainting2_use_acetone";
constexpr char kCloth[] = "anm_damagedpainting2_use_handkerchief";

std::string OnIcon(const std::string& part) { return "inv_damagedpainting2_state_" + part; }

}  // namespace

void DefineDamagedPainting(const Section& painting) {
  const Group restore{.steps = {"use_acetone", "use_handkerchief"},
                      .show = {Rest(kAcetone, "use_acetone", 0), Rest(kCloth, "use_handkerchief", 0),
                               Play(kPainting, "get_painting", "aud_get_painting_damagedpainting2")},
                      .end = {Rest(kCloth, "use_handkerchief", 0), Rest(kPainting, "get_painting"),
                              Delete(kAcetone), Hide(OnIcon("acetone")), Hide(OnIcon("handkerchief"))},
                      .enables = {"gfx_damagedpainting2_painting", "spr_damagedpainting2_painting"}};

  // A refused opening is asked again next time; every step, the opening too, tests whether the item is spent.
  painting.Opening({.energy = Energy::kClick});
  painting.Use({.item = "acetone",
                .need = {kPainting, "hh_painting"},
                .clip = {kAcetone, "use_acetone"},
                .group = restore,
                .end = {Show(OnIcon("acetone"))}});
  painting.Use({.item = "handkerchief",
                .need = {kPainting, "hh_painting"},
                .clip = {kCloth, "use_handkerchief"},
                .group = restore,
                .end = {Show(OnIcon("handkerchief"))}});
  painting.Take({.item = "painting"});
}

}  // namespace sb
