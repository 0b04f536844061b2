/*
 * Builds the room in which dialogs are tried and records what comes out of it. Setting up the
 * level adds the dialogs at fixed layers, and the recorder stands in as the game's phone bridge. A
 * press that gets past the dialogs lands on the floor action and raises a counter, so a test can
 * tell a blocked press from one that went through.
 */
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/platform/phone_bridge.h"
#include "tests/support/game_fixture.h"

namespace sb {

// Keeps the cut-scene and tutorial reports, each as its event and values in one line.
class ReportRecorder : public PhoneBridge {
 public:
  void SendAnalytics(const std::string& event, const Parameters& parameters) override {
    // An accepted event becomes one line of its name and its parameter values; the parameter names
    // are dropped.
    if (!event.ends_with("CutScene") && event != "Tutorial") return;
    std::string& line = lines.emplace_back(event);
    for (const auto& parameter : parameters) line += " " + parameter.second;
  }

  std::vector<std::string> lines;
};

// A room with all the dialogs. Every press that reaches the room is counted.
class Parlour : public GameFixture {
 protected:
  Parlour() {
    AddPlace("rm_parlour",
             [this](ScriptedPlace& place) { place.AddAction("floor", [this] { ++room_presses; }); });
    AddPlace("rm_yard");
    set_up_level = [this] {
      for (const WidgetType type :
           {InterfaceWidget_Dialog, InterfaceWidget_DialogVideo, InterfaceWidget_DialogStory,
            InterfaceWidget_DialogCharacter, InterfaceWidget_Tutorial, InterfaceWidget_StrategyGuide}) {
        interface().WidgetAdd(type, 30);
      }
      interface().WidgetAdd(InterfaceWidget_BlackBarText, 1500);
      interface().DialogTaskAdd(10);
      interface().DialogHintAdd(20);
    };
    options.bridge = &reports;
  }

  Callback Note(const std::string& call) {
    return [this, call] { calls.push_back(call); };
  }
  // An object that sticks out makes the union larger than the screen, while one inside leaves its
  // size unchanged. An overhang of less than one unit is tolerated.
  bool IsOnScreen(const std::string& object) const {
    const Rect screen = Rect::Around(kFieldCentre, {engine().ApplicationWidth(), kFieldSize.y});
    const Rect united = screen.Union(obj(object).BoundsIn());
    return obj(object).IsShown() && united.w < screen.w + 1 && united.h < screen.h + 1;
  }

  ReportRecorder reports;
  std::vector<std::string> calls;
  int room_presses = 0;
};

}  // namespace sb
