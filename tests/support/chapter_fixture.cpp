/*
 * Takes up a chapter at a chosen step and plays it as a test directs. Both ways in meet in
 * WriteSavedGame, which builds the player's record and saves it. Straight, that happens inside the
 * menu's set-up, through a callback left in `on_next_menu_` before the start; through the menu,
 * the save is written in the running game, which is then restarted and clicked through. The other
 * helpers wait for an object, a step or a room before they act or return, as the game goes on in
 * its own time.
 */
#include "tests/support/chapter_fixture.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/platform/profile_store.h"
#include "game/core/optional_modules.h"
#include "game/core/story_shortcuts.h"
#include "levels/level/story_level.h"
#include "levels/levels.h"
#include "tests/support/restart_facts.h"

namespace sb {
namespace {

constexpr char kConversation[] = "int_dialog_character";
constexpr char kFlashback[] = "int_dialog_story";
constexpr char kBarPress[] = "obj_int_blackbartext_transpanent";
constexpr int kMostRemarksInARow = 5;
constexpr float kBarSlideSeconds = 1;
constexpr int kIntroCards = 2;

// Both "bunny" and "inv_bunny" give "inv_bunny".
std::string ItemObject(const std::string& item) { return item.starts_with("inv_") ? item : "inv_" + item; }

}  // namespace

ChapterFixture::ChapterFixture(const Chapter& chapter, WayIn way) : chapter_(&chapter), way_(way) {
  if (way_ == WayIn::kThroughMenu) {
    // The fixture's own menu and chapter give way to the game's.
    RegisterLevels(registry);
    return;
  }
  registry.Add<StoryLevel>(LevelModulePath(StoryLevel::kName));
  set_up_menu = [this] { SetUpMenu(); };
}

// The menu passes the player on only at the start of the process, so that a return to it can be seen.
void ChapterFixture::SetUpMenu() {
  common().is_inmenunow = true;
  // The callback is taken out before it runs, so it runs once and a later visit to the menu stays
  // there.
  Invoke(std::exchange(on_next_menu_, {}));
}

void ChapterFixture::StartAt(const std::string& step, const std::string& room) {
  if (way_ == WayIn::kThroughMenu) {
    SaveAt(step, room);
    return Restart();
  }
  // Runs during the Start below, once the menu is set up. The record must be written before
  // ResumeStory reads it.
  on_next_menu_ = [=, this] {
    MakePlayer();
    WriteSavedGame(step, room);
    ResumeStory(level());
  };
  Start();
  // Still being in the menu means that the record was not taken up.
  if (InMenu()) throw std::invalid_argument("the chapter cannot start at " + step);
}

void ChapterFixture::SaveAt(const std::string& step, const std::string& room) {
  // The player is made once; later saves change the same record.
  if (!has_player_) MakePlayer();
  WriteSavedGame(step, room);
}

void ChapterFixture::Begin() {
  if (way_ == WayIn::kStraight) {
    // Must be set before the record is written, or the tutorials' keys would be entered as done.
    // Through the menu no record is written here, so they are still open anyway.
    tutorials = true;
    return StartAt(chapter_->opening_step, chapter_->start_room);
  }
  MakePlayer();
  Restart();
}

void ChapterFixture::Restart(const Callback& while_closed) {
  if (way_ == WayIn::kStraight) {
    // Only resumes: no player is made and nothing is written, so the test sees what came back from
    // disk.
    on_next_menu_ = [this] { ResumeStory(level()); };
    return GameFixture::Restart(while_closed);
  }
  StartAgain(while_closed);
  // The end of the story is told once, on the next start.
  if (Shows("complete_std")) Click("dialog_common_button_center");
  Click("menu_but_play");
  Click(chapter_->play_choice);
  play().Settle();
}

// Through the menu the player is made in the first start's dialog, as one who has won the chapters before
// this one; straight, the record is written as the menu would.
void ChapterFixture::MakePlayer() {
  has_player_ = true;
  if (way_ == WayIn::kThroughMenu) {
    StartAs(kPlayer);
  } else {
    engine().platform.profiles.AddPlayer(kPlayer);
    common().ProfileSet(kPlayer, /*skip_check=*/true);
    profile_state().currentprogress = chapter_->progress;
  }
  // Changes the record in memory only; WriteSavedGame or the next quit saves it.
  for (const ProgressType won : chapter_->won_before) profile_state().Of(won).common.gamewin = true;
}

void ChapterFixture::WriteSavedGame(const std::string& step, const std::string& room_name) {
  std::vector<std::string> done = chapter_->walkthrough;
  // The named step itself stays open: of the steps a, b, c, starting at c leaves a and b done. The
  // extra steps and the tutorials' keys are added after the cut, so it cannot remove them.
  const auto first_open = std::ranges::find(done, step);
  if (first_open == done.end()) throw std::invalid_argument(step + " is not a step of the walkthrough");
  done.erase(first_open, done.end());
  done.insert(done.end(), also_done.begin(), also_done.end());
  if (!tutorials) done.insert(done.end(), chapter_->tutorials.begin(), chapter_->tutorials.end());

  Progress& progress = ChapterProgress();
  if (!keep_steps) progress.steps.clear();
  // Replaces the whole entry, so even with `keep_steps` a board saved under one of these steps is
  // lost. `edit_profile` runs later and can put one in.
  for (const std::string& name : done)
    progress.steps[name] = {.done = true, .start = name.starts_with("win_")};
  // Comes after the loop above, so a step named in both `also_done` and `not_done` ends up open.
  for (const std::string& name : not_done) progress.steps.erase(name);
  // A saved game is of a chapter begun, which the play choice goes on with.
  progress.common.gamestart = true;
  progress.common.chapter = chapter_->level;
  if (!room_name.empty()) progress.common.currentroom = room_name;
  // Last before the save, so it can overrule everything set above.
  if (edit_profile) edit_profile(profile_state());
  common().SaveProfiles();
}

bool ChapterFixture::Done(const std::string& step) const { return ChapterProgress().IsDone(step); }

bool ChapterFixture::Holds(const std::string& item) const {
  return interface().InventoryHolds(ItemObject(item));
}

void ChapterFixture::WaitFor(const std::string& object) {
  // All three are needed: an object may be shown and take input and still lie under another.
  play().WaitUntil([&] { return obj(object).IsShown() && obj(object).IsInputEnabled() && CanClick(object); },
                   object + " to come within reach");
}

void ChapterFixture::WaitForStep(const std::string& step) {
  play().WaitUntil([&] { return Done(step); }, step);
  play().Settle();
}

void ChapterFixture::WaitForRoom(const std::string& name) {
  play().WaitUntil([&] { return play().Room() == name; }, name);
  play().Settle();
}

void ChapterFixture::ClickWhenReady(const std::string& object) {
  WaitFor(object);
  Click(object);
}

// An item that is not held fails at once, before any scrolling. A bar that hides itself has to be
// opened first, and the wait lets it come to rest, so that a click or drag meets the item where it
// is.
void ChapterFixture::BringIntoReach(const std::string& item) {
  if (!Holds(item)) throw PlayError(item + " is not held");
  if (interface().InventoryAutoHideGet()) interface().InventoryOpen();
  interface().InventoryShowObject(item);
  play().Wait(kBarSlideSeconds);
}

void ChapterFixture::Use(const std::string& item, const Target& place) {
  BringIntoReach(ItemObject(item));
  play().Drag(ItemObject(item), place);
  play().Settle();
}

void ChapterFixture::OpenItem(const std::string& compound_item) {
  BringIntoReach(ItemObject(compound_item));
  Click(ItemObject(compound_item));
}

float ChapterFixture::PartAlpha(const std::string& animation, const std::string& tag) const {
  const Obj part = Part(animation, tag);
  // An alpha of 0 is a part that is there but invisible, so a missing one needs a value of its
  // own.
  return part.Exists() ? part.Alpha() : -1;
}

Obj ChapterFixture::Part(const std::string& animation, const std::string& tag) const {
  for (const std::string& part : obj(animation).Children()) {
    // The first child with the tag wins; a child that has none is read as having an empty one.
    if (obj(part).Get(Prop::kAnimTag).value_or("").Text() == tag) return obj(part);
  }
  return obj("");
}

void ChapterFixture::CloseZone() { ClickWhenReady("obj_int_frame_subroom_button_over"); }

void ChapterFixture::PressRemarkAway() {
  ClickWhenReady(kBarPress);
  // The first press is made above, so the count starts at 1 and there are four rounds. Each waits
  // until the bar is gone or can be pressed again. If it can still be pressed in the fourth round,
  // that fifth press is followed by the error.
  for (int pressed = 1; pressed < kMostRemarksInARow; ++pressed) {
    play().WaitUntil([this] { return obj("int_blackbartext_impl").Alpha() == 0 || CanClick(kBarPress); },
                     "the remark to go");
    if (!CanClick(kBarPress)) return;
    Click(kBarPress);
  }
  throw PlayError("the remarks do not stop coming");
}

// Ends when the dialog has been gone for longer than the pause between two of its pages.
void ChapterFixture::ClickThrough(const std::string& dialog) {
  // Guards against a dialog that never ends. Reaching it raises no error, so a longer dialog would
  // be left open.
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

void ChapterFixture::TalkThrough() { ClickThrough(kConversation); }
void ChapterFixture::WatchFlashback() { ClickThrough(kFlashback); }

void ChapterFixture::SkipTalk() { ClickWhenReady("obj_int_dialog_character_skip"); }
void ChapterFixture::SkipVideo() { ClickWhenReady("obj_int_dialog_video_skip"); }
void ChapterFixture::ConfirmTutorial() { ClickWhenReady("obj_int_tutorial_buttons_left"); }

void ChapterFixture::SkipCards() {
  // Both cards are the same object, so each click waits for it to come within reach again.
  for (int card = 0; card < kIntroCards; ++card) {
    WaitFor("obj_intro_logo");
    play().Click("obj_intro_logo");
  }
}

void ChapterFixture::SkipIntro() {
  SkipCards();
  SkipVideo();
  WaitForRoom("rm_menu");
}

void ChapterFixture::StartAs(const std::string& player) {
  Start();
  SkipIntro();
  play().Type(player);
  Click("dialog_addprofile_button_center");
}

void ChapterFixture::StartAgain(const Callback& while_closed) {
  // Names the base class on purpose: this class's own Restart calls StartAgain, and the two would
  // call each other without end.
  GameFixture::Restart(while_closed);
  SkipIntro();
}

bool ChapterFixture::Shows(const std::string& message) const {
  return modules().Find<SystemDialogs>()->IsShown("common") &&
         obj("txt_dialog_common").Text() == "str_dialog_common_" + message;
}

void ChapterFixture::GoTo(const std::string& room_name) {
  cmn().GotoRoom(room_name);
  play().Settle();
}

void ChapterFixture::Give(const std::string& item) {
  const std::string object = ItemObject(item);
  // An item with a compound object of its own goes in by another call. Neither branch settles;
  // Hand and Use do that afterwards.
  if (obj("inv_complex_" + GetObjectName(object)).Exists()) return cmn().InventoryComplexItemAdd(object);
  interface().InventoryItemAdd(object);
}

std::set<std::string> ChapterFixture::Facts(const std::vector<std::string>& places) const {
  // Keeps the walkthrough's order and drops the steps still open, so a step that a restart forgets
  // shows up as a lost fact.
  std::vector<std::string> done = chapter_->walkthrough;
  std::erase_if(done, [this](const std::string& step) { return !Done(step); });
  return SeenFacts(level().scene, done, play().Items(), places);
}

void ChapterFixture::ExpectARestartToKeep(const std::vector<std::string>& places,
                                          const std::function<void()>& come_back) {
  // The zone is closed and the game settled before the first look, so that nothing still moving
  // counts as a change.
  if (common().IsInSubRoom()) CloseZone();
  play().Settle();
  const std::set<std::string> before = Facts(places);
  if (come_back) {
    come_back();
  } else {
    Restart();
  }
  // Both looks take the same places. The difference is compared as text, so a failure prints the
  // facts themselves, and the test goes on after it.
  EXPECT_EQ(LostAndGained(before, Facts(places)), "");
}

}  // namespace sb
