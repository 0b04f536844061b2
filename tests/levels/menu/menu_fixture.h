#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/core/optional_modules.h"
#include "game/hubs.h"
#include "levels/levels.h"
#include "tests/support/story_fixture.h"

namespace sb {

// The whole game as it ships, from the start of the process, through the pointer and the keyboard.
class MenuFixture : public StoryFixture {
 protected:
  MenuFixture() { RegisterLevels(registry); }

  void SkipCards() {
    for (int card = 0; card < 2; ++card) {
      WaitFor("obj_intro_logo");
      play().Click("obj_intro_logo");
    }
  }
  void WaitForRoom(const std::string& name) {
    play().WaitUntil([&] { return play().Room() == name; }, name);
    play().Settle();
  }
  void SkipIntro() {
    SkipCards();
    SkipVideo();
    WaitForRoom("rm_menu");
  }
  void StartAs(const std::string& player) {
    Start();
    SkipIntro();
    play().Type(player);
    Click("dialog_addprofile_button_center");
  }
  void StartAgain() {
    GameFixture::Restart();
    SkipIntro();
  }
  // A player who has won both stories, in the extras hub; `edit` changes the record before it is saved.
  void StartInExtras(const std::function<void(ProfileState&)>& edit = {}) {
    StartAs("Ann");
    for (const ProgressType type : {ProgressType::kStd, ProgressType::kExt})
      profile_state().Of(type).common.gamewin = true;
    if (edit) edit(profile_state());
    common().SaveProfiles();
    OpenExtrasAgain();
  }
  // Starts the process again and goes from the main menu to the extras hub.
  void OpenExtrasAgain() {
    StartAgain();
    play().Wait(2);
    while (Shows("complete_std")) Click("dialog_common_button_center");
    Click("menu_but_extra");
    WaitForRoom("rm_extra");
  }
  void BeginGame() {
    Click("menu_but_play");
    Click("dialog_gamemode_button_center");
  }

  bool Shows(const std::string& message) const {
    return modules().Find<SystemDialogs>()->IsShown("common") &&
           obj("txt_dialog_common").Text() == "str_dialog_common_" + message;
  }
  std::vector<std::string> OpenedLinks() const {
    std::vector<std::string> links;
    for (const auto& command : play().GetPlatform().launched) links.push_back(command.back());
    return links;
  }
};

}  // namespace sb
