#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/input.h"
#include "game/hubs.h"
#include "game/interface/map/int_map.h"
#include "tests/support/chapter_fixture.h"

namespace sb {
namespace {

bool IsGate(const std::string& name) {
  for (const char* kind : {"gzz_", "gmg_", "gho_", "grm_"}) {
    if (name.starts_with(kind)) return true;
  }
  return false;
}

// A gate's press area keeps clear of the things beside it that can be pressed: a press over most of such
// a thing reaches the thing, not the gate. What a room shows of one of its zones belongs to the zone's gate
// and is left out.
class GatesBesideThingsTest : public StoryTest {
 protected:
  static constexpr int kMostOfNine = 4;
  static constexpr int kMoments = 4;  // Through each chapter, as things come and go in its rooms.
  int checked = 0;
  // The pressable things of the room on screen that a gate takes most presses on.
  std::vector<std::string> ThingsUnderGates(const std::string& room) {
    std::vector<std::string> covered;
    std::vector<std::string> open = {room};
    const Input& input = engine().GetInput();
    while (!open.empty()) {
      const std::string name = open.back();
      open.pop_back();
      if (IsGate(name)) continue;
      for (const std::string& child : obj(name).Children()) open.push_back(child);
      const bool pressable = name.starts_with("spr_") || name.starts_with("anm_morphcollect_");
      if (!pressable || name.find("_zz_") != std::string::npos || !obj(name).Input() || !obj(name).IsShown())
        continue;
      const Rect bounds = obj(name).BoundsIn();
      int on_a_gate = 0;
      for (const float across : {0.3f, 0.5f, 0.7f}) {
        for (const float down : {0.3f, 0.5f, 0.7f}) {
          on_a_gate += IsGate(input.HitTest({bounds.x + bounds.w * across, bounds.y + bounds.h * down}));
        }
      }
      if (on_a_gate > kMostOfNine) covered.push_back(name);
      ++checked;
    }
    return covered;
  }
};

TEST_F(GatesBesideThingsTest, NoGateTakesThePressesOfAThingBesideIt) {
  for (const Chapter* chapter : {&StoryChapter(), &BonusChapter()}) {
    for (int moment = 0; moment < kMoments; ++moment) {
      const std::string& step = chapter->walkthrough[chapter->walkthrough.size() * moment / kMoments];
      PlayChapter(*chapter);
      StartAt(step);
      for (const MapRoom& location : modules().Find<IntMapImpl>()->chart.Rooms()) {
        const std::string room = "rm_" + location.key;
        if (!obj(room).Exists()) continue;
        GoTo(room);
        EXPECT_THAT(ThingsUnderGates(room), testing::IsEmpty()) << room << " before " << step;
      }
    }
  }
  EXPECT_GT(checked, 0);
}

}  // namespace
}  // namespace sb
