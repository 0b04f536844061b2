/*
 * Ties the bonus chapter's place classes to the module registry, all under one level name. The
 * class headers are included here because AddPlace takes each class as a template argument, while
 * places.h needs only a forward declaration of the registry.
 */
#include "levels/levelext/places.h"

#include "game/core/module_registry.h"
#include "levels/levelext/ho_basementext/basement_ext.h"
#include "levels/levelext/ho_frostext/frost_ext.h"
#include "levels/levelext/ho_grisellostoryext/grisello_story_ext.h"
#include "levels/levelext/ho_sophisticatedlockext/sophisticated_lock_ext.h"
#include "levels/levelext/mg_ancientriddleext/ancient_riddle_ext.h"
#include "levels/levelext/mg_attackext/attack_ext.h"
#include "levels/levelext/mg_embroideryext/embroidery_ext.h"
#include "levels/levelext/mg_placinggiftsext/placing_gifts_ext.h"
#include "levels/levelext/rm_catstownparkext/cats_town_park_ext.h"
#include "levels/levelext/rm_caveext/cave_ext.h"
#include "levels/levelext/rm_entrypointext/entry_point_ext.h"
#include "levels/levelext/rm_juscelinashouseext/juscelinas_house_ext.h"
#include "levels/levelext/rm_mayorsofficeext/mayors_office_ext.h"
#include "levels/levelext/rm_outsidehouseext/outside_house_ext.h"
#include "levels/levelext/rm_outsideparkext/outside_park_ext.h"
#include "levels/levelext/rm_tailorshouseext/tailors_house_ext.h"

namespace sb {
namespace {

// Shared by every registration below, so the places can't end up under different levels.
constexpr char kLevel[] = "levelext";

}  // namespace

// One line for each place, in any order. A place without one is left out.
void RegisterBonusPlaces(ModuleRegistry& registry) {
  // The locations.
  registry.AddPlace<EntryPointExt>(kLevel);
  registry.AddPlace<MayorsOfficeExt>(kLevel);
  registry.AddPlace<TailorsHouseExt>(kLevel);
  registry.AddPlace<JuscelinasHouseExt>(kLevel);
  registry.AddPlace<CaveExt>(kLevel);
  registry.AddPlace<OutsideHouseExt>(kLevel);
  registry.AddPlace<OutsideParkExt>(kLevel);
  // AttackExt and PlacingGiftsExt, registered below, both name this park as their exit.
  registry.AddPlace<CatsTownParkExt>(kLevel);
  // The hidden-object scenes.
  registry.AddPlace<FrostExt>(kLevel);
  registry.AddPlace<BasementExt>(kLevel);
  registry.AddPlace<GriselloStoryExt>(kLevel);
  registry.AddPlace<SophisticatedLockExt>(kLevel);
  // The mini-games.
  registry.AddPlace<AncientRiddleExt>(kLevel);
  registry.AddPlace<AttackExt>(kLevel);
  // Its exit is Juscelina's house, and it is its own view, so no view class is registered beside
  // it.
  registry.AddPlace<EmbroideryExt>(kLevel);
  // A further place needs its header above and a line here; its name goes separately into
  // BonusPlaceNames.
  registry.AddPlace<PlacingGiftsExt>(kLevel);
}

}  // namespace sb
