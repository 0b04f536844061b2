/*
 * Drives a hidden-object scene by clicks. Enter stores the scene's key word, and the other helpers
 * build their sprite, room and progress names from it, so it has to run before them.
 */
#pragma once

#include <initializer_list>
#include <string>

#include "game/hubs.h"
#include "tests/support/chapter_fixture.h"

namespace sb {

// A hidden-object scene of the main story, entered through its owner's gate.
class HiddenObjectSceneTest : public StoryTest {
 protected:
  void Enter(const std::string& owner, const std::string& word) {
    word_ = word;
    StartAt("opn_" + word, "rm_" + owner);
    Click("gho_" + owner + "_" + word);
    ASSERT_EQ(play().Room(), "ho_" + word);
  }
  void Find(std::initializer_list<const char*> keys) {
    for (const char* key : keys) {
      WaitFor(Object(key));
      Click(Object(key));
    }
  }
  void CloseWinDialog() {
    WaitFor("obj_int_dialog_ho_exit");
    Click("obj_int_dialog_ho_exit");
    play().WaitUntil([this] { return play().Room() != "ho_" + word_; }, "the way back");
    play().Settle();
  }
  std::string Object(const std::string& key) const { return "spr_" + word_ + "_" + key; }
  // The lookup is dereferenced directly, so call this only once the scene has a progress entry.
  const ProgressEntry& Record() const { return *cmn().FindEntry("win_" + word_); }

 private:
  std::string word_;
};

}  // namespace sb
