#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/scene/scene.h"
#include "tests/support/chapter_fixture.h"

namespace sb {

// What a restart must keep of a place: the steps done, the items held, and below each of the given places
// (a room and its zones) what can be pressed and which pictures show.
std::set<std::string> SeenFacts(const Scene& scene, const std::vector<std::string>& done_steps,
                                const std::vector<std::string>& items,
                                const std::vector<std::string>& places);

// "lost [...], gained [...]", or "" when the two agree.
std::string LostAndGained(const std::set<std::string>& before, const std::set<std::string>& after);

// A story location's play test, which quits and comes back after a step and expects the location as it was.
class LocationTest : public StoryTest {
 protected:
  // The room and its zones.
  explicit LocationTest(std::vector<std::string> places) : places_(std::move(places)) {}

  // Closes an open zone first, as a player leaves.
  void ExpectARestartToChangeNothing() { ExpectARestartToKeep(places_); }

 private:
  std::vector<std::string> places_;
};

}  // namespace sb
