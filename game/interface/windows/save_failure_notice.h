#pragma once

#include "game/context.h"

namespace sb {

// Tells the player, once for the whole run, that saving does not work, and why where the game knows: the
// record has grown past what a record may take, or the data folder was replaced under the game. Saves are
// made in the middle of other things, the end of a level included, so the notice waits for a quiet moment, in
// the next level if need be.
class SaveFailureNotice : public Service {
 public:
  using Service::Service;

  void Init();

 private:
  void TryLater();
  bool IsQuietMoment() const;
  // The message box's row for the failure.
  std::string NoticeRow() const;

  Subscription failures_;
};

}  // namespace sb
