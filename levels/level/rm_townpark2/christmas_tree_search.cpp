/*
 * Sets up the search with its four prerequisite steps, task panel and reward, and aims its hint at
 * the first key not yet found.
 */
#include "levels/level/rm_townpark2/christmas_tree_search.h"

#include "game/core/messages.h"
#include "game/interface/panels/hint_targets.h"

namespace sb {

ChristmasTreeSearch::ChristmasTreeSearch(const steps::Section& zone)
    : MiniScene(zone, {.prerequisites = {"use_ballerina", "use_goldenstar", "get_fakesnow", "get_cleaner"},
                       .panel = MiniSceneTraits::Panel::kTasks,
                       .reward = "amuletskate",
                       .tutorial = "newho3"}) {}

void ChristmasTreeSearch::ShowHint() {
  Command_Effect_ShowHoHint command;
  for (const std::string& key : Keys()) {
    if (IsFound(key)) continue;
    command.hint.push_back(HintTargetFor(scene, Sprite(key)));
    // One target is enough; with every key found, the command goes out with an empty list.
    break;
  }
  engine.bus.Send(command);
}

}  // namespace sb
