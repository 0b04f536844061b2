/*
 * Builds one start action and runs it through the menu's hook, or directly when no such module is
 * found.
 */
#include "game/interface/windows/game_start.h"

#include "engine/platform/phone_bridge.h"
#include "game/core/optional_modules.h"
#include "game/hubs.h"

namespace sb {

void StartCurrentChapter(const Context& level) {
  // Holds its own copy of the context, so that it can run after this function has returned.
  const Callback start = [level] {
    ProgressCommon& walkthrough = level.profile_state.Current().common;
    walkthrough.gamestart = true;
    level.common.is_inmenunow = false;
    if (level.engine.config.IsPhone()) level.engine.platform.bridge.SendAnalytics("PlayDown", {});
    level.common.LevelSwitch(walkthrough.chapter);
  };
  if (auto* menu = level.modules.Find<GameStarter>()) {
    menu->DynamicStart(start);
  } else {
    start();
  }
}

}  // namespace sb
