#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/context.h"
#include "game/interface/map/map_locations.h"

namespace sb {

// What the map shows: the page, the look of each location on it, and the markers for the player, for
// things to do, for locks and for missing collectibles. It reads the game afresh at every update.
class MapChart : public Service {
 public:
  explicit MapChart(const Context& context) : Service(context) {}

  // The name may have its prefix or not. One that is not on the map is ignored.
  void RoomLock(const std::string& room_name, bool lock);
  const MapRoom* FindRoom(const std::string& key) const;
  // The locations that have a picture; with a page, only those on it.
  std::vector<MapRoom> DrawnRooms(std::optional<int> page = {}) const;

  // The page of the place the player is in, or else the first.
  int ChoosePage() const;
  int ShownPage() const { return shown_page_; }
  // What the map lays out for a page besides its frame: the sheet of this kind of chapter, and the page.
  std::vector<std::string> PageParts(int page) const;
  void UpdateMap(int page);
  // Fades in the locations that have become reachable, once each.
  void ShowNewLocations();
  // Counts a step as something to do in a location, unless the map ignores that step.
  void MapAddCount(const std::string& place, const std::string& step);

  // The map's locations, gathered when first asked for, since the places are not known before.
  std::vector<MapRoom>& Rooms() const;

 private:
  bool IsVisited(const std::string& key) const;
  void ShowPage(int page);
  void UpdateLegend();
  void UpdateLook(const MapRoom& location);
  void ShowView(const MapRoom& location);
  void CountTasks(int page);
  void UpdateMarkers(const MapRoom& location);
  void MapPuzzleInit(int page);
  void ShowNewLocation(MapRoom& location);
  std::set<std::string> LocationsWithCollectibles() const;

  mutable std::optional<std::vector<MapRoom>> rooms_;
  int shown_page_ = 0;
  std::set<int> seen_pages_;
  std::map<std::string, int> task_counts_;  // By location key, as of the last update.
  std::optional<Vec2> last_legend_row_home_;
};

}  // namespace sb
