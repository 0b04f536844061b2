#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>

namespace sb {

// A chapter's own way to deal with a step. True when it did something, and the bot must wait.
using BotHandler = std::function<bool()>;

// At most one handler for each walkthrough step.
class BotHandlers {
 public:
  void Add(const std::string& step, BotHandler handler) { handlers_[step] = std::move(handler); }
  bool Has(const std::string& step) const { return handlers_.contains(step); }
  // Runs a copy, since a handler may replace itself. False when the step has none.
  bool Execute(const std::string& step) const { return Has(step) && BotHandler(handlers_.at(step))(); }

 private:
  std::map<std::string, BotHandler> handlers_;
};

// What the bot keeps from one run to the next, for as long as the level lasts.
struct BotMemory {
  BotHandlers stack_handlers;   // For a step that is about to be given up.
  BotHandlers force_handlers;   // Before anything is tried for the next step.
  BotHandlers action_handlers;  // At the step's place.
  BotHandlers lock_handlers;    // When the game stays locked after the step.
  BotHandlers solvers;          // In place of the action handlers, for a run that plays as a player.
  std::map<std::string, std::string> subzz;  // By step: the zone inside its hint row's zone where it lies.
  std::set<std::string> logged_clickers;

  bool bonus_enabled = false;
  std::string previous_step;  // The one that the last main decision worked on.
  std::string stalled_room;   // Where the bot stood at the last try, with the room's "opn_" step not done.
  std::string zone_skipped_for;
  int screenshots = 0;
};

}  // namespace sb
