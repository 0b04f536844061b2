/*
 * Builds the list of map locations from the places book, in its order, leaving out places without
 * a positive page.
 */
#include "game/interface/map/map_locations.h"

#include "game/core/names.h"

namespace sb {

std::vector<MapRoom> MakeMapRooms(const PlaceFactsBook& places) {
  std::vector<MapRoom> rooms;
  for (const NamedPlaceFacts& place : places) {
    if (place.facts.map.page > 0)
      rooms.push_back({GetObjectName(place.place), place.facts.map.page, place.facts.map.back});
  }
  return rooms;
}

}  // namespace sb
