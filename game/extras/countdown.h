#pragma once

#include <optional>
#include <string>

#include "game/context.h"

namespace sb {

// The clock of one achievement. It stands still while the game is paused, and a count that runs out after
// the player has left its place just lapses: the next entry starts it afresh.
class Countdown : public Service {
 public:
  Countdown(const Context& context, std::string achievement)
      : Service(context), achievement_(std::move(achievement)) {}

  // `place` is a "ho_" or "mg_" name. Whatever count was running, there or elsewhere, is dropped.
  void Start(const std::string& place, float seconds, Callback on_end);
  // Answers whether it was still running.
  bool Stop();
  bool IsRunning() const { return !timer_.empty(); }
  std::optional<float> Remaining() const;

 private:
  std::string achievement_;
  std::string timer_;
};

}  // namespace sb
