#pragma once

#include "game/context.h"

namespace sb {

// Tells the player, once for the whole run, that saving does not work. Saves are made in the middle of other
// things, the end of a level included, so the notice waits for a quiet moment, in the next level if need be.
class SaveFailureNotice : public Service {
 public:
  using Service::Service;

  void Init();

 private:
  void TryLater();
  bool IsQuietMoment() const;

  Subscription failures_;
};

}  // namespace sb
