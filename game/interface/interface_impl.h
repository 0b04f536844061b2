#pragma once

#include "game/context.h"
#include "game/extras/achievement_tracker.h"

namespace sb {

// `interface_impl`: this game's side of the interface. Its widgets' operations are topics of `interface`,
// which leaves the achievement tracker here.
class InterfaceImpl : public Hub<AchievementTracker> {
 public:
  using Hub::Hub;

  void Init() { InitAchievement(); }
};

}  // namespace sb
