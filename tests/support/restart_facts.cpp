/*
 * Turns what a player can tell about a place into a set of short sentences, so that two moments
 * compare by plain set difference and a failure reads as words. Steps and items come from the
 * caller, while presses and pictures come from a walk down the scene tree.
 */
#include "tests/support/restart_facts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "game/hubs.h"

namespace sb {
namespace {

// `takes_input` is false below an object whose input is off.
void AddFactsBelow(const Scene& scene, const std::string& parent, bool takes_input,
                   std::set<std::string>& facts) {
  for (const std::string& name : scene[parent].Children()) {
    const Obj object = scene[name];
    // A hidden object cuts off its whole branch, whatever its children's own state.
    if (name.starts_with('~') || !object.Visible()) continue;
    const bool is_live = takes_input && object.Input();
    if (is_live && object.GetHandler(Event::kPress)) facts.insert("can press " + name);
    // Pictures count even where input is off, since only a press needs it.
    if (name.starts_with("spr_") && object.Alpha() > 0) facts.insert("shows " + name);
    AddFactsBelow(scene, name, is_live, facts);
  }
}

}  // namespace

std::set<std::string> SeenFacts(const Scene& scene, const std::vector<std::string>& done_steps,
                                const std::vector<std::string>& items,
                                const std::vector<std::string>& places) {
  std::set<std::string> facts;
  for (const std::string& step : done_steps) facts.insert("did " + step);
  for (const std::string& item : items) facts.insert("holds " + item);
  // The walk starts at the children, so the place's own visibility and input are not looked at.
  for (const std::string& place : places) AddFactsBelow(scene, place, /*takes_input=*/true, facts);
  return facts;
}

std::string LostAndGained(const std::set<std::string>& before, const std::set<std::string>& after) {
  std::vector<std::string> lost;
  std::vector<std::string> gained;
  std::ranges::set_difference(before, after, std::back_inserter(lost));
  std::ranges::set_difference(after, before, std::back_inserter(gained));
  if (lost.empty() && gained.empty()) return "";
  return "lost " + testing::PrintToString(lost) + ", gained " + testing::PrintToString(gained);
}

}  // namespace sb
