#pragma once

#include <optional>
#include <string>

#include "game/devtools/bot/bot_part.h"

namespace sb {

struct BotClickOptions {
  bool direct = false;     // Calls the object's handlers from the first attempt on.
  std::string error_text;  // Logged when plain clicks have failed.
};

// Every click of the bot. Repeated attempts on one object grow stronger: plain clicks, a click on its "gfx"
// twin, a search for a point that reaches it, a call of its handlers, and at last a refusal.
// A run that plays as a player has none of these measures: it clicks where the hit test allows, or not at
// all.
class BotClicks : public BotPart {
 public:
  using BotPart::BotPart;

  // False when nothing was done.
  bool BotTryObjClick(const std::string& object, const BotClickOptions& options = {});
  // Records an attempt, and answers how many on the same object came right before it.
  int BotClickLogger(const std::string& object);
  void ClickAt(Vec2 point) const;

  // A point where a press reaches the object. Without one, `LastMiss` says why.
  std::optional<Vec2> Reach(const std::string& object);
  const std::string& LastMiss() const { return last_miss_; }
  // What the last press reached: a miss may be old by the time the bot stops, and a press that goes on
  // reaching the same thing tells more.
  const std::string& LastPress() const { return last_press_; }

 private:
  void BotTryObjClick_FindClickablePoint(const Obj& object);

  std::string last_attempted_;
  int repeats_ = 0;
  std::string last_miss_;
  mutable std::string last_press_;
};

}  // namespace sb
