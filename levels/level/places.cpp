/*
 * Makes the finished places of the story known to the module registry, all under one level name.
 * Each place is handed over as a template argument, so its class must be complete here, which is
 * why this code includes the header of each place it registers. Nothing is kept between calls: the
 * registry comes in by reference and takes in one class after another. The list of story names is
 * separate and is not consulted, so a new place needs an entry in both.
 */
#include "levels/level/places.h"

#include "game/core/module_registry.h"
#include "levels/level/ho_fabrics2/fabrics.h"
#include "levels/level/ho_forgottenstuff2/forgotten_stuff.h"
#include "levels/level/ho_indarkness3/in_darkness.h"
#include "levels/level/ho_nicksstuff1/nicks_stuff.h"
#include "levels/level/ho_route1/route.h"
#include "levels/level/ho_secretdoor2/secret_door.h"
#include "levels/level/ho_startfax3/start_fax.h"
#include "levels/level/ho_toys1/toys.h"
#include "levels/level/ho_unusuallock3/unusual_lock.h"
#include "levels/level/mg_bell2/bell.h"
#include "levels/level/mg_defrost2/defrost.h"
#include "levels/level/mg_hotwater1/hot_water.h"
#include "levels/level/mg_intercomlock3/intercom_lock.h"
#include "levels/level/mg_lighting1/lighting.h"
#include "levels/level/mg_makesandwich3/make_sandwich.h"
#include "levels/level/mg_parrot3/parrot.h"
#include "levels/level/mg_repaircar1/repair_car.h"
#include "levels/level/mg_snowplowmg2/snowplow_mg.h"
#include "levels/level/rm_autopartsstore1/auto_parts_store.h"
#include "levels/level/rm_busstop1/bus_stop.h"
#include "levels/level/rm_entrypoint/entry_point.h"
#include "levels/level/rm_jacobshouse3/jacobs_house.h"
#include "levels/level/rm_kiosk2/kiosk.h"
#include "levels/level/rm_kitchen3/kitchen.h"
#include "levels/level/rm_mainstreet1/main_street.h"
#include "levels/level/rm_mayusapartment3/mayus_apartment.h"
#include "levels/level/rm_outsideentrance3/outside_entrance.h"
#include "levels/level/rm_reception3/reception.h"
#include "levels/level/rm_samsbedroom3/sams_bedroom.h"
#include "levels/level/rm_sewingstreet2/sewing_street.h"
#include "levels/level/rm_snowyalley2/snowy_alley.h"
#include "levels/level/rm_tailorshop2/tailor_shop.h"
#include "levels/level/rm_townpark2/town_park.h"
#include "levels/level/rm_townsquare2/town_square.h"
#include "levels/level/rm_toystoreyard1/toy_store_yard.h"
#include "levels/level/rm_warehousedeadend1/warehouse_dead_end.h"

namespace sb {
namespace {

// The level that all the calls below register under. It is the same word as the folder that holds
// the places in the include paths above.
constexpr char kLevel[] = "level";

}  // namespace

// No place name is passed, only the class and the level. AutoPartsStore, for example, carries its
// own name in kName, "rm_autopartsstore1", next to its kFacts.
void RegisterStoryPlaces(ModuleRegistry& registry) {
  // One line for each place, in any order.
  registry.AddPlace<EntryPoint>(kLevel);
  registry.AddPlace<BusStop>(kLevel);
  registry.AddPlace<ToyStoreYard>(kLevel);
  registry.AddPlace<WarehouseDeadEnd>(kLevel);
  // Searches and mini-games go through the same call as rooms; nothing here tells the kinds apart.
  registry.AddPlace<NicksStuff>(kLevel);
  registry.AddPlace<Route>(kLevel);
  registry.AddPlace<Toys>(kLevel);
  registry.AddPlace<HotWater>(kLevel);
  registry.AddPlace<Lighting>(kLevel);
  registry.AddPlace<RepairCar>(kLevel);
  registry.AddPlace<Defrost>(kLevel);
  registry.AddPlace<Bell>(kLevel);
  registry.AddPlace<SnowplowMg>(kLevel);
  registry.AddPlace<IntercomLock>(kLevel);
  registry.AddPlace<Parrot>(kLevel);
  registry.AddPlace<MakeSandwich>(kLevel);
  registry.AddPlace<OutsideEntrance>(kLevel);
  registry.AddPlace<MayusApartment>(kLevel);
  registry.AddPlace<MainStreet>(kLevel);
  registry.AddPlace<AutoPartsStore>(kLevel);
  registry.AddPlace<Fabrics>(kLevel);
  registry.AddPlace<ForgottenStuff>(kLevel);
  registry.AddPlace<SecretDoor>(kLevel);
  registry.AddPlace<TownSquare>(kLevel);
  registry.AddPlace<SnowyAlley>(kLevel);
  registry.AddPlace<TownPark>(kLevel);
  registry.AddPlace<TailorShop>(kLevel);
  registry.AddPlace<SewingStreet>(kLevel);
  registry.AddPlace<InDarkness>(kLevel);
  registry.AddPlace<Kiosk>(kLevel);
  registry.AddPlace<Kitchen>(kLevel);
  registry.AddPlace<UnusualLock>(kLevel);
  registry.AddPlace<JacobsHouse>(kLevel);
  registry.AddPlace<SamsBedroom>(kLevel);
  registry.AddPlace<Reception>(kLevel);
  // A new place needs its include above and its line here. A class with the include but no line
  // still compiles, yet this function does not register it.
  registry.AddPlace<StartFax>(kLevel);
}

}  // namespace sb
