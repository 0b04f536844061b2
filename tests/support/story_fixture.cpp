/*
 * Starts the story from a saved game made to order, then drives it through the play driver.
 * Starting the game calls the menu hook, which runs the one callback left for it: StartAt leaves
 * one that writes a save, Restart one that resumes the story. The actions settle before they
 * return, so a test can check the state on its next line.
 */
#include "tests/support/story_fixture.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "game/core/story_shortcuts.h"
#include "levels/level/story_level.h"
#include "levels/level/tutorial_records.h"
#include "levels/level/walkthrough.h"

namespace sb {
namespace {

constexpr char kConversation[] = "int_dialog_character";
constexpr char kFlashback[] = "int_dialog_story";
constexpr float kBarSlideSeconds = 1;

// Both "bunny" and "inv_bunny" give "inv_bunny", so applying this twice does no harm.
std::string ItemObject(const std::string& item) { return item.starts_with("inv_") ? item : "inv_" + item; }

}  // namespace

StoryFixture::StoryFixture() {
  registry.Add<StoryLevel>(LevelModulePath(StoryLevel::kName));
  set_up_menu = [this] { SetUpMenu(); };
}

// The menu passes the player on only at the start of the process, so that a return to it can be seen.
void StoryFixture::SetUpMenu() {
  common().is_inmenunow = true;
  // The callback is taken out before it runs, so a later return to the menu finds none and does
  // not enter the story again.
  Invoke(std::exchange(on_next_menu_, {}));
}

void StoryFixture::StartAt(const std::string& step, const std::string& room_name) {
  on_next_menu_ = [=, this] { WriteSavedGame(step, room_name); };
  Start();
  // For a step that the walkthrough lacks, WriteSavedGame returns before it begins the story. The
  // menu is then still up, and the mistake ends the test here.
  if (InMenu()) throw std::invalid_argument("the story cannot start at " + step);
}

void StoryFixture::Restart() {
  on_next_menu_ = [this] { ResumeStory(level()); };
  GameFixture::Restart();
}

void StoryFixture::WriteSavedGame(const std::string& step, const std::string& room_name) {
  std::vector<std::string> done = StoryWalkthrough();
  const auto first_open = std::ranges::find(done, step);
  if (first_open == done.end()) return;
  // The step itself goes too: with steps a, b, c and a start at b, only a stays done.
  done.erase(first_open, done.end());
  done.insert(done.end(), also_done.begin(), also_done.end());
  if (!tutorials) {
    for (const TutorialRecord& record : StoryTutorials()) done.push_back(record.key);
  }

  BeginStory(level(), kPlayer);
  Progress& progress = profile_state().Of(ProgressType::kStd);
  for (const std::string& name : done)
    progress.steps[name] = {.done = true, .start = name.starts_with("win_")};
  // Erased after all the additions, so `not_done` wins over a step that is also in the walkthrough
  // or in `also_done`.
  for (const std::string& name : not_done) progress.steps.erase(name);
  progress.common.currentroom = room_name;
  // Runs after the steps and the room are set, so it can change them, and before the save, so its
  // changes are saved too.
  if (edit_profile) edit_profile(profile_state());
  common().SaveProfiles();
}

bool StoryFixture::Done(const std::string& step) const {
  return profile_state().Of(ProgressType::kStd).IsDone(step);
}

bool StoryFixture::Holds(const std::string& item) const {
  return interface().InventoryHolds(ItemObject(item));
}

void StoryFixture::WaitFor(const std::string& object) {
  play().WaitUntil([&] { return obj(object).IsShown() && obj(object).IsInputEnabled() && CanClick(object); },
                   object + " to come within reach");
}

void StoryFixture::WaitForStep(const std::string& step) {
  play().WaitUntil([&] { return Done(step); }, step);
  play().Settle();
}

void StoryFixture::Click(const Target& target) {
  play().Click(target);
  play().Settle();
}

void StoryFixture::ClickWhenReady(const std::string& object) {
  WaitFor(object);
  Click(object);
}

void StoryFixture::BringIntoReach(const std::string& item) {
  if (!Holds(item)) throw PlayError(item + " is not held");
  // A bar that hides itself is opened first. The wait below lets it finish sliding, so that the
  // click or drag that follows does not aim at a moving item.
  if (interface().InventoryAutoHideGet()) interface().InventoryOpen();
  interface().InventoryShowObject(item);
  play().Wait(kBarSlideSeconds);
}

void StoryFixture::Use(const std::string& item, const Target& place) {
  BringIntoReach(ItemObject(item));
  play().Drag(ItemObject(item), place);
  play().Settle();
}

void StoryFixture::OpenItem(const std::string& compound_item) {
  BringIntoReach(ItemObject(compound_item));
  Click(ItemObject(compound_item));
}

void StoryFixture::CloseZone() { ClickWhenReady("obj_int_frame_subroom_button_over"); }

// Ends when the dialog has been gone for longer than the pause between two of its pages.
void StoryFixture::ClickThrough(const std::string& dialog) {
  // Bounds the loop, so a dialog that never goes away cannot hang the test.
  constexpr int kMostPages = 30;
  constexpr float kPageTurnSeconds = 2;
  const std::string next = "obj_" + dialog + "_input";
  WaitFor(next);
  for (int page = 0; page < kMostPages && CanClick(next); ++page) {
    Click(next);
    play().Wait(kPageTurnSeconds);
    play().Settle();
  }
}

void StoryFixture::TalkThrough() { ClickThrough(kConversation); }
void StoryFixture::WatchFlashback() { ClickThrough(kFlashback); }

void StoryFixture::SkipTalk() { ClickWhenReady("obj_int_dialog_character_skip"); }
void StoryFixture::SkipVideo() { ClickWhenReady("obj_int_dialog_video_skip"); }
void StoryFixture::ConfirmTutorial() { ClickWhenReady("obj_int_tutorial_buttons_left"); }

void StoryFixture::GoTo(const std::string& room_name) {
  cmn().GotoRoom(room_name);
  play().Settle();
}

void StoryFixture::Give(const std::string& item) {
  const std::string object = ItemObject(item);
  // An item that has an "inv_complex_" object is added as a compound one, the others as plain
  // items.
  if (obj("inv_complex_" + GetObjectName(object)).Exists()) return cmn().InventoryComplexItemAdd(object);
  interface().InventoryItemAdd(object);
}

}  // namespace sb
