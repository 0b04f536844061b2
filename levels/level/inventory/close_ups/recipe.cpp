#include "levels/level/inventory/close_ups/close_ups.h"

namespace sb {
namespace {

using namespace steps;

constexpr char kCard[] = "anm_recipe3_hh";

std::string OnIcon(const std::string& part) { return "inv_recipe3_state_" + part; }

}  // namespace

// Grandma's card for Dad's sandwiches, with a drawing of each thing that goes into them: with the ham, the
// bread and the basil laid on their drawings, the card gives the whole set to carry to the counter.
void DefineRecipe(const Section& recipe) {
  const Names laid = {"use_ham", "use_freshbread", "use_basil"};
  const Group all_laid = {.steps = laid,
                          .show = {Play(kCard, "get_set", "aud_get_set_inv_complex")},
                          .end = {Rest(kCard, "get_set")},
                          .enables = {"spr_recipe3_productset", "gfx_recipe3_productset"}};
  recipe.Opening();
  for (const std::string item : {"ham", "freshbread", "basil"}) {
    recipe.Use({.item = item,
                .need = {kCard, "hh_recipe"},
                .clip = {"anm_recipe3_use_" + item, "use_" + item},
                .group = all_laid,
                .end = {Show(OnIcon(item))}});
  }
  recipe.Take({.item = "productset"});
}

}  // namespace sb
