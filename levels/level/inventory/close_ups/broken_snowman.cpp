#include "levels/level/inventory/close_ups/close_ups.h"

namespace sb {
namespace {

using namespace steps;

constexpr char kSnowman[] = "anm_brokensnowman1_idle";

// Something that he lacks. Its clip gives way to still sprites, which then wobble along with him.
struct Piece {
  std::string item;
  std::string part;  // Its word in the names of the clip and the icon's layer.
  Names sprites;
};

}  // namespace

void DefineBrokenSnowman(const Section& snowman) {
  const Piece pieces[] = {
      {"tie", "tie", {"tie_string", "tie", "tie_sh"}},
      {"cylinderhat", "cylinder", {"cylinder_sh", "cylinder"}},
      {"carrot", "carrot", {"carrot_sh", "carrot"}},
      {"coalpieces", "coal", {"coal2_sh", "coal2", "coal1_sh", "coal1"}},
  };
  const Group dressed{.steps = {"use_tie", "use_cylinderhat", "use_carrot", "use_coalpieces"},
                      .end = {Hide(kSnowman)},
                      .enables = {"spr_brokensnowman1_littlesnowman"}};

  snowman.Opening();
  for (const Piece& piece : pieces) {
    const std::string animation = "anm_brokensnowman1_use_" + piece.part;
    Effects put_on = {Hide(animation), Show("inv_brokensnowman1_state_" + piece.part)};
    for (const std::string& sprite : piece.sprites) {
      put_on.push_back(Set("spr_brokensnowman1_" + sprite, {{Prop::kAlpha, 1.f}}));
    }
    snowman.Use({.item = piece.item,
                 .need = {kSnowman, "idle"},
                 .clip = {animation, "use_" + piece.part},
                 .group = dressed,
                 .end = put_on});
  }
  snowman.Take({.item = "littlesnowman"});
}

}  // namespace sb
