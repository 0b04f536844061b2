#pragma once

#include <optional>
#include <string>
#include <vector>

namespace sb {

// What the rest of the game knows about a place, stated once with the place: a location, a scene or a
// mini-game writes `static inline const PlaceFacts kFacts` beside its `kName`, and registering the place
// hands them on. The map, the exit lights, the collectibles, the video sizing and the debug keys read them.
struct PlaceFacts {
  // Its location on the map. Page 0 keeps it off the map; `back` is the location, without "rm_", from whose
  // gate it is first reached.
  struct MapEntry {
    int page = 0;
    std::string back;
  };
  // A passage gate, "grm_<place>_<destination>", whose highlight pulses from the start when it is lit, and
  // otherwise only once a step opens the way.
  struct ExitLight {
    std::string destination;
    bool lit = true;
  };
  // The collectibles hidden here, by number: the puzzle piece in one of its zones, and the miniature that
  // shares its number with a card.
  struct Collectibles {
    int piece = 0;
    std::string piece_zone;  // "zz_<zone>"
    int miniature = 0;
  };
  // A story video that a phone enlarges while the place is on screen.
  struct ResizedVideo {
    std::string video;
    float scale = 1;  // What it has until it is enlarged.
  };
  // The function key of a debug build that starts a chapter level at its first step left undone here.
  struct DebugJump {
    int key = 0;
    int ready_level = 0;  // How finished the game must be for the key to work.
    std::string level;
    std::string step;
  };

  // A step after which the place looks otherwise, and the suffix of its small picture that shows it so:
  // "miniback<suffix>" for a saved game and the play choice, and the map's view "<picture>_view<suffix>".
  // The place stores the suffix from the logic of those steps, which runs again as a saved game is rebuilt.
  struct LookChange {
    std::string step;
    std::string suffix;
  };

  MapEntry map;
  // The step that its opening remark sends the player to ("dlg_busstop1_driver1"). A player who continues
  // here hears the remark again while that step is undone.
  std::string opening_remark_asks_for;
  std::vector<ExitLight> exits;
  Collectibles collectibles;
  std::vector<ResizedVideo> videos;
  std::optional<DebugJump> debug_jump;
  std::vector<LookChange> looks;  // In play order: the last one done holds.
};

// The registered places' facts, in the order of registration.
struct NamedPlaceFacts {
  std::string place;  // "rm_busstop1"
  PlaceFacts facts;
};
using PlaceFactsBook = std::vector<NamedPlaceFacts>;

}  // namespace sb
