#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/core/place_facts.h"

namespace sb {

// A story location on the map, and the names of its objects in the map's scene. A location whose page
// has not been drawn has none of them.
struct MapRoom {
  std::string key;  // Its name without "rm_".
  int page = 1;
  std::string back;  // The location from whose gate it is first reached; "" for none.
  bool locked = false;
  bool revealed = false;  // It has been shown as newly reachable.

  std::string Picture() const { return "spr_map_impl_" + key; }
  std::string Highlight() const { return Picture() + "2"; }
  std::string Plate() const { return Picture() + "_block"; }
  std::string Magnifier() const { return Picture() + "_magnifer"; }
  std::string Markers() const { return "obj_map_impl_" + key + "_pointers"; }
  // "action", "place", "lock" or "puzzle".
  std::string Marker(const std::string& kind) const { return Picture() + "_pointer_screen_" + kind; }
};

// An arrow to another page, which works once the location `opn_rm` has been visited.
struct MapArrow {
  int screen = 1;
  std::string opn_rm;
};

struct MapArrows {
  std::optional<MapArrow> left;
  std::optional<MapArrow> right;
};

inline constexpr int kMapPageCount = 5;
inline constexpr char kMapRoot[] = "int_map_impl";
inline constexpr char kMapContent[] = "obj_map_impl_root";
// Where the pages that are not shown wait, out of the map's tree.
inline constexpr char kMapOffstage[] = "int_map_impl_obj_root";
inline constexpr char kMapCloseLight[] = "spr_map_btn_close_light";

// Pages 1 to 3 are the story's chapters and page 4 is the bonus chapter. The registered places come in their
// order.
std::vector<MapRoom> MakeMapRooms(const PlaceFactsBook& places);

}  // namespace sb
