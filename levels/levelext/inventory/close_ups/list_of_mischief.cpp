#include "levels/levelext/inventory/close_ups/close_ups.h"

namespace sb {
namespace {

using namespace steps;

constexpr char kList[] = "anm_listofmischiefext_hh";
constexpr char kWater[] = "anm_listofmischiefext_use_warmwater";
constexpr char kSponge[] = "anm_listofmischiefext_use_sponge";
constexpr char kScissors[] = "anm_listofmischiefext_use_scissors";

std::string Check(int line) { return "spr_listofmischiefext_check_" + std::to_string(line); }

}  // namespace

// Each remedy strikes one line off Grisello's list; with all three struck, the list folds into the set of
// things with which he makes amends. The lines are ticked in the list's own order, whatever order they
// are done in.
void DefineListOfMischief(const Section& list) {
  const Group amended{
      .steps = {"use_warmwaterext", "use_spongeext", "use_scissorsext"},
      .show = {Hide(kScissors), Hide(kWater), Hide(kSponge),
               Play(kList, "get_correctionalsetext", "aud_see_allpartsext_listofmischiefext")},
      .end = {Hide(kScissors), Hide(kWater), Hide(kSponge), Rest(kList, "get_correctionalsetext")},
      .enables = {kList, "spr_listofmischiefext_correctionalsetext",
                  "gfx_listofmischiefext_correctionalsetext"}};
  const Need waiting = {kList, "hh_listofmischief"};

  list.Opening({.name = "listofmischiefopn"});
  list.Use({.item = "warmwaterext",
            .need = waiting,
            .clip = {kWater, "use_warmwater"},
            .group = amended,
            .end = {Show(Check(3))}});
  list.Use({.item = "spongeext",
            .need = waiting,
            .clip = {kSponge, "use_sponge"},
            .group = amended,
            .end = {Show(Check(1))}});
  list.Use({.item = "scissorsext",
            .need = waiting,
            .clip = {kScissors, "use_scissors"},
            .group = amended,
            .end = {Show(Check(2))}});
  list.Take({.item = "correctionalsetext", .flies_from = kList});
}

}  // namespace sb
