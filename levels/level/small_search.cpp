/*
 * Builds an item-panel search inside a zone and answers its hint. The constructor works out the
 * zone's picture folder and hands it, with the caller's steps and reward, to MiniScene. ShowHint
 * then goes by the found state of each key.
 */
#include "levels/level/small_search.h"

#include <utility>

#include "game/core/messages.h"
#include "game/places/place_module.h"

namespace sb {
namespace {

constexpr char kTutorial[] = "newho5";
constexpr char kSilhouette[] = "_shadow";

// "assets/levels/level/rm_<room>/zz_<zone>/layers/": where the zone's pictures are baked.
std::string LayersOf(const steps::Section& zone) {
  // The cast throws std::bad_cast unless the stage's owner is a PlaceModule, so a search can only
  // be built inside a place.
  const auto& place = dynamic_cast<const PlaceModule&>(zone.GetStage().owner);
  return "assets/levels/level/" + place.Name() + "/zz_" + zone.Word() + "/layers/";
}

}  // namespace

SmallSearch::SmallSearch(const steps::Section& zone, SmallSearchSetup setup)
    : MiniScene(zone, {.prerequisites = std::move(setup.prerequisites),
                       .panel = MiniSceneTraits::Panel::kItems,
                       .pictures = LayersOf(zone),
                       .picture_suffix = kSilhouette,
                       .reward = std::move(setup.reward),
                       .tutorial = kTutorial}) {}

void SmallSearch::ShowHint() {
  Command_Effect_ShowHoHint request;
  for (const std::string& key : Keys()) {
    if (IsFound(key)) continue;
    const std::string sprite = Sprite(key);
    request.hint.push_back({.obj_name = sprite, .pos = scene[sprite].PosIn()});
    // With three keys and the first one found, the request carries the second alone.
    break;
  }
  engine.bus.Send(request);
}

}  // namespace sb
