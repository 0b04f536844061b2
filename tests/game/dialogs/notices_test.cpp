/*
 * Checks the messages that come up over the parlour: the remark bar, the notice box, the tutorial
 * box, the task toast and the teleport hint. The tests show a message, let time pass with play()
 * and then see how it ends, by a press, by a button or by its own clock. The list of calls tells
 * whether a callback ran, and room_presses whether a press got through to the room beneath.
 */
#include "game/core/messages.h"
#include "game/interface/dialogs/int_dialog.h"
#include "game/interface/dialogs/int_dialog_task.h"
#include "tests/game/dialogs/parlour.h"

namespace sb {
namespace {

using testing::ElementsAre;

using RemarkBar = Parlour;

TEST_F(RemarkBar, ShowsTheLastRemarkUntilItIsPressedEvenUnderALock) {
  Start();
  const Obj bar = obj("int_blackbartext_impl");
  ld().ShowBbt("parlour_cold");
  ld().ShowBbt("parlour_dark");
  // So soon after the show the bar cannot be pressed yet, and the click throws instead of missing
  // quietly.
  EXPECT_THROW(play().Click("obj_int_blackbartext_transpanent"), PlayError);
  play().Wait(5);
  EXPECT_EQ(obj("txt_int_blackbartext").Text(), "bbt_parlour_dark");
  EXPECT_EQ(bar.Alpha(), 1);

  // The press has to work under a lock as well, or a remark shown before the lock would stay in
  // the way until the lock was lifted.
  common_impl().Lock(true);
  play().Click("obj_int_blackbartext_transpanent");
  play().Wait(0.4f);
  EXPECT_EQ(bar.Alpha(), 0);
  EXPECT_FALSE(obj("int_blackbartext").Input());
}

// An unvoiced remark has no end of its own: left alone, it is still there to be read a minute on, and so
// is the one that replaces it.
TEST_F(RemarkBar, AnUnvoicedRemarkStaysHoweverLongItIsLeft) {
  constexpr float kAMinute = 60;
  Start();
  const Obj bar = obj("int_blackbartext_impl");
  ld().ShowBbt("parlour_cold");
  play().Wait(kAMinute);
  EXPECT_EQ(bar.Alpha(), 1);
  // Alpha alone would not do: without input the bar would be seen but could not be pressed away.
  EXPECT_TRUE(obj("int_blackbartext").Input());

  ld().ShowBbt("parlour_dark");
  play().Wait(kAMinute);
  EXPECT_EQ(bar.Alpha(), 1);
  EXPECT_EQ(obj("txt_int_blackbartext").Text(), "bbt_parlour_dark");
  EXPECT_TRUE(obj("int_blackbartext").Input());
}

TEST_F(RemarkBar, ASpeakersLipSyncSurvivesAReplacementAndEndsTheRemark) {
  Start();
  ld().ShowBbt("parlour_cold");
  play().Settle();
  // The speaker's name picks the avatar in the bar, the voice picks the lip-sync video, the sprite
  // is the one hidden in the room meanwhile, and the function runs when the voice ends.
  ld().ShowBbt("parlour_dark", Speaker{"nick", "aud_greeting_voc", "spr_parlour_nick", Note("spoken")});
  play().Wait(0.8f);
  EXPECT_TRUE(obj("spr_int_blackbartext_character_nick").IsShown());
  EXPECT_TRUE(obj("vid_parlour_vid_greeting_voc").IsShown());
  EXPECT_EQ(obj("spr_parlour_nick").Alpha(), 0);

  // At 2 in all the voice is over, and that ends the remark without a press: the sprite is back
  // and both bar and video are gone.
  play().Wait(1.2f);
  EXPECT_THAT(calls, ElementsAre("spoken"));
  EXPECT_EQ(obj("spr_parlour_nick").Alpha(), 1);
  EXPECT_EQ(obj("int_blackbartext_impl").Alpha(), 0);
  EXPECT_FALSE(obj("vid_parlour_vid_greeting_voc").IsShown());
}

TEST_F(RemarkBar, ASpeakersEndFunctionMayShowTheNextRemark) {
  Start();
  // The reply is shown from inside the end of the remark before it, so the closing of the old
  // remark must not take the new one with it.
  const Callback reply = [this] { ld().ShowBbt("parlour_cold"); };
  ld().ShowBbt("parlour_dark", Speaker{"nick", "aud_greeting_voc", "spr_parlour_nick", reply});
  play().Wait(2);
  EXPECT_EQ(obj("txt_int_blackbartext").Text(), "bbt_parlour_cold");
  EXPECT_EQ(obj("int_blackbartext_impl").Alpha(), 1);
}

using NoticeBox = Parlour;

TEST_F(NoticeBox, ClosesAtAPressOrWhenItsButtonIsReady) {
  Start();
  const Obj box = obj("int_dialog");
  interface().DialogShow("str_dialog_hnt_not_ready");
  EXPECT_EQ(box.InputRect()->h, 450);
  // The box about the hint ignores news of another button and closes only when its own is ready.
  interface().DialogAutoClose("skip");
  EXPECT_TRUE(box.Input());
  interface().DialogAutoClose("hint");
  play().Settle();
  EXPECT_FALSE(box.IsShown());

  // With nullopt the box waits for no button, so the same call leaves it up and it takes a press
  // to close it.
  interface().DialogShow("str_parlour_nick1_3", std::nullopt);
  interface().DialogAutoClose("hint");
  EXPECT_EQ(box.Pos(), kFieldCentre);
  Click("obj_dialog_transpanent");
  EXPECT_FALSE(box.IsShown());
  EXPECT_EQ(room_presses, 0);
}

TEST_F(NoticeBox, StandsPicturesUnderTheirTextOnly) {
  Start();
  const Obj first = obj("spr_parlour_legend_1");
  const Obj second = obj("spr_parlour_legend_2");
  // Both pictures are tied to one text before it is shown; the other text, shown at the end, must
  // come without them.
  for (const Obj& picture : {first, second}) {
    modules().Find<IntDialogImpl>()->PicturesAdd("str_parlour_nick1_2", picture.Name());
  }
  interface().DialogShow("str_parlour_nick1_2");
  const Rect text = obj("txt_int_dialog").BoundsIn();
  EXPECT_NEAR(first.BoundsIn().x, text.x, 1);
  // The pictures form a column: the second starts where the first ends, and the last must end
  // within the bounds of the text. The margin of 1 allows for rounding.
  EXPECT_NEAR(second.BoundsIn().y, first.BoundsIn().y + first.BoundsIn().h, 1);
  EXPECT_LE(second.BoundsIn().y + second.BoundsIn().h, text.y + text.h + 1);
  EXPECT_LE(obj("txt_parlour_legend_1").DrawSize().y, first.DrawSize().y);

  interface().DialogShow("str_parlour_nick1_1");
  EXPECT_FALSE(first.IsShown());
}

// However long a text, shrinking it to fit its box ends while it can still be read.
TEST_F(NoticeBox, AnyTextShrinksNoFurtherThanReadable) {
  Start();
  interface().DialogTaskShow("parlour_wall", "new_task", {});
  interface().DialogShow("str_parlour_wall_1");
  common_impl().Start({.object_name = "wall", .max_number = 2});
  for (const char* text : {"txt_int_dialog_task_description", "txt_int_dialog", "txt_int_dialog_character"}) {
    EXPECT_GE(obj(text).Number(Prop::kFontSize), 10) << text;
  }
  play().Settle();
  // The talk must still answer to a press with so long a text; with a max_number of 2, one press
  // ends it.
  Click(kFieldCentre);
  EXPECT_FALSE(obj("int_dialog_character").Input());
}

using TutorialMessage = Parlour;

TEST_F(TutorialMessage, ABlockingBoxIsAnsweredOnlyByItsButtons) {
  Start();
  const Subscription answers = engine().bus.Subscribe<Event_Tutorial_Click>(
      [this](const Event_Tutorial_Click& click) { calls.push_back(click.button_id); });
  for (const std::string side : {"left", "right", "center"}) {
    interface().TutorialShow("str_parlour_nick1_2", {.block_input = true});
    play().Settle();
    // A press away from the buttons must neither count as an answer nor reach the room.
    play().Click(Vec2{20, 20});
    Click("obj_int_tutorial_buttons_" + side);
  }
  // One id for each pass, in the order of the sides: left gives yes, right gives no and center
  // gives skip.
  EXPECT_THAT(calls, ElementsAre("yes", "no", "skip"));
  EXPECT_EQ(reports.lines.front(), "Tutorial interactive_help_yes 15");
  EXPECT_EQ(room_presses, 0);
}

TEST_F(TutorialMessage, TheNextBoxWaitsForTheOldOneAndItsArrows) {
  steps = {"tutorial_specialfeatureson"};
  Start();
  interface().TutorialShow("str_parlour_nick1_1", {.arrows = TutorialArrows(2)});
  cmn().SetEventDone("tutorial_specialfeatureson");
  // This comes while the first box is still up with its two arrows. The new box has one arrow, so
  // arrow 2 must be gone by the time its text shows.
  interface().TutorialShow("str_parlour_nick1_2", {.arrows = TutorialArrows{{.pos = {0, 270}, .ang = kPi}}});
  play().Settle();
  EXPECT_EQ(obj("txt_int_tutorial").Text(), "str_parlour_nick1_2");
  EXPECT_FALSE(obj("spr_int_tutorial_arrow_2").Exists());
  EXPECT_FALSE(obj("obj_int_tutorial_buttons_center").IsShown());
  play().Wait(0.45f);
  // The arrow moves to and fro: placed at 270, it is caught about 20 away from there.
  EXPECT_NEAR(obj("spr_int_tutorial_arrow_1").Y(), 250, 1);
  // A box that does not block has no center button here, yet its own layer still lies under a
  // press in the corner until the box is hidden.
  EXPECT_EQ(scene().GetInput().HitTest({20, 20}), "obj_int_tutorial_transpanent");

  interface().TutorialHide();
  play().Settle();
  play().Click(kFieldCentre);
  EXPECT_EQ(room_presses, 1);
}

// The task toast of the parlour, read as its letters are typed.
class Toast : public Parlour {
 protected:
  IntDialogTask& toast() const { return *modules().Find<IntDialogTask>(); }
  std::string Typed() const { return obj("txt_int_dialog_task_description").ShownText(); }
};

TEST_F(Toast, TypesWholeLettersHoldsAndCloses) {
  Start();
  interface().DialogTaskShow("parlour_ru", "new_task", Note("closed"));
  // Cyrillic letters take two bytes each in UTF-8, so typing has to go by letters: a cut by bytes
  // could end in half of one.
  EXPECT_EQ(Typed(), "С");
  play().Wait(1.3f);
  EXPECT_EQ(Typed(), "Сне");
  // At 3.1 in all the typing is over and show marks the hold; 3.5 later the toast has closed, hide
  // is set and the callback has run.
  play().Wait(1.8f);
  EXPECT_TRUE(toast().show);
  EXPECT_EQ(Typed(), "Снег!");
  play().Wait(3.5f);
  EXPECT_TRUE(toast().hide);
  EXPECT_THAT(calls, ElementsAre("closed"));
}

// A press while it types closes it at once; the typing runs on unseen, after which it counts as held for the
// hold's time, and the next press reaches the room.
TEST_F(Toast, PressedWhileItTypesItClosesAtOnceAndTypesOn) {
  Start();
  interface().DialogTaskShow("parlour");
  play().Wait(1);
  // The point is taken while the card can be seen, because the last press aims at the same place
  // after it has gone.
  const Vec2 card = play().PointOf("obj_int_dialog_task");
  play().Click(card);
  play().Wait(1);
  EXPECT_EQ(obj("obj_int_dialog_task").Alpha(), 0) << "closed before the typing ends";
  EXPECT_TRUE(toast().hide);
  // At about 3.2 from the start the unseen typing has run its full time, so show is set although
  // the card stays invisible.
  play().Wait(1.2f);
  EXPECT_TRUE(toast().show) << "the typing has ended";
  EXPECT_EQ(obj("obj_int_dialog_task").Alpha(), 0);
  play().Click(card);
  EXPECT_EQ(room_presses, 1);
}

// However long its goal, the toast is held for as long as it typed, and then closes.
TEST_F(Toast, HoldsAsLongAsItTypedHoweverLongItsGoal) {
  Start();
  interface().DialogTaskShow("parlour");
  // Typing and hold take SHOWED_TIME each, so the hold ends at twice that. The checks stand 0.2
  // before and 0.2 after that point, and the last wait leaves time for the closing.
  play().Wait(2 * IntDialogTask::SHOWED_TIME - 0.2f);
  EXPECT_TRUE(toast().show);
  play().Wait(0.4f);
  EXPECT_FALSE(toast().show);
  play().Wait(1);
  EXPECT_TRUE(toast().hide);
}

// A tip comes beside the goal, which types on and stays its time; a goal that comes while a tip is up shows
// at once.
TEST_F(Toast, TypesOnBesideATip) {
  Start();
  const Obj card = obj("obj_int_dialog_task");
  interface().DialogTaskShow("parlour", "new_task", Note("closed"));
  play().Wait(1);
  interface().TutorialShow("str_parlour_nick1_1");
  // At 3.2 from the start the goal is past its typing and in its hold, as it would be without the
  // tip, and its callback has not run yet.
  play().Wait(2.2f);
  EXPECT_EQ(card.Alpha(), 1);
  EXPECT_TRUE(toast().show);
  EXPECT_TRUE(calls.empty());

  play().WaitUntil([&] { return toast().hide; }, "the goal to end");
  EXPECT_THAT(calls, ElementsAre("closed"));
  // The tip has not been hidden, so this goal must show beside it and not wait for it to go.
  interface().DialogTaskShow("parlour_ru");
  play().Wait(0.5f);
  EXPECT_EQ(card.Alpha(), 1);
}

using Teleport = Parlour;

TEST_F(Teleport, TravelsByButtonOrPictureAndStaysWhenClosed) {
  Start();
  engine().strings.Set("pop_yard", "The Yard");
  // Each control is paired with the room the player should end up in: closing stays in the
  // parlour, while the picture and the button both travel.
  const std::pair<const char*, const char*> cases[] = {{"obj_int_dialog_hint_close", "rm_parlour"},
                                                       {"spr_int_dialog_hint", "rm_yard"},
                                                       {"obj_int_dialog_hint_teleport", "rm_yard"}};
  for (const auto& [control, arrival] : cases) {
    // Set anew for each case, since the hint must clear it whichever control ends it.
    common_impl().show_hint.dialog = "get_key";
    interface().DialogHintShow("rm_yard");
    play().Settle();
    Click(control);
    EXPECT_EQ(play().Room(), arrival) << control;
    EXPECT_EQ(common_impl().show_hint.dialog, "");
    EXPECT_FALSE(obj("int_dialog_hint").IsShown());
    // Brings the player back, so that the next case starts from the parlour too.
    common().GotoRoom("rm_parlour");
    play().Settle();
  }
}

}  // namespace
}  // namespace sb
