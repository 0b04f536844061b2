#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/platform/phone_bridge.h"
#include "game/core/saved_fields.h"
#include "game/hubs.h"
#include "levels/levelext/rm_tailorshouseext/fireflies_rules.h"
#include "levels/levelext/walkthrough.h"
#include "tests/support/chapter_fixture.h"
#include "tests/support/purse.h"

namespace sb {
namespace tailors_house {

constexpr char kRoom[] = "rm_tailorshouseext";
constexpr char kDummyGate[] = "gzz_tailorshouseext_mannequinext";
constexpr char kMachineGate[] = "gzz_tailorshouseext_sewingmachineext";
constexpr char kBedGate[] = "gzz_tailorshouseext_bedext";
constexpr char kOverlay[] = "obj_sewingmachineext_win_sewingmachineext_zoom";
constexpr char kDark[] = "spr_sewingmachineext_win_sewingmachineext_zoom_dark";
constexpr char kFireflies[] = "win_sewingmachineext";
constexpr char kLetter[] = "spr_bedext_notebig1";

using Board = FirefliesRules::Board;

inline std::string PickArea(int firefly) {
  return "spr_sewingmachineext_bug" + std::to_string(firefly) + "_ass";
}
inline std::string Lamp(int lamp) { return "obj_sewingmachineext_win_check_" + std::to_string(lamp); }

// The tailor's house, taken up from saved games of the bonus chapter. The items that other houses and the
// park hand over are given by the test.
class TailorsHouseFixture : public BonusTest {
 protected:
  // A saved game in the house with every step before `step` done, and the tutorials answered.
  void ResumeAt(const std::string& step) {
    SaveAt(step, kRoom);
    Restart();
    for (const std::string& tutorial : level().game.tutorial_progress) {
      if (!Done(tutorial)) profile_state().Of(ProgressType::kExt).steps[tutorial] = {.done = true};
    }
    ASSERT_EQ(play().Room(), kRoom);
  }
  void DropFirefly(int firefly, const std::string& where) {
    play().Drag(PickArea(firefly), where);
    play().Settle();
  }
  Board Saved() const {
    const SavedValue& state = profile_state().Of(ProgressType::kExt).steps.at(kFireflies).state;
    Board board{9};
    FromSaved(state, board);
    return board;
  }
  std::string Zone() const { return common().current_zz; }

  // Quits and comes back, and expects the house as it was: closes an open zone first, as a player leaves.
  void ExpectARestartToChangeNothing() {
    ExpectARestartToKeep({kRoom, "zz_mannequinext", "zz_sewingmachineext", "zz_bedext"});
  }
};

}  // namespace tailors_house
}  // namespace sb
