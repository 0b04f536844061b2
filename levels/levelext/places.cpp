#include "levels/levelext/places.h"

#include "game/core/module_registry.h"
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
  registry.AddPlace<CatsTownPark>(kLevel);
  // The hidden-object scenes.
  registry.AddPlace<Frost>(kLevel);
  registry.AddPlace<Basement>(kLevel);
  registry.AddPlace<GriselloStory>(kLevel);
  registry.AddPlace<SophisticatedLock>(kLevel);
  // The mini-games.
  registry.AddPlace<AncientRiddle>(kLevel);
  registry.AddPlace<Attack>(kLevel);
  registry.AddPlace<Embroidery>(kLevel);
  registry.AddPlace<PlacingGifts>(kLevel);
}

}  // namespace sb
