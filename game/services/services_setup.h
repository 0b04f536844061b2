#pragma once

#include "game/context.h"
#include "game/services/cursor_kind.h"

namespace sb {

// The game-wide configuration, made at the start of every level before any content is loaded.
class ServicesSetup : public Service {
 public:
  using Service::Service;

  // Loads the cursors, defines the debug start keys and styles the options dialog.
  void Init();

  // The developer tools complete a step by marking it done and queueing its subscribers.
  static bool IsSubscribersIncluded() { return true; }
};

}  // namespace sb
