#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/context.h"
#include "game/core/declared_rows.h"
#include "game/hints/hint_table.h"

// The check that a place's content agrees with itself, before anyone plays it. Each fault is one line,
// "place: row: what is missing", where the row is a step, a reaction or a scene object:
//   "rm_hall: get_key: no object spr_hall_key"
//   "walkthrough: get_key: not in the walkthrough"
namespace sb::content {

using Names = std::vector<std::string>;
using Findings = std::vector<std::string>;

// What one place declared when it was loaded alone.
struct PlaceContent {
  std::string place;
  std::vector<DeclaredRow> rows;
  std::map<std::string, HintEntry> steps;  // What it registered, by name; its first visit too.
  // What its rows open that can already be seen and pressed when it is loaded: it waits for nobody, even
  // where a row puts it back after shutting it for a while.
  std::set<std::string> open_at_start;
  // What its rows show or fade in that is drawn already when it is loaded, as "place: row: shows <object>,
  // drawn from the start": the player meets it before the step that brings it.
  Findings drawn_before_shown;
  Findings findings;
};

// Reads the place from a level that has just run its `Init` and nothing else. The problems of that load
// are findings too: the rows report what their scene lacks as they register. So is a press that misses
// what is drawn: a take that its middle or most of its box does not take, or a zone's take drawn in the room
// beside the zone's gate, and a way out of a room that shows no cursor. `module_path` is where its scene data
// lives.
PlaceContent ReadPlace(const Context& level, const std::string& place, const std::string& module_path,
                       const Names& load_problems);

// Every step of `played`, a part of the walkthrough, is registered by one of the places, every step that
// they register or name is in the walkthrough, and no step is listed twice.
Findings CheckListed(const std::vector<PlaceContent>& places, const Names& walkthrough, const Names& played);

// Every step that another step runs is caught up when the player comes back after a quit between the two.
Findings CheckChainedCatchUps(const std::vector<PlaceContent>& places);

}  // namespace sb::content
