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
  void ShowSceneHint();
  void ShowExpeditionHint();
  void ShowWalkthroughHint();

  bool hint_guard_ = false;
};

}  // namespace sb
