/*
 * Plays a hidden-object scene from a saved game to the way back after its win. `Enter` comes
 * first: it sets the names from which the other helpers build their objects, and plants the saved
 * search before the game starts. `PressEveryFindInTurn` works in turns: it lists the finds that
 * can be pressed now, presses them and looks again.
 */
#include "tests/support/chapter_search_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "game/core/messages.h"
#include "game/hubs.h"
#include "game/script/hidden_object_scene.h"

namespace sb {

void ChapterSearchFixture::Enter(const std::string& owner, const std::string& word) {
  SetScene(owner, word);
  // A scene with a saved search has been opened before.
  if (saved_win) also_done.push_back("opn_" + word);
  // `word` is copied because the stored function outlives this call; `saved_win` is read only when
  // it runs.
  edit_profile = [this, word](ProfileState& profile) {
    if (saved_win) saved_win(profile.Of(chapter().progress).steps["win_" + word]);
  };
  StartAt("opn_" + word, Owner());
  GoTo(Scene());
  // A failure here returns from `Enter` alone, so the calling test goes on to its next line.
  ASSERT_EQ(play().Room(), Scene());
}

void ChapterSearchFixture::Find(std::initializer_list<const char*> keys) {
  for (const char* key : keys) {
    WaitFor(Object(key));
    Click(Object(key));
  }
}

void ChapterSearchFixture::CloseWinDialog() {
  WaitFor("obj_int_dialog_ho_exit");
  Click("obj_int_dialog_ho_exit");
  play().WaitUntil([this] { return play().Room() != Scene(); }, "the way back");
  play().Settle();
}

ChapterSearchFixture::Reach ChapterSearchFixture::PressEveryFindInTurn() {
  Reach reach;
  const auto pressable = [this](const std::string& key) {
    const Obj find = obj(Object(key));
    return find.Exists() && find.IsShown() && find.IsInputEnabled();
  };
  // A search that brings finds on by itself does it within a few seconds of its last find.
  constexpr float kNextTurnSeconds = 5;
  constexpr float kCoveredSeconds = 30;
  for (bool waited = false;;) {
    std::vector<std::string> turn;
    for (const std::string key : kTaskKeys) {
      // Finds already out of reach are left out, or they would fill every turn and the loop would
      // not end.
      if (pressable(key) && std::ranges::find(reach.out_of_reach, Object(key)) == reach.out_of_reach.end())
        turn.push_back(key);
    }
    // It takes two empty looks in a row, with the wait between them, to finish; a turn with finds
    // clears `waited`.
    if (turn.empty() && waited) return reach;
    if (turn.empty()) {
      play().Wait(kNextTurnSeconds);
      play().Settle();
      waited = true;
      continue;
    }
    waited = false;
    for (const std::string& key : turn) {
      // A film may still be playing over the search, or a find still flying off over what is under it.
      for (float waited_for = 0; !CanClick(Object(key)) && waited_for < kCoveredSeconds; ++waited_for) {
        play().Wait(1);
      }
      play().Settle();
      // A find that went away or was disabled during the wait is put in neither list.
      if (!pressable(key)) continue;
      std::vector<std::string>& list = CanClick(Object(key)) ? reach.pressed : reach.out_of_reach;
      list.push_back(Object(key));
      if (&list == &reach.pressed) Click(Object(key));
    }
  }
}

std::vector<std::string> ChapterSearchFixture::Hint() {
  std::vector<std::string> names;
  // Held in a variable to last through the click, since the handler fills the local `names`.
  const Subscription heard = engine().bus.Subscribe<Command_Effect_ShowHoHint>([&](const auto& command) {
    for (const HoHintTarget& target : command.hint) names.push_back(target.obj_name);
  });
  WaitFor("obj_int_button_hint");
  Click("obj_int_button_hint");
  return names;
}

}  // namespace sb
