#pragma once

#include <string>
#include <vector>

#include "game/core/saved_fields.h"
#include "tests/support/game_fixture.h"
#include "tools/playtest/play_to.h"

namespace sb {

// The real main story without a window, taken up at any step:
//
//   TEST_F(StoryFixture, ThawsTheBunny) {
//     StartAt("use_waterbucket", "rm_warehousedeadend1");
//     Click("gzz_warehousedeadend1_snowdrift1");
//     Use("waterbucket", "gfx_snowdrift1_waterbucket_zone");
//     Click("spr_snowdrift1_bunny");
//     Restart();
//     EXPECT_TRUE(Done("get_bunny") && Holds("bunny"));
//   }
//
// Items are named with or without "inv_". Every action settles before it returns.
class StoryFixture : public GameFixture {
 protected:
  StoryFixture();

  // Before `StartAt`.
  bool tutorials = false;              // Whether they are still to be shown, the opening question first.
  std::vector<std::string> also_done;  // Later steps that count as done.
  std::vector<std::string> not_done;   // Earlier steps that do not.
  std::function<void(ProfileState&)> edit_profile;  // For a game mode or a saved board.

  // Resumes a saved game in which exactly the walkthrough's steps before `step` are done.
  // `StartAt("opn_entrypoint", "rm_entrypoint")` is a new game.
  void StartAt(const std::string& step, const std::string& room_name);
  // Quits, starts anew from disk and resumes the story.
  void Restart();

  bool Done(const std::string& step) const;
  bool Holds(const std::string& item) const;
  bool InMenu() const { return common().is_inmenunow; }

  // Through the pointer.
  void Click(const Target& target);
  void Use(const std::string& item, const Target& place);
  void OpenItem(const std::string& compound_item);
  // Scrolls the bar until the item can be clicked.
  void BringIntoReach(const std::string& item);
  void CloseZone();
  // These wait for their dialog to come up.
  void TalkThrough();
  void SkipTalk();
  void WatchFlashback();
  void SkipVideo();
  void ConfirmTutorial();
  void WaitForStep(const std::string& step);
  // Waits until the hit test can reach the object.
  void WaitFor(const std::string& object);
  // The test bot plays on from any state, until the step is done. Only with the developer tools, so such
  // tests belong in a devtools/ folder. False when `how.interrupt` ended it.
  bool PlayTo(const std::string& step, const PlayToOptions& how = {}) {
    return sb::PlayTo(play(), step, how);
  }

  // Past the pointer, for what is not under test.
  void GoTo(const std::string& room_name);
  void Give(const std::string& item);
  // An item that another place gives, handed over and used.
  void Bring(const std::string& item, const Target& place) {
    Give(item);
    Use(item, place);
  }

  // The mini-game HUD's buttons, named apart from the tests' own skip and reset buttons of other widgets, and
  // the wait until the HUD takes a press.
  static constexpr char kGameReset[] = "obj_int_button_reset";
  static constexpr char kGameSkip[] = "obj_int_button_skip_button";
  void WaitForHud() {
    play().WaitUntil([this] { return CanClick(kGameReset); }, "the mini-game HUD");
  }
  // The board that a puzzle keeps in the entry of its win step, in the chapter being played.
  template <class Board>
  Board Saved(const std::string& win) const {
    Board board{};
    FromSaved(cmn().FindEntry(win)->state, board);
    return board;
  }

  bool Shown(const std::string& object) const { return obj(object).IsShown(); }
  bool IsZoneOpen(const std::string& zone) const { return common().current_zz == zone; }

 private:
  void SetUpMenu();
  void WriteSavedGame(const std::string& step, const std::string& room_name);
  void ClickWhenReady(const std::string& object);
  void ClickThrough(const std::string& dialog);

  Callback on_next_menu_;
};

}  // namespace sb
