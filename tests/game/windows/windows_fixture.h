/*
 * Plays the menu's dialogs as a player would, by clicks and typing. SetUp leaves hooks that build
 * the level and the menu; a test then calls StartAtMenu or StartAs, works through the helpers, and
 * may call RestartAtMenu for another run. Click, Name and Menu settle the game before they return,
 * so a check can follow at once.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/input/keys.h"
#include "game/core/optional_modules.h"
#include "game/interface/framework/int_window.h"
#include "tests/support/game_fixture.h"

namespace sb {

// The real dialogs and start-up checks over an empty main menu, with a one-room chapter to start.
class WindowsFixture : public GameFixture {
 protected:
  void SetUp() override {
    for (const std::string& screen : screens_) {
      const auto make = [screen](const Context& context) {
        context.scene.Create(screen);
        return std::make_unique<PlaceModule>(context);
      };
      registry.Add(PlaceModulePath("menu", screen), {screen, make});
    }
    set_up_level = [this] { interface().WidgetAdd(InterfaceWidget_BtnMenu, 20); };
    set_up_menu = [this] {
      interface().WidgetAdd(InterfaceWidget_Window);
      interface().LockAdd();
      // The exchange passes an empty value on the first load of a run and "game" on later ones, so
      // a start-up differs from a return to the menu.
      common().MenuLoad(std::exchange(from_game_, "game"), screens_);
      common().ProjectSet();
    };
  }

  void StartAtMenu() {
    Start();
    LeaveIntro();
  }
  void StartAs(const std::string& player) {
    StartAtMenu();
    Name(player);
  }
  void RestartAtMenu() {
    // Without this the new run's first menu load would still pass "game", left over from the run
    // before.
    from_game_.reset();
    Restart();
    LeaveIntro();
  }

  // Does what a button of the main menu does.
  void Menu(void (MenuActions::*action)()) {
    (common().*action)();
    play().Settle();
  }
  void Click(const std::string& control) {
    play().Click(control);
    play().Settle();
  }

  void Button(const std::string& dialog, const std::string& side) {
    Click("dialog_" + dialog + "_button_" + side);
  }
  void Name(const std::string& name) {
    play().Type(name);
    play().Key(keys::kEnter);
    play().Settle();
  }
  void AddPlayer(const std::string& name) {
    // Needs the list of players to be open. A refused name leaves its box up for the caller to
    // close.
    Button("profile", "center");
    Name(name);
  }
  void BeginGame() {
    Menu(&MenuActions::MenuPlay);
    Button("gamemode", "center");
  }
  // Carries the knob of "options_sfx" sideways.
  void Slide(const std::string& slider, float distance) {
    const std::string handle = "dialog_" + slider + "_scroll_slider";
    const Vec2 from = play().PointOf(handle);
    // The distance counts from where the knob stands now; the pointer also strays 40 off the
    // slider's line on the way.
    play().Drag(from, from + Vec2{distance, 40});
  }

  bool Shown(const std::string& dialog) const { return modules().Find<SystemDialogs>()->IsShown(dialog); }
  bool NoDialog() const { return modules().Find<IntWindow>()->IsEmpty(); }
  // The row that the message box shows; "" when it is closed.
  std::string Notice() const {
    // "str_dialog_common_corrupt" gives "corrupt". Shown is asked first because substr throws on a
    // text shorter than the prefix.
    return Shown("common") ? obj("txt_dialog_common").Text().substr(std::string("str_dialog_common_").size())
                           : "";
  }
  ProfileStore& Store() const { return *play().GetPlatform().profiles; }

 private:
  void LeaveIntro() {
    cmn().GotoRoom("rm_menu");
    play().Settle();
  }

  const std::vector<std::string> screens_{"rm_intro", "rm_menu", "rm_credits"};
  std::optional<std::string> from_game_;
};

}  // namespace sb
