/*
 * Plays the bonus chapter through the real menu and HUD and checks how it is unlocked and started,
 * how its task line advances, how the tutorial question behaves and when a collected set becomes
 * draggable. Most tests open the chapter with Begin and then push it forward directly, by marking
 * steps done or offering a tutorial, instead of solving puzzles. Progress is kept per progress
 * type, so the checks read the kExt record, while the win that unlocks the chapter sits in the
 * kStd record. Restarts show which state survives in the saved profile.
 */
#include <algorithm>
#include <cctype>
#include <string>

#include "game/core/level_module.h"
#include "game/interface/hud/int_button_task.h"
#include "game/places/inventory_module.h"
#include "levels/levelext/places.h"
#include "levels/levelext/walkthrough.h"
#include "tests/support/chapter_fixture.h"
#include "tests/support/goal_endings.h"
#include "tools/playtest/begin_chapter.h"

namespace sb {
namespace {

using testing::ElementsAre;
using BonusLevelTest = BonusTest;

constexpr char kExtPlay[] = "txt_dialog_playchoice_ext_button_play";

// The win flag is set on a running game and takes effect at the next start, when the menu shows
// the completion dialog and bonusunlock is set. The later second restart must not show that dialog
// again, and the play button then reads "continue" because the chapter has been started.
TEST_F(BonusLevelTest, AWonStoryUnlocksTheBonusChapterOnceAndThePlayChoiceStartsIt) {
  StartAs(kPlayer);
  profile_state().Of(ProgressType::kStd).common.gamewin = true;
  StartAgain();
  EXPECT_TRUE(Shows("complete_std"));
  EXPECT_TRUE(profile_state().bonusunlock);
  Click("dialog_common_button_center");
  Click("menu_but_play");
  EXPECT_EQ(obj("spr_dialog_playchoice_std").X(), -290);
  EXPECT_EQ(obj("spr_dialog_playchoice_ext").X(), 290);
  EXPECT_EQ(obj(kExtPlay).Text(), "str_dialog_playchoice_play");
  Click("dialog_playchoice_ext_button_play");
  play().Settle();

  EXPECT_FALSE(InMenu());
  EXPECT_EQ(profile_state().currentprogress, ProgressType::kExt);
  const ProgressCommon& bonus = profile_state().Of(ProgressType::kExt).common;
  EXPECT_TRUE(bonus.gamestart);
  EXPECT_EQ(bonus.chapter, "levelext");
  const GameTables& tables = level().game;
  EXPECT_THAT(tables.tutorial_progress, ElementsAre("tutorial_question", "tutorial_mg2"));
  EXPECT_EQ(tables.progress_names.size(), BonusWalkthrough().size() + 2);
  EXPECT_EQ(tables.level_tasks.size(), 13U);
  EXPECT_NE(cmn().FindEntry("clk_outroext"), nullptr);

  StartAgain();
  EXPECT_FALSE(Shows("complete_std"));
  Click("menu_but_play");
  EXPECT_EQ(obj(kExtPlay).Text(), "str_dialog_playchoice_continue");
}

// Marks the start step of each row done in table order and expects the task line to move to that
// row at once. The texts are numbered from 1 by position, so the first row gives leveltask_ce_1
// and the thirteenth leveltask_ce_13; inserting a row shifts every later text key.
TEST_F(BonusLevelTest, EachTaskHasItsTextAndTheLastStaysToTheEnd) {
  Begin();
  const auto task = [&] { return modules().Find<IntButtonTask>()->task_current; };
  EXPECT_EQ(task(), "none");
  int number = 0;
  for (const LevelTask& row : BonusTasks()) {
    const std::string text = "leveltask_ce_" + std::to_string(++number);
    EXPECT_TRUE(engine().strings.Has("str_dialog_task_" + text)) << text;
    cmn().SetEventDone(row.start);
    EXPECT_EQ(task(), text);
  }
  const auto words = [&](int goal) {
    return engine().strings.Get("str_dialog_task_leveltask_ce_" + std::to_string(goal));
  };
  EXPECT_THAT(GoalsEndingOnATakeTooSoon(BonusTasks(), BonusWalkthrough(), words), testing::IsEmpty());
  // The goal that sends the player for the pieces of the lock's disc calls it what the bar does.
  std::string disc = engine().strings.Get("pop_inv_ancientplateext");
  // The letter is taken as unsigned char because std::tolower is undefined for negative values,
  // which a plain char can hold.
  std::ranges::transform(disc, disc.begin(), [](unsigned char letter) { return std::tolower(letter); });
  EXPECT_THAT(words(3), testing::HasSubstr(disc));
  // Neither the last win nor the closing step starts another task, so the thirteenth stays
  // current.
  cmn().SetEventDone("win_placinggiftsext");
  cmn().SetEventDone("clk_outroext");
  EXPECT_EQ(task(), "leveltask_ce_13");

  // The task is worked out again from the saved steps, but its dialog must not pop up for a goal
  // the player has already seen.
  Restart();
  EXPECT_EQ(task(), "leveltask_ce_13");
  EXPECT_EQ(obj("obj_int_dialog_task").Alpha(), 0);
}

// What each answer leaves done, of the question and the mini-game's tutorial.
struct Answer {
  const char* button;
  bool question_done;
  bool mini_game_done;
};

// Goes through all three answers: the loop covers the right and centre buttons, and the left one,
// which plays the tutorials, follows on its own because it leads on to a second text.
TEST_F(BonusLevelTest, TheQuestionsAnswersDecideWhatIsLeft) {
  constexpr Answer kAnswers[] = {
      {"obj_int_tutorial_buttons_right", true, true},    // No: every tutorial off.
      {"obj_int_tutorial_buttons_center", true, false},  // Skip: the special one stays.
  };
  // Offers a tutorial straight from the level module, then waits a second so that its buttons can
  // appear.
  const auto offer = [&](const char* tutorial) {
    modules().Find<LevelModule>("levelext")->OfferTutorial(tutorial);
    play().Wait(1);
  };
  Begin();
  offer("tutorial_mg2");
  EXPECT_FALSE(CanClick("obj_int_tutorial_buttons_left")) << "not before the question";
  for (const Answer& answer : kAnswers) {
    offer("tutorial_question");
    EXPECT_EQ(obj("txt_int_tutorial").Text(), "str_tutorial_question");
    Click(answer.button);
    EXPECT_EQ(Done("tutorial_question"), answer.question_done) << answer.button;
    EXPECT_EQ(Done("tutorial_mg2"), answer.mini_game_done) << answer.button;
    // Empties both entries so that the next answer starts from an unanswered question; a tutorial
    // already done would not be offered again.
    profile_state().Of(ProgressType::kExt).steps["tutorial_question"] = {};
    profile_state().Of(ProgressType::kExt).steps["tutorial_mg2"] = {};
  }

  // Accepting the question goes straight on to the mini-game's tutorial without another offer, and
  // only the second click leaves both steps done.
  offer("tutorial_question");
  Click("obj_int_tutorial_buttons_left");
  play().Wait(1);
  EXPECT_EQ(obj("txt_int_tutorial").Text(), "str_tutorial_mg2");
  Click("obj_int_tutorial_buttons_left");
  EXPECT_TRUE(Done("tutorial_question") && Done("tutorial_mg2"));
  offer("tutorial_mg2");
  EXPECT_FALSE(CanClick("obj_int_tutorial_buttons_left")) << "shown once";
}

// In the advanced mode an offer shows nothing and marks both tutorials done, the mini-game's too,
// although only the question was offered.
TEST_F(BonusLevelTest, TheHarderModesOfferNoTutorial) {
  Begin();
  profile_state().gamemode = GameMode::kAdvanced;
  modules().Find<LevelModule>("levelext")->OfferTutorial("tutorial_question");
  play().Wait(1);
  EXPECT_FALSE(CanClick("obj_int_tutorial_buttons_left"));
  EXPECT_TRUE(Done("tutorial_question") && Done("tutorial_mg2"));
}

// A step counts as done when its piece is picked up, but the set may be dragged only once every
// piece has arrived in the bar. The test keeps two pieces in flight at once to tell these two
// moments apart.
TEST_F(BonusLevelTest, ASetCanBeDraggedOnlyWhenItsLastPieceHasLanded) {
  Begin();
  // The chapter's film hides the inventory bar while it plays.
  SkipVideo();
  const auto can_drag = [&] { return obj("inv_evidenceext").Number(Prop::kDrag) != 0; };
  // Returns the popup text for the set. The bar is opened first if it hides itself, and the
  // pointer is moved back to the field's centre at the end so that the next call hovers afresh.
  const auto popup_on_hover = [&] {
    if (interface().InventoryAutoHideGet()) interface().InventoryOpen();
    interface().InventoryShowObject("inv_evidenceext");
    play().Wait(1);
    play().Move("inv_evidenceext");
    play().Wait(1);
    const std::string text = obj("txt_int_popup").Text();
    play().Move(kFieldCentre);
    play().Wait(1);
    return text;
  };
  // Imitates a pickup: the step is marked done first, then the sprite flies to the bar, and the
  // set is updated in the callback when it lands. The callback copies `step` because it runs after
  // this lambda has returned.
  const auto take = [&](int piece) {
    const std::string step = "get_evidenceext" + std::to_string(piece);
    scene().Create("spr_" + step, ObjectKind::kSprite, kLevelRoot).SetPos(kFieldCentre);
    cmn().SetEventDone(step);
    interface().InventoryItemAdd("inv_evidenceext", "spr_" + step, [=, this] {
      ld().GetInventoryModule()->ProcessGetSetPiece("evidenceext", step);
    });
  };
  for (const int piece : {1, 2, 3}) take(piece);
  play().Settle();
  EXPECT_FALSE(can_drag());
  EXPECT_EQ(obj("anm_evidenceext").Number(Prop::kFrame), 3);
  EXPECT_TRUE(obj("inv_evidenceext3").Visible());
  EXPECT_FALSE(obj("inv_evidenceext4").Visible());
  EXPECT_EQ(popup_on_hover(), "pop_inv_evidenceext_3");

  // Piece 5 leaves 0.3 seconds before piece 4, so there is a moment when all five steps are done
  // but only four pieces have landed. Dragging must still be off then, and comes on after piece 4
  // lands.
  take(5);
  play().Wait(0.3f);
  take(4);
  play().WaitUntil([&] { return obj("inv_evidenceext5").Visible(); }, "the first landing");
  EXPECT_FALSE(can_drag());
  play().Settle();
  EXPECT_TRUE(can_drag());
  EXPECT_EQ(obj("anm_evidenceext").Number(Prop::kFrame), 5);
  EXPECT_EQ(popup_on_hover(), "pop_inv_evidenceext_all");
}

// Checks the play-test helper on a player with no profile: it must leave the story won, the bonus
// chapter started and the named player current.
TEST_F(BonusLevelTest, BeginExtStartsTheChapterFromTheMenuForANewPlayer) {
  Start();
  BeginBonusChapter(play(), "Robin");
  EXPECT_EQ(play().Room(), kBonusStartRoom);
  EXPECT_EQ(engine().platform.profiles.CurrentPlayer(), "Robin");
  EXPECT_TRUE(profile_state().Of(ProgressType::kStd).common.gamewin);
  EXPECT_TRUE(profile_state().Of(ProgressType::kExt).common.gamestart);
  EXPECT_EQ(cmn().ActiveProgressType(), ProgressType::kExt);
}

}  // namespace
}  // namespace sb
