#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "game/hubs.h"

namespace sb {

// A stretch of a chapter played by the test bot step by step, with a restart from disk after each step.
struct RestartStretch {
  std::vector<std::string> steps;        // In play order.
  std::vector<std::string> walkthrough;  // The chapter's, which tells what is done.
  std::vector<std::string> places;       // Whose presses must come back as they were.
  // Plays to the step; false fails the check.
  std::function<bool(const std::string&)> play_to;
  // The room that the player goes back to before quitting, or "" to pass over this step.
  std::function<std::string()> home;
  // Starts anew from disk; false passes over this step, as where the game takes up elsewhere.
  std::function<bool()> restart;
};

// A play test of a whole stretch: after each step, once the player has closed what is open and stands in the
// stretch's room, a restart must bring back the same steps, items and places to press. `Base` is a fixture
// of the game with its chapter's `Done`.
template <class Base>
class RestartAlong : public Base {
 protected:
  struct Facts {
    std::vector<std::string> done;
    std::vector<std::string> items;
    std::vector<std::string> pressable;
  };

  Facts Now(const RestartStretch& stretch) const {
    Facts facts;
    for (const std::string& step : stretch.walkthrough)
      if (this->Done(step)) facts.done.push_back(step);
    facts.items = this->play().Items();
    std::ranges::sort(facts.items);
    for (const std::string& place : stretch.places)
      if (this->CanClick(place)) facts.pressable.push_back(place);
    return facts;
  }

  void ExpectEveryRestartToChangeNothing(const RestartStretch& stretch) {
    for (const std::string& step : stretch.steps) {
      SCOPED_TRACE("after " + step);
      ASSERT_TRUE(stretch.play_to(step));
      const std::string home = stretch.home();
      if (home.empty()) continue;
      if (this->common().IsInSubRoom()) this->CloseZone();
      if (this->play().Room() != home) this->GoTo(home);
      if (!this->interface().GetCurrentComplexInv().empty()) this->interface().ComplexInvHide();
      this->play().Settle();
      const Facts before = Now(stretch);
      if (!stretch.restart()) continue;
      this->play().Settle();
      const Facts after = Now(stretch);
      EXPECT_EQ(after.done, before.done);
      EXPECT_EQ(after.items, before.items);
      EXPECT_EQ(after.pressable, before.pressable);
    }
  }
};

}  // namespace sb
