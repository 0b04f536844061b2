#include <gmock/gmock.h>

#include <map>
#include <set>
#include <string>

#include "levels/level/walkthrough.h"
#include "tests/support/chapter_fixture.h"
#include "tests/support/purse.h"

namespace sb {
namespace {

constexpr char kLastStep[] = "clk_outro1";

// The word that a step asks the energy gate with; "" when it is free.
std::string EnergyWordOf(const std::string& step) {
  const std::map<std::string, std::string> unusual = {
      {"opn_nicksstuff1", "openho"}, {"opn_route1", "openho"},    {"opn_toys1", "openho"},
      {"use_yellowstep", "get"},     {"clk_saltbox1note", "use"}, {"get_powderbox", "use"},
      {"get_cylinderhat", "use"},    {"get_glasscutter", "use"},  {"get_brokenremotecontrol1", "use"}};
  const std::set<std::string> free_steps = {
      // Handed over, or taken along.
      "get_taxishape1", "get_valve1", "get_hotcocoa", "get_elfgirlphoto", "get_routetocenter", "get_wires",
      "get_windingkey", "get_invoiceoriginal", "get_awl",
      // The story tells itself.
      "clk_vidgrivvel", "clk_jonathanstory", "clk_afterhoroute1", "clk_vidsnowmandance",
      "clk_aftermglighting1", "clk_afterhotoys1", "clk_showcase1int", "clk_outro1",
      // Inside a mini-game.
      "clk_hotwater1note", "use_valve", "clk_water", "get_waterbucket", "use_sparkplug", "get_seal",
      "get_insulatingtape",
      // What a compound item yields.
      "get_taxi", "get_smallkey", "get_tie", "get_littlesnowman", "get_remotecontrol", "get_box"};
  if (unusual.contains(step)) return unusual.at(step);
  if (free_steps.contains(step) || step.ends_with("opn")) return "";
  const std::string kind = GetObjectPrefix(step);
  return kind == "get" || kind == "use" || kind == "clk" ? kind : "";
}

// The main story on a phone whose energy runs out, and what a refused action leaves. Its coins pay for
// every skip.
class OutOfEnergy : public StoryTest {
 protected:
  OutOfEnergy() { purse.spared = "skip"; }

  // The done steps and the held items.
  std::set<std::string> Achieved() const {
    const std::vector<std::string> items = play().Items();
    std::set<std::string> achieved(items.begin(), items.end());
    for (const std::string& step : StoryWalkthrough()) {
      if (Done(step)) achieved.insert(step);
    }
    return achieved;
  }

  // Tries the step with an empty purse, and answers the word that was refused.
  std::string TryWithoutEnergy(const std::string& step) {
    purse.full = false;
    purse.refused.clear();
    PlayTo(step, {.interrupt = [&] { return !purse.refused.empty() && !Done(step); }});
    play().Wait(1);
    play().Settle();
    return Done(step) ? "" : purse.refused;
  }

  // With energy that is withdrawn as soon as the step is done, so that none that it leads to gets any.
  void Complete(const std::string& step) {
    purse.full = true;
    // The lock tries again only when a wheel comes round to the answer.
    if (step == "clk_lockeddoor1int") {
      for (int turn = 0; turn < 4; ++turn) Click("obj_lockeddoor1_wheel1");
    }
    PlayTo(step, {.interrupt = [&] {
             purse.full = !Done(step);
             return false;
           }});
  }

  Purse purse;
};

TEST_F(OutOfEnergy, EveryStepThatAsksChangesNothingAndCanBeDoneAfterwards) {
  options.bridge = &purse;
  StartAt("opn_entrypoint", "rm_entrypoint");
  for (const std::string& step : StoryWalkthrough()) {
    SCOPED_TRACE(step);
    const std::set<std::string> before = Achieved();
    const std::string refused = Done(step) ? "" : TryWithoutEnergy(step);
    EXPECT_EQ(refused, EnergyWordOf(step));
    if (!refused.empty()) {
      EXPECT_EQ(Achieved(), before);
      Complete(step);
    }
    ASSERT_TRUE(Done(step));
    if (step == kLastStep) break;
  }
}

}  // namespace
}  // namespace sb
