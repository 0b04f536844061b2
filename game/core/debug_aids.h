#pragma once

#include <map>
#include <string>

#include "game/context.h"

namespace sb {

// Where a function key of a debug build takes the game.
struct DebugJump {
  std::string level;
  std::string step;  // The first step left undone; "" to start afresh.
  std::string room;
};

// The jump to the bonus chapter, which the test bot may play only once the build has it.
inline constexpr int kBonusChapterJump = 4;

// The aids of a debug build: the function keys that jump into the story, and the cheat panel, or the test
// bot where there is no panel. The services state the keys; the level loader and the message router follow
// them.
class DebugAids : public Service {
 public:
  using Service::Service;

  void SetCheaterKeyF(int key, const std::string& level, const std::string& step = "",
                      const std::string& start_room = "");
  const DebugJump* FindDebugJump(int key) const;
  // Loads the cheat panel anew, in debug builds.
  void CheaterReset();

 private:
  std::map<int, DebugJump> debug_jumps_;
};

}  // namespace sb
