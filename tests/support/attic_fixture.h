#pragma once

#include <string>
#include <vector>

#include "engine/platform/phone_bridge.h"
#include "tests/support/game_fixture.h"

namespace sb {

// A phone that writes down what it is asked, and refuses to pay when told to.
class RecordingBridge : public PhoneBridge {
 public:
  bool CheckAction(const std::string& kind, const std::string& action, const std::string& detail,
                   bool check_only) override;
  int FinishedShopTutorials() const override { return finished_tutorials; }
  void OpenPanel(const std::string& panel, const std::string& request, int argument) override;
  void SendAnalytics(const std::string& event, const Parameters& parameters) override;

  bool grants = true;
  int finished_tutorials = 0;
  std::vector<std::string> checks;  // "kind|action|detail", and "|check" when nothing is charged.
  std::vector<int> tutorials;
  std::vector<std::string> events;
};

// A small chapter with a place of every kind. The attic holds a crank, a safe (a zone), a clock (a
// mini-game), a trunk (a hidden-object scene) and the way to the loft. The crank has a use in four of them.
class AtticFixture : public GameFixture {
 protected:
  AtticFixture();

  // Marks the steps done and raises them.
  void Finish(const std::vector<std::string>& done);
  // Clicks a gate and waits until the player is through.
  void Enter(const std::string& gate);

  RecordingBridge bridge;
  std::vector<std::string> performed;  // "<module>.<step>" for each step action that ran.

 private:
  void AddCrankUse(ScriptedPlace& place, const std::string& step, HintEntry row);
  void InitAttic(ScriptedPlace& attic);
};

}  // namespace sb
