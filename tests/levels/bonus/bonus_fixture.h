#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/core/names.h"
#include "levels/levelext/places.h"
#include "levels/levelext/walkthrough.h"
#include "tests/levels/menu/menu_fixture.h"

namespace sb {

// The whole game, with a player who has won the main story and goes on to the bonus chapter from the main
// menu. The chapter's places are built one by one; until its start room is, the chapter starts without one.
class BonusFixture : public MenuFixture {
 protected:
  // From the start of the process to the bonus chapter, through the play choice.
  void BeginBonus() {
    StartAs(kPlayer);
    profile_state().Of(ProgressType::kStd).common.gamewin = true;
    ContinueBonus();
  }
  // From a fresh start of the process.
  void ContinueBonus() {
    StartAgain();
    if (Shows("complete_std")) Click("dialog_common_button_center");
    Click("menu_but_play");
    Click("dialog_playchoice_ext_button_play");
    play().Settle();
  }
  // Saves a game in which every step of the walkthrough before `step` is done and the tutorials answered.
  void SaveDoneBefore(const std::string& step) {
    std::vector<std::string> done = BonusWalkthrough();
    done.erase(std::ranges::find(done, step), done.end());
    for (const std::string& key : level().game.tutorial_progress) done.push_back(key);
    for (const std::string& name : done) profile_state().Of(ProgressType::kExt).steps[name] = {.done = true};
    common().SaveProfiles();
  }
  bool HasStartRoom() const { return registry.Find(PlaceModulePath("levelext", kBonusStartRoom)) != nullptr; }
  bool Done(const std::string& step) const { return profile_state().Of(ProgressType::kExt).IsDone(step); }

  // Whether a missing object is one of a location that is not built yet, which a search, a mini-game or a
  // step may name as its owner's: its second part is the location's short name ("gmg_<place>_<game>").
  bool BelongsToUnbuiltPlace(const std::string& problem) const {
    static constexpr std::string_view kMissing = "missing object: ";
    if (!problem.starts_with(kMissing)) return false;
    const std::string object = problem.substr(kMissing.size());
    for (const std::string& place : BonusPlaceNames()) {
      if (!place.starts_with("rm_") || registry.Find(PlaceModulePath("levelext", place))) continue;
      if (object == place || object.find("_" + place.substr(3) + "_") != std::string::npos ||
          object.ends_with("_" + place.substr(3)))
        return true;
    }
    return false;
  }

  void TearDown() override {
    std::vector<std::string> problems = TakeProblems();
    std::erase_if(problems, [this](const std::string& problem) { return BelongsToUnbuiltPlace(problem); });
    EXPECT_THAT(problems, testing::IsEmpty());
    MenuFixture::TearDown();
  }
};

}  // namespace sb
