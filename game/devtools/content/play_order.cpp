#include "game/devtools/content/play_order.h"

#include <algorithm>
#include <optional>
#include <set>

#include "game/core/names.h"
#include "game/devtools/content/findings.h"

namespace sb::content {
namespace {

// Where the first of the ways is ready, which is at the last of its steps; none if no way is listed whole.
std::optional<std::size_t> FirstReady(const std::vector<Names>& ways,
                                      const std::map<std::string, std::size_t>& position) {
  std::optional<std::size_t> first;
  for (const Names& way : ways) {
    std::optional<std::size_t> ready = 0;
    for (const std::string& step : way) {
      const auto listed = position.find(step);
      ready =
          listed == position.end() || !ready ? std::nullopt : std::optional(std::max(*ready, listed->second));
    }
    if (ready) first = std::min(first.value_or(*ready), *ready);
  }
  return first;
}

}  // namespace

Findings CheckPlayOrder(const Names& walkthrough, const PlayFacts& facts) {
  std::map<std::string, std::size_t> position;
  for (std::size_t index = 0; index < walkthrough.size(); ++index)
    position.emplace(walkthrough[index], index);
  std::map<std::string, Names> givers;
  for (const auto& [step, needs] : facts) {
    for (const std::string& item : needs.gives) {
      if (position.contains(step)) givers[item].push_back(step);
    }
  }

  Findings findings;
  for (const std::string& step : walkthrough) {
    const auto found = facts.find(step);
    if (found == facts.end()) continue;
    const std::size_t at = position.at(step);
    for (const std::string& item : found->second.uses) {
      if (!givers.contains(item)) findings.push_back(Line(kWalkthrough, step, "no step gives " + item));
      for (const std::string& giver : givers[item]) {
        if (position.at(giver) > at)
          findings.push_back(Line(kWalkthrough, step, "comes before " + giver + ", which gives " + item));
      }
    }
    for (const std::vector<Names>& ways : found->second.opened_by) {
      if (const auto opened = FirstReady(ways, position); opened && *opened > at)
        findings.push_back(
            Line(kWalkthrough, step, "comes before " + walkthrough[*opened] + ", which opens it"));
    }
  }
  return findings;
}

PlayFacts PlayFactsOf(const std::vector<PlaceContent>& places) {
  PlayFacts facts;
  std::map<std::string, std::vector<Names>> openers;  // By object, and by item for what opens a close-up.
  for (const PlaceContent& place : places) {
    for (const DeclaredRow& row : place.rows) {
      for (const Reference& name : row.names) {
        Names way = {row.row};
        for (const std::string& step : name.once) AddUnique(way, step);
        if (name.kind == Ref::kOpened) AddUnique(openers[name.name], way);
        if (name.kind == Ref::kItem) {
          AddUnique(facts[row.row].gives, name.name);
          AddUnique(openers[name.name], way);
        }
      }
    }
  }
  std::set<std::string> open_at_start;
  for (const PlaceContent& place : places)
    open_at_start.insert(place.open_at_start.begin(), place.open_at_start.end());
  for (const PlaceContent& place : places) {
    // The first visit of a place waits for a way into it: any passage or scene gate that leads there.
    const std::string gate = place.place.starts_with("rm_") ? "grm_" : "gho_";
    const std::string entrance = "_" + GetObjectName(place.place);
    std::vector<Names> ways_in;
    for (const auto& [object, ways] : openers) {
      if (object.starts_with(gate) && object.ends_with(entrance))
        ways_in.insert(ways_in.end(), ways.begin(), ways.end());
    }
    if (!ways_in.empty()) facts["opn_" + GetObjectName(place.place)].opened_by.push_back(ways_in);

    for (const auto& [step_name, hint] : place.steps) {
      // A plain name, since a lambda may not capture a structured binding in every compiler that reads this.
      const std::string& step = step_name;
      StepNeeds& needs = facts[step];
      if (hint.type == HintType::kUse && !hint.inv_obj.empty()) AddUnique(needs.uses, hint.inv_obj);
      for (const std::string* waits_on : {&hint.get_obj, &hint.use_place, &hint.zz_gate}) {
        const auto found = openers.find(*waits_on);
        if (found == openers.end() || open_at_start.contains(*waits_on)) continue;
        // A step that shows its own place again afterwards does not open it.
        std::vector<Names> ways = found->second;
        std::erase_if(ways, [&step](const Names& way) { return std::ranges::find(way, step) != way.end(); });
        if (!ways.empty()) needs.opened_by.push_back(ways);
      }
    }
  }
  return facts;
}

}  // namespace sb::content
