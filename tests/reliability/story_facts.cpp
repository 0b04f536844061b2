#include "tests/reliability/story_facts.h"

#include <set>

namespace sb {
namespace {

using StoryFacts = std::set<std::string>;

// `takes_input` is false below an object whose input is off.
void AddFactsBelow(const Scene& scene, const std::string& parent, bool takes_input, StoryFacts& facts) {
  for (const std::string& name : scene[parent].Children()) {
    const Obj object = scene[name];
    if (name.starts_with('~') || name.starts_with("zz_") || !object.Visible()) continue;
    const bool is_live = takes_input && object.Input();
    if (is_live && object.GetHandler(Event::kPress)) facts.insert("can press " + name);
    if (name.starts_with("spr_") && object.Alpha() > 0) facts.insert("shows " + name);
    AddFactsBelow(scene, name, is_live, facts);
  }
}

// Left out are a room in mid-conversation and the puzzles, which lay themselves out as they are entered:
// the search and mini-game scenes, and a zone whose own puzzle or search is under way. That one is found
// by its step's row, since a search inside a zone may bear a name of its own.
std::set<std::string> PlacesAtRest(const StoryRun& run) {
  const Context& level = run.level();
  std::set<std::string> places;
  std::set<std::string> laid_out_on_entry;
  for (const auto& [step, row] : level.common_impl.hint) {
    if (run.IsDone(step)) continue;
    places.insert({row.room, row.zz});
    if (step.starts_with("win_") && level.cmn.IsEventUnderWay(step)) laid_out_on_entry.insert(row.zz);
  }
  std::erase_if(places, [&](const std::string& place) {
    return place.starts_with("ho_") || place.starts_with("mg_") || laid_out_on_entry.contains(place);
  });
  if (!run.OpenCutScene().empty()) places.erase(run.play().Room());
  return places;
}

// Brings every room up to date first, as entering it would.
StoryFacts FactsOf(const StoryRun& run, const std::set<std::string>& places) {
  const Context& level = run.level();
  for (const std::string& room : level.game.room_names) level.common.CallRoomEventHandlers(room);

  StoryFacts facts;
  for (const std::string& step : run.DoneSteps()) facts.insert("did " + step);
  for (const std::string& item : run.play().Items()) facts.insert("holds " + item);
  for (const std::string& place : places) AddFactsBelow(level.scene, place, /*takes_input=*/true, facts);
  return facts;
}

}  // namespace

std::vector<std::string> ChangesByRestart(StoryRun& run) {
  const std::set<std::string> places = PlacesAtRest(run);
  const StoryFacts before = FactsOf(run, places);
  run.Restart();
  run.play().Settle();
  const StoryFacts after = FactsOf(run, places);
  run.Restart();  // Play goes on with the other rooms not yet up to date, as a player's does.

  std::vector<std::string> changes;
  for (const std::string& fact : before) {
    if (!after.contains(fact)) changes.push_back("lost: " + fact);
  }
  for (const std::string& fact : after) {
    if (!before.contains(fact)) changes.push_back("gained: " + fact);
  }
  return changes;
}

}  // namespace sb
