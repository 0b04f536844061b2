/*
 * Gives the search tests a level with one scene to win and a hall to leave for. StartScene does
 * all the work: it stores the widget set-up, registers both places, starts the level and waits for
 * the opening to pass. What happens afterwards is collected in rewards and custom_hints for the
 * tests to read.
 */
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "game/core/messages.h"
#include "tests/support/game_fixture.h"

namespace sb {

// A chapter with the hidden-object widgets, that starts in a scene which leads out to the hall.
class SearchFixture : public GameFixture {
 protected:
  // Fields such as with_header are read during this call, so set them first.
  void StartScene(const std::string& name, const ScriptedPlace::Script& script) {
    steps = {"win_" + name};
    set_up_level = [this] {
      if (with_header) interface().WidgetAdd(InterfaceWidget_TaskHeader, 8);
      interface().WidgetAdd(InterfaceWidget_Inventory, 9);
      interface().WidgetAdd(InterfaceWidget_TaskPanel, 9);
      interface().WidgetAdd(InterfaceWidget_ItemPanel, 9);
      interface().PanelhopairAdd(9);
      interface().WidgetAdd(InterfaceWidget_Effects, 20);
      interface().WidgetAdd(InterfaceWidget_DialogHo, 30);
    };
    AddPlace("ho_" + name, [this, name, script](ScriptedPlace& scene_module) {
      place = &scene_module;
      level().game.relations["ho_" + name].exitroom = "rm_hall";
      // A win announced while the level loads, as after a restart, adds 0, so rewards counts fresh
      // wins.
      cmn().AddSubscriber("win_" + name, [this] { rewards += !engine().IsLevelLoading(); });
      scene_module.CustomHint = [this](const std::string& param) { custom_hints.push_back(param); };
      script(scene_module);
    });
    AddPlace("rm_hall");
    Start();
    play().Wait(1.5);
  }

  // Needs StartScene to have filled steps; the entry found is dereferenced unchecked.
  ProgressEntry& Win() const { return *cmn().FindEntry(steps.front()); }
  std::vector<std::string> Sparkles() const { return obj("int_effects_impl").Children(); }

  bool with_header = false;
  ScriptedPlace* place = nullptr;
  int rewards = 0;
  std::vector<std::string> custom_hints;
};

}  // namespace sb
