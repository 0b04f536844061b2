#pragma once

#include "game/context.h"

namespace sb {

// The answer to the hint button: decides whether a hint may be given, finds what the player should do
// next, and shows either that or the way there.
class HintSearch : public Service {
 public:
  using Service::Service;

  // `hint_state` says whether the button is charged. A request within 3 s of the last is dropped.
  void ButtonHint_Click(bool hint_state);

 private:
  // Each answers whether it showed anything: a request that finds nothing to show, or is refused its
  // energy, leaves the globe as it was.
  bool ShowSceneHint();
  bool ShowExpeditionHint();
  bool ShowWalkthroughHint();

  bool hint_guard_ = false;
};

}  // namespace sb
