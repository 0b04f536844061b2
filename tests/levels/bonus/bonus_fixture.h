#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "game/core/names.h"
#include "levels/levelext/places.h"
#include "levels/levelext/walkthrough.h"
#include "tests/levels/menu/menu_fixture.h"
#include "tests/support/restart_facts.h"

namespace sb {

// What a saved game taken up at a step of the chapter holds besides the steps before it.
struct BonusSave {
  std::string room;  // Where the player stands; "" keeps the record's.
  std::vector<std::string> left_undone;
  std::vector<std::string> also_done;
  bool keeps_other_steps = false;  // Adds to the steps that the record holds instead of replacing them.
  std::function<void(Progress&)> edit;
};

// The whole game, with a player who has won the main story and goes on to the bonus chapter from the main
// menu.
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
  void SaveBonusAt(const std::string& step, const BonusSave& save = {}) {
    std::vector<std::string> done = BonusWalkthrough();
    done.erase(std::ranges::find(done, step), done.end());
    done.insert(done.end(), save.also_done.begin(), save.also_done.end());
    for (const std::string& key : level().game.tutorial_progress) done.push_back(key);
    Progress& bonus = profile_state().Of(ProgressType::kExt);
    if (!save.keeps_other_steps) bonus.steps.clear();
    for (const std::string& name : done) bonus.steps[name] = {.done = true};
    for (const std::string& name : save.left_undone) bonus.steps.erase(name);
    if (!save.room.empty()) bonus.common.currentroom = save.room;
    if (save.edit) save.edit(bonus);
    common().SaveProfiles();
  }
  // The same, taken up from a fresh start of the process.
  void ResumeBonusAt(const std::string& step, const BonusSave& save = {}) {
    SaveBonusAt(step, save);
    ContinueBonus();
  }
  bool Done(const std::string& step) const { return profile_state().Of(ProgressType::kExt).IsDone(step); }

  // What a restart must keep of the given places of the chapter, a room and its zones.
  std::set<std::string> BonusFacts(const std::vector<std::string>& places) {
    std::vector<std::string> done = BonusWalkthrough();
    std::erase_if(done, [this](const std::string& step) { return !Done(step); });
    return SeenFacts(level().scene, done, play().Items(), places);
  }
  // Closes an open zone first, as a player leaves, comes back as `come_back` does, and expects the places
  // as they were.
  void ExpectARestartToKeep(const std::vector<std::string>& places, const std::function<void()>& come_back) {
    if (common().IsInSubRoom()) CloseZone();
    play().Settle();
    const std::set<std::string> before = BonusFacts(places);
    come_back();
    EXPECT_EQ(LostAndGained(before, BonusFacts(places)), "");
  }
};

}  // namespace sb
