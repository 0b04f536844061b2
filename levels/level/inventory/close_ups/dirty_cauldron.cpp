#include "game/script/assembly.h"
#include "levels/level/inventory/close_ups/close_ups.h"

namespace sb {
namespace {

using namespace steps;

constexpr char kCauldron[] = "anm_dirtycauldron2_hh";

std::string OnIcon(const std::string& part) { return "inv_dirtycauldron2_state_" + part; }

}  // namespace

// A metal brush and cleaning powder scour the soot off, in either order. The parts' animations and the
// icon's layers are named after what is applied: the brush and the powder.
void DefineDirtyCauldron(const Section& cauldron) {
  cauldron.Opening();
  Assemble(cauldron,
           {.need = {kCauldron, "hh_cauldron"},
            .parts = {{"metalbrush", {"anm_dirtycauldron2_use_brush", "use_brush"}, OnIcon("brush")},
                      {"cleaner", {"anm_dirtycauldron2_use_powder", "use_powder"}, OnIcon("powder")}},
            .parts_rewind = true,
            .finish = {kCauldron, "get_cauldron", "aud_get_cauldron_townsquare2"},
            .enables = {"gfx_dirtycauldron2_cauldron", "spr_dirtycauldron2_cauldron"}});
  cauldron.Take({.item = "cauldron"});
}

}  // namespace sb
