#include "levels/level/inventory/close_ups/close_ups.h"

namespace sb {
namespace {

using namespace steps;

constexpr char kCauldron[] = "anm_dirtycauldron2_hh";
// Named after what is applied: the brush and the powder.
constexpr char kBrush[] = "anm_dirtycauldron2_use_brush";
constexpr char kPowder[] = "anm_dirtycauldron2_use_powder";

std::string OnIcon(const std::string& part) { return "inv_dirtycauldron2_state_" + part; }

}  // namespace

void DefineDirtyCauldron(const Section& cauldron) {
  const Group scour{.steps = {"use_cleaner", "use_metalbrush"},
                    .show = {Rest(kBrush, "use_brush", 0), Rest(kPowder, "use_powder", 0),
                             Play(kCauldron, "get_cauldron", "aud_get_cauldron_townsquare2")},
                    .end = {Rest(kBrush, "use_brush", 0), Rest(kPowder, "use_powder", 0),
                            Rest(kCauldron, "hh_cauldron"), Hide(OnIcon("powder")), Hide(OnIcon("brush"))},
                    .enables = {"gfx_dirtycauldron2_cauldron", "spr_dirtycauldron2_cauldron"}};

  cauldron.Opening();
  cauldron.Use({.item = "metalbrush",
                .need = {kCauldron, "hh_cauldron"},
                .clip = {kBrush, "use_brush"},
                .group = scour,
                .end = {Show(OnIcon("brush"))}});
  cauldron.Use({.item = "cleaner",
                .need = {kCauldron, "hh_cauldron"},
                .clip = {kPowder, "use_powder"},
                .group = scour,
                .end = {Show(OnIcon("powder"))}});
  cauldron.Take({.item = "cauldron"});
}

}  // namespace sb
