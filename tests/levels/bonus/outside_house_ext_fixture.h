#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/phone_bridge.h"
#include "game/core/saved_fields.h"
#include "game/hubs.h"
#include "levels/levelext/walkthrough.h"
#include "tests/levels/menu/menu_fixture.h"
#include "tests/support/purse.h"

namespace sb {

// The street outside the houses, taken up from a saved game in it, with the tutorials answered.
class OutsideHouseFixture : public MenuFixture {
 protected:
  OutsideHouseFixture() : MenuFixture(BonusChapter()) {}

  static constexpr char kRoom[] = "rm_outsidehouseext";
  static constexpr char kDoorGate[] = "gzz_outsidehouseext_juscelinasdoorext";
  static constexpr char kCellarGate[] = "gzz_outsidehouseext_basemententranceext";
  static constexpr char kGnomesGate[] = "gzz_outsidehouseext_gardengnomesext";
  static constexpr char kWindowGate[] = "gzz_outsidehouseext_tailorswindowext";
  static constexpr char kBasementGate[] = "gho_outsidehouseext_basementext";
  static constexpr char kJuscelinasHouse[] = "grm_outsidehouseext_juscelinashouseext";
  static constexpr char kTailorsHouse[] = "grm_outsidehouseext_tailorshouseext";
  static constexpr char kWayBack[] = "grm_outsidehouseext_outsideparkext";
  static constexpr char kCutterRoot[] = "obj_tailorswindiwext_interactive_root";
  static constexpr char kCutStep[] = "clk_tailorswindowintext";
  static constexpr std::array kGates = {kDoorGate,     kCellarGate,      kGnomesGate,   kWindowGate,
                                        kBasementGate, kJuscelinasHouse, kTailorsHouse, kWayBack};

  // What a restart must give back: the steps done, the items held and what the player can reach from the
  // street.
  struct Snapshot {
    std::vector<std::string> done;
    std::vector<std::string> held;
    std::vector<std::string> reachable;
  };

  // A saved game with every step before `step` done, standing in the street.
  void ResumeAt(const std::string& step) {
    edit_profile = [this](ProfileState&) {
      Progress& bonus = ChapterProgress();
      bonus.common.gamestart = true;
      bonus.common.chapter = "levelext";
      if (saved_cut) bonus.steps[kCutStep].state = *saved_cut;
    };
    SaveAt(step, kRoom);
    RestartInStreet();
  }
  void RestartInStreet() {
    Restart();
    ASSERT_EQ(play().Room(), kRoom);
    WaitFor(kWayBack);
  }

  Snapshot Take() const {
    Snapshot now;
    for (const std::string& step : BonusWalkthrough())
      if (Done(step)) now.done.push_back(step);
    for (const char* item :
         {"latchext", "lockplateext", "gnomeshandext", "angelext", "tweezersext", "snowflakeext",
          "doorknockerext", "nimbusext", "moulinetext", "grumblergnomeext", "cutterext"})
      if (Holds(item)) now.held.push_back(item);
    for (const char* gate : kGates)
      if (CanClick(gate)) now.reachable.push_back(gate);
    return now;
  }
  // Quits and comes back, and finds everything as it was, seen from the street.
  void ExpectRestartKeepsAll() {
    if (!common().current_zz.empty()) CloseZone();
    const Snapshot before = Take();
    RestartInStreet();
    const Snapshot after = Take();
    EXPECT_EQ(after.done, before.done);
    EXPECT_EQ(after.held, before.held);
    EXPECT_EQ(after.reachable, before.reachable);
  }
  // Whether the exit's highlight is on the phone's list of pulsing exits.
  bool IsLit(const std::string& exit) const {
    for (const GateLightEntry& row : level().port.GetCurListGates())
      if (row.focus == exit + "_focus") return row.lit;
    ADD_FAILURE() << exit << " has no highlight";
    return false;
  }

  // Where the glass cutter stood when the game was saved, if anywhere.
  std::optional<SavedValue> saved_cut;
};

// The same street on such a phone.
template <class Street>
class OnPhone : public Street {
 protected:
  void SetUp() override {
    this->options.bridge = &purse;
    Street::SetUp();
  }
  Purse purse;
};

}  // namespace sb
