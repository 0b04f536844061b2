#include "levels/level/places.h"

#include "game/core/module_registry.h"
#include "game/core/names.h"

namespace sb {
namespace {

template <class Place>
void Add(ModuleRegistry& registry) {
  registry.Add<Place>(PlaceModulePath("level", Place::kName));
}

}  // namespace

void RegisterStoryPlaces([[maybe_unused]] ModuleRegistry& registry) {
  // One line for each place, in any order.
}

}  // namespace sb
