#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/devtools/content/content_check.h"

// The check that the walkthrough is one order of play, from what the places declared. Its faults read like
// the content check's: "walkthrough: use_key: comes before get_key, which gives inv_key".
namespace sb::content {

// What the play order needs to know of a step.
struct StepNeeds {
  Names gives;  // Inventory items.
  Names uses;   // The same.
  // For each thing that it waits on, such as its sprite and its zone's gate, the ways in which it is made
  // reachable, one of which is enough. A way is the steps that must all be done: the row that opens it, and
  // those that the row waits for.
  std::vector<std::vector<Names>> opened_by;
};
using PlayFacts = std::map<std::string, StepNeeds>;

// The walkthrough is one order of play: every step that gives an item comes before each use of it, and
// every step comes after one way of opening each thing it waits on. Steps that are not listed are left to
// `CheckListed`.
Findings CheckPlayOrder(const Names& walkthrough, const PlayFacts& facts);

// The facts, from what the places declared: a step is opened by a row that makes its sprite, its drop or
// click place or its zone's gate visible or pressable, unless that is so from the start, and a step in a
// close-up by what gives the item.
PlayFacts PlayFactsOf(const std::vector<PlaceContent>& places);

}  // namespace sb::content
