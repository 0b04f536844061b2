#include "game/interface/map/map_locations.h"

#include <algorithm>

#include "game/core/names.h"

namespace sb {
namespace {

// The locations that no registered place states yet.
std::vector<MapRoom> UnbuiltRooms() {
  return {
      {"townsquare2", 2, ""},
      {"snowyalley2", 2, "townsquare2"},
      {"sewingstreet2", 2, "snowyalley2"},
      {"tailorshop2", 2, "sewingstreet2"},
      {"townpark2", 2, "townsquare2"},
      {"kiosk2", 2, "townpark2"},
      {"outsideentrance3", 3, ""},
      {"mayusapartment3", 3, "outsideentrance3"},
      {"samsbedroom3", 3, "mayusapartment3"},
      {"reception3", 3, ""},
      {"entrypointext", 4, ""},
      {"mayorsofficeext", 4, "entrypointext"},
      {"outsideparkext", 4, "mayorsofficeext"},
      {"catstownparkext", 4, "outsideparkext"},
      {"outsidehouseext", 4, "outsideparkext"},
      {"juscelinashouseext", 4, "outsidehouseext"},
      {"tailorshouseext", 4, "outsidehouseext"},
      {"caveext", 4, "catstownparkext"},
  };
}

}  // namespace

std::vector<MapRoom> MakeMapRooms(const PlaceFactsBook& places) {
  std::vector<MapRoom> rooms;
  for (const NamedPlaceFacts& place : places) {
    if (place.facts.map.page > 0)
      rooms.push_back({GetObjectName(place.place), place.facts.map.page, place.facts.map.back});
  }
  for (MapRoom& unbuilt : UnbuiltRooms()) {
    const auto same = [&unbuilt](const MapRoom& room) { return room.key == unbuilt.key; };
    if (std::ranges::none_of(rooms, same)) rooms.push_back(std::move(unbuilt));
  }
  return rooms;
}

}  // namespace sb
