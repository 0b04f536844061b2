#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/saved_fields.h"
#include "game/interface/part_names.h"
#include "game/port/panels/port_tutorial.h"
#include "game/script/puzzle_rules.h"
#include "levels/level/rm_mainstreet1/wheel_lock.h"
#include "levels/level/rm_outsideentrance3/rubbing_rules.h"
#include "levels/level/rm_tailorshop2/press_order.h"
#include "levels/level/rm_townpark2/kiosk_door_lock.h"
#include "levels/level/rm_townsquare2/park_gate_keys.h"
#include "levels/level/rm_toystoreyard1/chalk_board.h"
#include "levels/level/rm_toystoreyard1/painting.h"
#include "levels/levelext/rm_outsidehouseext/glass_cutter.h"
#include "levels/levelext/rm_outsideparkext/keypad_rules.h"
#include "platform/phone/simulated_phone.h"
#include "tests/support/chapter_fixture.h"

namespace sb {
namespace {

template <class Rules>
SavedValue Solved() {
  return ToSaved(SolvedBoard<Rules>());
}

// A puzzle played on a zone's picture, in either chapter: the step that ends it, the room and the zone
// that hold it, the board at its answer, and whether its end asks for energy.
struct PuzzleEnd {
  const char* step;
  const Chapter& (*chapter)();
  const char* room;
  const char* zone;
  SavedValue (*solved)();
  bool asks_energy = false;
};

void PrintTo(const PuzzleEnd& end, std::ostream* out) { *out << end.step; }

const PuzzleEnd kPuzzleEnds[] = {
    {"clk_lockeddoor1int", StoryChapter, "mainstreet1", "lockeddoor1", Solved<WheelRules>, true},
    {"clk_childrenstown1int", StoryChapter, "toystoreyard1", "childrenstown1", Solved<ChalkRules>, true},
    {"clk_showcase1int", StoryChapter, "toystoreyard1", "showcase1", Solved<PaintingRules>},
    {"clk_kioskdoor2int", StoryChapter, "townpark2", "kioskdoor2", Solved<KioskLockRules>},
    {"clk_sewingmachine2int", StoryChapter, "tailorshop2", "sewingmachine2", Solved<PressOrderRules>},
    {"clk_greencabinet2int", StoryChapter, "tailorshop2", "greencabinet2", Solved<PressOrderRules>},
    {"clk_flowerbed3int", StoryChapter, "outsideentrance3", "flowerbed3", Solved<RubbingRules>},
    {"clk_brickwallintext", BonusChapter, "outsideparkext", "brickwallext", Solved<KeypadRules>},
    {"clk_tailorswindowintext", BonusChapter, "outsidehouseext", "tailorswindowext", Solved<CutterRules>},
};

// Either chapter on the simulated phone, its energy spent and refilled only by the test.
class PuzzleEndOnPhoneTest : public BonusTest {
 protected:
  PuzzleEndOnPhoneTest() {
    options.config.Set("platform", "android");
    options.config.Set("free_to_play", "true");
    options.config.Set("phone.consent", "true");
    options.config.Set("phone.energy_start", "0");
    options.config.Set("phone.energy_seconds", "1000000");
  }

  SimulatedPhone& phone() const { return *play().GetPlatform().Phone(); }

  void TakeUp(const PuzzleEnd& end, const SavedValue& board) {
    PlayChapter(end.chapter());
    edit_profile = [&end, board](ProfileState& profile) {
      profile.Of(end.chapter().progress).steps[end.step].state = board;
    };
    StartAt(end.step, std::string("rm_") + end.room);
  }
  static std::string Gate(const PuzzleEnd& end) { return std::string("gzz_") + end.room + "_" + end.zone; }
};

// The sewing machine's keys, pressed in the sampler's order with no energy left, open its drawer: the end
// of the order asks for none, and the keys stay down for good once pressed.
TEST_F(PuzzleEndOnPhoneTest, TheSewingMachineOpensWithNoEnergyLeft) {
  const PuzzleEnd& machine =
      *std::ranges::find(kPuzzleEnds, std::string_view("clk_sewingmachine2int"),
                         [](const PuzzleEnd& end) { return std::string_view(end.step); });
  TakeUp(machine, ToSaved(PressOrderRules::Default()));
  ASSERT_EQ(phone().Energy(), 0);
  Click(Gate(machine));
  for (const int key : PressOrderRules::kAnswer)
    Click("spr_sewingmachine2_add_" + std::to_string(key) + "_part");
  WaitForStep(machine.step);
  play().Settle();
  EXPECT_TRUE(CanClick("spr_sewingmachine2_fluffytail"));
}

// The park gate has no solved board: the gate opens on the try of the fifth key itself. A board waiting at
// the fifth key, as a quit during that try leaves it, still has the try to make, and with no energy left the
// try opens the gate, since the end of the keys asks for none.
TEST_F(PuzzleEndOnPhoneTest, TheParkGateOpensAtTheFifthKeyWithNoEnergyLeft) {
  const PuzzleEnd gate{"clk_parkgate2int", StoryChapter, "townsquare2", "parkgate2", nullptr};
  TakeUp(gate, ToSaved(ParkGateKeyRules::Board{ParkGateKeyRules::kKeys}));
  ASSERT_EQ(phone().Energy(), 0);
  Click(Gate(gate));
  Click("obj_parkgate2_player_input");
  WaitForStep(gate.step);
  EXPECT_TRUE(Done(gate.step));
}

// A zone whose action was refused for want of energy closes by its own button once the tutorial is
// closed: the energy and coin bars that stay on the screen leave the frame's button to the player, who on
// some phones has no back key.
TEST_F(PuzzleEndOnPhoneTest, AZoneClosesByItsButtonAfterARefusal) {
  const PuzzleEnd& lock = kPuzzleEnds[0];
  TakeUp(lock, lock.solved());
  Click(Gate(lock));
  play().Settle();
  ASSERT_FALSE(Done(lock.step));
  WaitFor(PortTutorial::kClose);
  Click(PortTutorial::kClose);
  ASSERT_TRUE(common().IsInSubRoom());
  Click(kZoneCloseArea);
  EXPECT_FALSE(common().IsInSubRoom());
}

class SolvedBoardTest : public PuzzleEndOnPhoneTest, public testing::WithParamInterface<PuzzleEnd> {};

// A board left at its answer with the end not done, as a quit while the end plays leaves it, is ended as
// the zone next opens. An end that asks for energy is refused on the empty phone and leaves the board as it
// is; the next opening with energy ends it.
TEST_P(SolvedBoardTest, EndsAsItsZoneNextOpens) {
  const PuzzleEnd& end = GetParam();
  TakeUp(end, end.solved());
  Click(Gate(end));
  if (end.asks_energy) {
    play().Settle();
    EXPECT_FALSE(Done(end.step));
    WaitFor(PortTutorial::kClose);
    Click(PortTutorial::kClose);
    // The phone's back key closes the zone as its close button would.
    phone().PressBackKey();
    play().Settle();
    ASSERT_FALSE(common().IsInSubRoom());
    phone().SetEnergy(phone().MaxEnergy());
    Click(Gate(end));
  }
  WaitForStep(end.step);
}

INSTANTIATE_TEST_SUITE_P(PuzzleEnds, SolvedBoardTest, testing::ValuesIn(kPuzzleEnds),
                         [](const auto& info) { return std::string(info.param.step); });

}  // namespace
}  // namespace sb
