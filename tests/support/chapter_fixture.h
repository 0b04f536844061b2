#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "game/core/saved_fields.h"
#include "tests/support/chapter.h"
#include "tests/support/game_fixture.h"
#include "tools/playtest/play_to.h"

namespace sb {

// How a fixture takes up a saved game of its chapter.
enum class WayIn { kStraight, kThroughMenu };

// A chapter of the real game without a window, taken up at any step of its walkthrough:
//
//   TEST_F(StoryTest, ThawsTheBunny) {
//     StartAt("use_waterbucket", "rm_warehousedeadend1");
//     Click("gzz_warehousedeadend1_snowdrift1");
//     Use("waterbucket", "gfx_snowdrift1_waterbucket_zone");
//     Click("spr_snowdrift1_bunny");
//     Restart();
//     EXPECT_TRUE(Done("get_bunny") && Holds("bunny"));
//   }
//
// `StoryTest` and `BonusTest` are the fixture bound to a chapter. A saved game is taken up straight, or
// `WayIn::kThroughMenu` from the main menu as a player goes on with it: then the process starts with the
// intro, and the player is made in its first start's dialog at the first `StartAt`. Items are named with or
// without "inv_". Every action settles before it returns.
class ChapterFixture : public GameFixture {
 protected:
  explicit ChapterFixture(const Chapter& chapter, WayIn way = WayIn::kStraight);

  // Before `StartAt` or `SaveAt`.
  bool tutorials = false;              // Whether they are still to be shown, the opening question first.
  std::vector<std::string> also_done;  // Later steps that count as done.
  std::vector<std::string> not_done;   // Earlier steps that do not.
  bool keep_steps = false;  // Adds to the steps that the record holds already instead of replacing them.
  std::function<void(ProfileState&)> edit_profile;  // For a game mode or a saved board.

  // Before `StartAt`: another chapter to play, for a table over chapters.
  void PlayChapter(const Chapter& chapter) { chapter_ = &chapter; }
  // Takes up a saved game in which exactly the walkthrough's steps before `step` are done, standing in
  // `room` ("" keeps the record's). Straight, `StartAt(opening step, start room)` is a new game.
  void StartAt(const std::string& step, const std::string& room = "");
  // Writes that saved game in the running game, to be taken up by the next `Restart`.
  void SaveAt(const std::string& step, const std::string& room = "");
  // A new game of the chapter, with the tutorials still to come. Through the menu the process starts anew
  // with a new player.
  void Begin();
  // Quits, starts anew from disk and goes on with the chapter. `while_closed` runs in between.
  void Restart(const Callback& while_closed = {});

  bool Done(const std::string& step) const;
  bool Holds(const std::string& item) const;
  bool InMenu() const { return common().is_inmenunow; }

  // Through the pointer.
  void Use(const std::string& item, const Target& place);
  void OpenItem(const std::string& compound_item);
  // Scrolls the bar until the item can be clicked.
  void BringIntoReach(const std::string& item);
  void CloseZone();
  // Reads the remark on the bar and presses it away, as a player does: nothing else ends it, and a new
  // goal's toast waits for it. A remark that comes as the pressed one goes is pressed away too.
  void PressRemarkAway();
  // These wait for their dialog to come up.
  void TalkThrough();
  void SkipTalk();
  void WatchFlashback();
  void SkipVideo();
  void ConfirmTutorial();
  void WaitForStep(const std::string& step);
  // Waits until the hit test can reach the object.
  void WaitFor(const std::string& object);
  void WaitForRoom(const std::string& name);
  // The test bot plays on from any state, until the step is done. Only with the developer tools, so such
  // tests belong in a devtools/ folder. False when `how.interrupt` ended it.
  bool PlayTo(const std::string& step, const PlayToOptions& how = {}) {
    return sb::PlayTo(play(), step, how);
  }

  // The start of the process through the menu.
  void SkipCards();
  void SkipIntro();
  // Makes the player in the first start's dialog.
  void StartAs(const std::string& player);
  // Starts the process again, as far as the main menu.
  void StartAgain(const Callback& while_closed = {});
  // Whether the common dialog shows the message.
  bool Shows(const std::string& message) const;

  // Past the pointer, for what is not under test.
  void GoTo(const std::string& room_name);
  void Give(const std::string& item);
  // An item that another place gives, unless the player holds it already.
  void Hand(const std::string& item) {
    if (!Holds(item)) Give(item);
    play().Settle();
  }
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
  // Puts a board into the record in memory, which the next `Restart` writes out and reads back.
  void SaveBoard(const std::string& win, const SavedValue& board) {
    ChapterProgress().steps[win].state = board;
  }

  bool Shown(const std::string& object) const { return obj(object).IsShown(); }
  // The alpha of the part of an animation that its clips name by the tag, such as what a use set in place;
  // -1 where it has no such part.
  float PartAlpha(const std::string& animation, const std::string& tag) const;
  // The part of an animation that its clips know by `tag`; none if it has no such part.
  Obj Part(const std::string& animation, const std::string& tag) const;
  bool IsZoneOpen(const std::string& zone) const { return common().current_zz == zone; }

  // What a restart must keep of the given places, a room and its zones: see `SeenFacts`.
  std::set<std::string> Facts(const std::vector<std::string>& places) const;
  // Closes an open zone first, as a player leaves, comes back by a `Restart` or as `come_back` does, and
  // expects the places as they were.
  void ExpectARestartToKeep(const std::vector<std::string>& places,
                            const std::function<void()>& come_back = {});

  const Chapter& chapter() const { return *chapter_; }
  Progress& ChapterProgress() const { return profile_state().Of(chapter_->progress); }

 private:
  void SetUpMenu();
  void MakePlayer();
  void WriteSavedGame(const std::string& step, const std::string& room_name);
  void ClickWhenReady(const std::string& object);
  void ClickThrough(const std::string& dialog);

  const Chapter* chapter_;
  WayIn way_;
  bool has_player_ = false;
  Callback on_next_menu_;
};

// One of the family's fixtures bound to a chapter, for a test or a place's fixture to derive from.
template <class Fixture, const Chapter& (*kChapter)(), WayIn kWay = WayIn::kStraight>
class InChapter : public Fixture {
 protected:
  InChapter() : Fixture(kChapter(), kWay) {}
};

using StoryTest = InChapter<ChapterFixture, StoryChapter>;
using BonusTest = InChapter<ChapterFixture, BonusChapter, WayIn::kThroughMenu>;

}  // namespace sb
