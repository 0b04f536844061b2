#pragma once

#include <map>
#include <string>

#include "game/context.h"

namespace sb {

// What the player does to perform a step.
enum class HintType { kNone, kGet, kUse, kClick, kWin };

// Where a step takes place and what the player acts on. Fields that do not apply are empty.
struct HintEntry {
  HintType type = HintType::kNone;
  std::string get_obj;    // The object to take.
  std::string inv_obj;    // The item to drop.
  std::string use_place;  // The drop or click zone; for a mini-game's win, its room.
  std::string room;       // The location.
  std::string zz;         // The zone, mini-game, scene or compound item within it.
  std::string zz_gate;    // The gate or inventory item that opens `zz`.
  Callback customhint;    // Replaces the standard pointer while the step's place is on screen.
};

// One row for each step of the level, written by the places in their `Init`. Besides guiding the hint it
// routes dropped items, and says when an item is used up and when a zone is complete.
class HintTable : public Service {
 public:
  using Service::Service;

  // By step name, and "puzzle<N>" and "miniature<N>" for collectibles.
  std::map<std::string, HintEntry> hint;

  // Null when the step has no row.
  const HintEntry* FindHint(const std::string& step) const;
};

}  // namespace sb
