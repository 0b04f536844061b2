#pragma once

#include <span>
#include <string>

#include "game/devtools/bot/bot_part.h"
#include "game/hints/hint_table.h"

namespace sb {

// The decisions of a run that does only what a player could: every move is pointer input through the hit
// test. It searches scenes and solves small puzzles by following their hints, and presses the skip button of
// mini-games. It remembers nothing of the game between two moves (only its own last press on a hint), so it
// can take over in any state. What it cannot reach it tries again, and when the story has stood still for too
// long the run fails.
class PlayerLoop : public BotPart {
 public:
  using BotPart::BotPart;

  void Step();

 private:
  void Move(const std::string& step);
  std::string NextStep();
  bool IsSearchEnding() const;
  bool IsOutOfPatience();

  // These answer whether they acted.
  bool EmptyHand(const std::string& step);
  bool ChooseCasualMode(const std::string& step);
  bool PressFirstOf(std::span<const char* const> objects);
  // The free energy in the shop, where the phone's tutorial holds it as the only way on.
  bool TakeShopsGift();

  void Play(const std::string& step, const HintEntry& row);
  void Use(const HintEntry& row);
  void FollowHint(const std::string& step);

  std::string last_pressed_;  // The bot's own last press on a hint, not the game's state.
  long steps_done_ = -1;
  double last_progress_time_ = 0;
};

}  // namespace sb
