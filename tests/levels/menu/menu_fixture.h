#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "game/core/optional_modules.h"
#include "game/extras/replay_lists.h"
#include "game/hubs.h"
#include "levels/levels.h"
#include "levels/levelsgm/rm_mastersgm/master_sgm.h"
#include "levels/menu/rm_extra/extra.h"
#include "tests/support/chapter_fixture.h"

namespace sb {

// The whole game as it ships, from the start of the process, through the pointer and the keyboard. Its
// chapter is the one that the menu goes on with.
class MenuFixture : public ChapterFixture {
 protected:
  explicit MenuFixture(const Chapter& chapter = StoryChapter(), WayIn way = WayIn::kThroughMenu)
      : ChapterFixture(chapter, way) {}

  // A player who has won both stories, and has been told so, in the extras hub; `edit` changes the record
  // before it is saved.
  void StartInExtras(const std::function<void(ProfileState&)>& edit = {}) {
    StartAs("Ann");
    for (const ProgressType type : {ProgressType::kStd, ProgressType::kExt})
      profile_state().Of(type).common.gamewin = true;
    profile_state().bonusunlock = profile_state().extraunlock = true;
    if (edit) edit(profile_state());
    common().SaveProfiles();
    OpenExtrasAgain();
  }
  // Starts the process again and goes from the main menu to the extras hub.
  void OpenExtrasAgain() {
    StartAgain();
    play().Wait(2);
    while (Shows("complete_std") || Shows("complete_ext")) Click("dialog_common_button_center");
    Click("menu_but_extra");
    WaitForRoom("rm_extra");
  }
  void BeginGame() {
    Click("menu_but_play");
    Click("dialog_gamemode_button_center");
  }

  Extra& hub() const { return *modules().Find<Extra>(); }
  // Opens the tab of "mg" or "ho", browses to the module and presses Play.
  void Replay(const std::string& tab, const std::string& module) {
    const auto& list = tab == "mg" ? kReplayMiniGames : kReplayScenes;
    const int index = static_cast<int>(std::ranges::find(list, module) - list.begin()) + 1;
    Click("spr_extra_button_" + tab);
    play().Wait(1);
    while (hub().Current(tab) != index) {
      Click("spr_extra_button_" + tab + "_arrow_right");
      play().Wait(1);
    }
    Click("spr_extra_button_play" + tab);
    WaitForRoom(module);
  }
  // From the hub into the secret game, past its tutorials.
  void EnterSecretGame() {
    // After a won run the hub first shows its time, which the player puts away.
    if (CanClick("spr_extra_button_time")) {
      Click("spr_extra_button_time");
      play().Settle();
    }
    Click("spr_extra_button_secretroom");
    play().WaitUntil([this] { return MasterSgm::IsHuntRoom(play().Room()); }, "a hunt room");
    play().Settle();
    while (CanClick("obj_int_tutorial_buttons_left")) ConfirmTutorial();
  }
  // In the secret game: finds what is awake here, else waits for what is waking, else walks on to the next
  // room.
  void HuntUntil(const std::function<bool()>& done) {
    for (int turn = 0; turn < 2000 && !done(); ++turn) {
      if (CanClick("obj_int_tutorial_buttons_left")) ConfirmTutorial();
      const std::string here = play().Room();
      bool waking = false;
      std::string found;
      for (const std::string& child : obj(here).Children()) {
        if (!child.starts_with("anm_") || !child.ends_with("sgm")) continue;
        const std::string picture = "spr_" + child.substr(4);
        if (CanClick(picture)) {
          found = picture;
          break;
        }
        waking = waking || obj("obj_" + child.substr(4)).Input();
      }
      if (!found.empty()) {
        Click(found);
      } else if (waking) {
        play().Wait(1);
      } else {
        for (const std::string& child : obj(here).Children()) {
          if (child.starts_with("grm_") && CanClick(child)) {
            Click(child);
            play().WaitUntil([&] { return play().Room() != here || InMenu(); }, "the next room");
            play().Settle();
            break;
          }
        }
      }
    }
    ASSERT_TRUE(done()) << play().Room() << " "
                        << profile_state().Of(ProgressType::kSgm).common.extra["cur_quest"].Text() << " "
                        << obj("txt_panelsgm_ico_panel").ShownText();
  }

  std::vector<std::string> OpenedLinks() const {
    std::vector<std::string> links;
    for (const auto& command : play().GetPlatform().launched) links.push_back(command.back());
    return links;
  }
};

// The same on the simulated phone, whose player has already agreed to its terms.
class PhoneMenuFixture : public MenuFixture {
 protected:
  PhoneMenuFixture() {
    options.config.Set("platform", "android");
    options.config.Set("free_to_play", "true");
    options.config.Set("phone.consent", "true");
  }
};

}  // namespace sb
