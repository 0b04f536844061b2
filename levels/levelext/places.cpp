#include "levels/levelext/places.h"

#include "game/core/module_registry.h"
#include "game/core/names.h"
#include "levels/levelext/ho_basementext/basement.h"
#include "levels/levelext/ho_frostext/frost.h"
#include "levels/levelext/ho_grisellostoryext/grisello_story.h"
#include "levels/levelext/ho_sophisticatedlockext/sophisticated_lock.h"
#include "levels/levelext/mg_ancientriddleext/ancient_riddle.h"
#include "levels/levelext/mg_attackext/attack.h"
#include "levels/levelext/mg_embroideryext/embroidery.h"
#include "levels/levelext/mg_placinggiftsext/placing_gifts.h"
#include "levels/levelext/rm_catstownparkext/cats_town_park.h"
#include "levels/levelext/rm_caveext/cave_ext.h"
#include "levels/levelext/rm_entrypointext/entry_point_ext.h"
#include "levels/levelext/rm_juscelinashouseext/juscelinas_house.h"
#include "levels/levelext/rm_mayorsofficeext/mayors_office_ext.h"
#include "levels/levelext/rm_outsidehouseext/outside_house_ext.h"
#include "levels/levelext/rm_outsideparkext/outside_park_ext.h"
#include "levels/levelext/rm_tailorshouseext/tailors_house.h"

namespace sb {
namespace {

// The place's module, and the facts that it states beside its name.
template <class Place>
void Add(ModuleRegistry& registry) {
  registry.Add<Place>(PlaceModulePath("levelext", Place::kName));
  if constexpr (requires { Place::kFacts; }) registry.AddFacts(Place::kName, Place::kFacts);
}

}  // namespace

// One line for each place, in any order: Add<Place>(registry). A place without one is left out.
void RegisterBonusPlaces(ModuleRegistry& registry) {
  // The locations.
  Add<EntryPointExt>(registry);
  Add<MayorsOfficeExt>(registry);
  Add<TailorsHouseExt>(registry);
  Add<JuscelinasHouseExt>(registry);
  Add<CaveExt>(registry);
  Add<OutsideHouseExt>(registry);
  Add<OutsideParkExt>(registry);
  Add<CatsTownPark>(registry);
  // The hidden-object scenes.
  Add<Frost>(registry);
  Add<Basement>(registry);
  Add<GriselloStory>(registry);
  Add<SophisticatedLock>(registry);
  // The mini-games.
  Add<AncientRiddle>(registry);
  Add<Attack>(registry);
  Add<Embroidery>(registry);
  Add<PlacingGifts>(registry);
}

}  // namespace sb
