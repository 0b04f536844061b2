/*
 * Keeps the debug jumps by key number and loads the cheat panel, or failing that the test bot.
 */
#include "game/core/debug_aids.h"

#include "game/core/optional_modules.h"
#include "game/hubs.h"

namespace sb {

void DebugAids::SetCheaterKeyF(int key, const std::string& level, const std::string& step,
                               const std::string& start_room) {
  // A second call for the same key replaces its jump.
  debug_jumps_[key] = {level, step, start_room};
  if (auto* bot = modules.Find<TestBot>(); bot && key == kBonusChapterJump) bot->BonusEnabled(true);
}

const DebugJump* DebugAids::FindDebugJump(int key) const {
  const auto found = debug_jumps_.find(key);
  return found == debug_jumps_.end() ? nullptr : &found->second;
}

void DebugAids::CheaterReset() {
  if (!engine.config.IsDebugBuild()) return;
  if (Module* old_panel = modules.Find(CheatPanel::kName)) old_panel->Destroy();
  // The cast gives null both for no module and for one of another type, and either way the bot is
  // tried next.
  if (auto* panel = dynamic_cast<CheatPanel*>(modules.Load(kCheatPanelPath))) {
    panel->Init();
  } else if (auto* bot = dynamic_cast<TestBot*>(modules.Load(kTestBotPath))) {
    bot->BotInit();  // The panel's task, where there is one.
  }
}

}  // namespace sb
