/*
 * Plays conversations in the parlour and checks the panel, the speakers and the room during and
 * after them. A ConversationPlan goes to common_impl().Start, a press moves it on or a skip cuts
 * it short, and SwitchFrase and end_trigger write to one list, so a whole run can be compared at
 * once. Object and text names are built from the plan's id: nick1 leads to dlg_parlour_nick1 and,
 * for its second phrase, str_parlour_nick1_2.
 */
#include "game/interface/dialogs/int_dialog_character.h"
#include "tests/game/dialogs/parlour.h"

namespace sb {
namespace {

using testing::ElementsAre;

constexpr char kPhrase[] = "txt_int_dialog_character";
constexpr char kSkip[] = "obj_int_dialog_character_skip";

// A conversation in the parlour, its phrase switches and its end noted.
class Talk : public Parlour {
 protected:
  // The talk ends on reaching max_number, so that number is reported but is one past the last
  // phrase to be read. With 2, phrase 1 is shown, and the press after it notes "2" and then "end";
  // with 4, it takes three accepted presses.
  ConversationPlan Plan(const std::string& id, int max_number) {
    return {.object_name = id,
            .max_number = max_number,
            .SwitchFrase = [this](int phrase) { calls.push_back(std::to_string(phrase)); },
            .end_trigger = Note("end")};
  }
  void Begin(const ConversationPlan& plan) {
    common_impl().Start(plan);
    // Lets the opening finish, since a press that comes too early is not taken.
    play().Settle();
  }
};

TEST_F(Talk, GoesPhraseByPhraseAndGivesTheRoomBack) {
  Start();
  // The sprite named here is the character as he stands in the room: he is hidden while the dialog
  // shows him and comes back at its end.
  common_impl().dialog_character_loc = {"spr_parlour_nick"};
  Begin(Plan("nick1", 4));
  EXPECT_TRUE(obj("dlg_parlour_nick1").IsShown());
  EXPECT_EQ(obj("spr_parlour_nick").Alpha(), 0);

  play().Click(kFieldCentre);
  play().Wait(0.3f);
  Click(kFieldCentre);  // Too early: neither the panel nor the room takes it.
  EXPECT_EQ(obj(kPhrase).Text(), "str_parlour_nick1_2");

  Click(kFieldCentre);
  // A phrase has to fit its panel, whatever its length: drawn, it may be at most 100 high.
  EXPECT_LE(obj(kPhrase).DrawSize().y, 100);
  Click("obj_int_dialog_character_input");
  EXPECT_THAT(calls, ElementsAre("1", "2", "3", "4", "end"));
  EXPECT_FALSE(obj("dlg_parlour_nick1").IsShown());
  EXPECT_FALSE(obj("int_dialog_character").Input());
  EXPECT_EQ(obj("spr_parlour_nick").Alpha(), 1);
  // The panel kept every press so far from the room. The next one must get through, which shows
  // that the input was given back.
  EXPECT_EQ(room_presses, 0);
  play().Click(kFieldCentre);
  EXPECT_EQ(room_presses, 1);
}

TEST_F(Talk, ASkipEndsItOnceAndIsReportedOnPhones) {
  options.config.Set("platform", "ios");
  Start();
  Begin(Plan("nick1", 4));
  play().Click(kSkip);
  // This second skip comes while the first is still closing the panel, and the end must be noted
  // only once all the same.
  modules().Find<IntDialogCharacter>()->SkipClick();
  play().Settle();
  EXPECT_THAT(calls, ElementsAre("1", "end"));

  Begin(Plan("nick2", 2));
  Click(kFieldCentre);
  // The last word tells a skipped talk from one read to its end: yes for nick1, no for nick2.
  EXPECT_THAT(reports.lines, ElementsAre("StartCutScene nick1", "EndCutScene nick1 yes",
                                         "StartCutScene nick2", "EndCutScene nick2 no"));
}

TEST_F(Talk, TheEndFunctionMayStartTheNextOne) {
  Start();
  ConversationPlan first = Plan("nick1", 2);
  // The next talk starts from inside the end of the first, so the panel must be finished with the
  // first plan before it calls this, or its clearing up would hit the second.
  first.end_trigger = [this] { common_impl().Start(Plan("nick2", 2)); };
  Begin(first);
  Click(kFieldCentre);
  EXPECT_EQ(obj(kPhrase).Text(), "str_parlour_nick2_1");
  EXPECT_FALSE(obj("dlg_parlour_nick1").IsShown());
  Click(kFieldCentre);
  EXPECT_THAT(calls, ElementsAre("1", "2", "1", "2", "end"));
}

TEST_F(Talk, TwoSpeakersTakeTurnsBetweenVideoAndStillFace) {
  Start();
  ConversationPlan plan = Plan("pair1", 3);
  // Entry n says where the video of phrase n goes: phrase 1 to lipsing_root_2, phrase 2 to
  // lipsing_root_1. The still face with the other number is shown meanwhile, voc_1 in phrase 1 and
  // voc_2 in phrase 2.
  plan.voc_rules = {"2", "1"};
  Begin(plan);
  const Obj first = obj("vid_parlour_vid_parlour_pair1_1_voc");
  const Obj second = obj("vid_parlour_vid_parlour_pair1_2_voc");
  EXPECT_EQ(first.Parent(), "dlg_parlour_pair1_lipsing_root_2");
  EXPECT_TRUE(first.Playing());
  EXPECT_TRUE(obj("spr_parlour_pair1_voc_1").IsShown());
  EXPECT_FALSE(obj("spr_parlour_pair1_voc_2").IsShown());

  Click(kFieldCentre);
  EXPECT_FALSE(first.IsShown());
  EXPECT_EQ(second.Parent(), "dlg_parlour_pair1_lipsing_root_1");
  EXPECT_TRUE(obj("spr_parlour_pair1_voc_2").IsShown());
  Click(kSkip);
  EXPECT_EQ(second.Parent(), "");
}

TEST_F(Talk, AChosenQuestionIsAnsweredAndLeavesTheMenu) {
  Start();
  Begin(Plan("nick1", 4));
  // A choice counts along this list: choice 2 is the number 7, so the answer's text ends in
  // answer_7, and 7 is then taken out, which leaves 4.
  common_impl().frases = {4, 7};
  common_impl().ShowDialogQuestions(2);
  play().Settle();
  Click("obj_int_dialog_character_input");
  Click("spr_int_dialog_character_choise_2");
  EXPECT_EQ(obj(kPhrase).Text(), "str_parlour_nick1_answer_7");
  EXPECT_THAT(common_impl().frases, ElementsAre(4));
  Click(kFieldCentre);
  EXPECT_EQ(obj(kPhrase).Text(), "str_parlour_nick1_3");
}

TEST_F(Talk, ThePanelChangesItsTextInPlaceAndKeepsAvatars) {
  Start();
  Begin(Plan("nick1", 4));
  interface().DialogCharacterShowAvatar("nick", true);
  // The text is set first and Change then brings it in. No new phrase begins, so the avatar stays
  // until the skip takes it off.
  common_impl().answer_text = "str_parlour_nick1_2";
  modules().Find<IntDialogCharacter>()->Change();
  play().Wait(1);
  EXPECT_EQ(obj(kPhrase).Text(), "str_parlour_nick1_2");
  EXPECT_TRUE(obj("spr_int_dialog_character_nick").IsShown());
  Click(kSkip);
  EXPECT_EQ(obj("spr_int_dialog_character_nick").Parent(), "");
}

TEST_F(Talk, MakesAVideoForEachPhraseThatHasFootage) {
  Start();
  Begin(Plan("nick1", 4));
  // Phrase 1 has no footage, so no object may be made for it; phrase 2 has some, and its video
  // must go when the talk is skipped.
  EXPECT_FALSE(obj("vid_parlour_vid_parlour_nick1_1_voc").Exists());
  Click(kFieldCentre);
  const Obj video = obj("vid_parlour_vid_parlour_nick1_2_voc");
  EXPECT_TRUE(video.IsShown());
  EXPECT_TRUE(video.Playing());
  Click(kSkip);
  EXPECT_EQ(video.Parent(), "");
}

TEST_F(Talk, WithAWidgetListItBorrowsTheCharacterOfItsShortId) {
  Start();
  interface().WidgetAdd(InterfaceWidget_Inventory, 9);
  interface().WidgetAdd(InterfaceWidget_BtnMenu, 20);
  // The character already stands in the room, and the id pair1_again leads to it by its shorter
  // form, pair1. Being only borrowed, it must still be there after the talk, with its mouth
  // visible again and the video gone.
  const Obj character = obj("dlg_parlour_pair1").AttachTo("rm_parlour");
  const Obj mouth = scene().Create("spr_parlour_pair1_lipsing", ObjectKind::kSprite, character.Name());
  const Obj video = obj("vid_parlour_vid_greeting_voc");
  ConversationPlan plan = Plan("pair1_again", 2);
  // The voice picks the video here: aud_greeting_voc leads to vid_parlour_vid_greeting_voc, and
  // not the plan's id and phrase number.
  plan.voc_list = {"aud_greeting_voc"};
  plan.dlg_root_anim = false;
  // A widget in this list is hidden during the talk and returns after it; the menu button, left
  // out of the list, stays visible.
  plan.interface_visible_rool = std::vector<WidgetType>{InterfaceWidget_Inventory};
  Begin(plan);
  EXPECT_EQ(video.Parent(), character.Name());
  EXPECT_EQ(mouth.Alpha(), 0);
  EXPECT_FALSE(obj("int_inventory").Visible());
  EXPECT_TRUE(obj("int_button_menu").Visible());

  Click(kFieldCentre);
  play().Wait(0.5);
  EXPECT_TRUE(character.IsShown());
  EXPECT_FALSE(video.IsShown());
  EXPECT_EQ(mouth.Alpha(), 1);
  EXPECT_TRUE(obj("int_inventory").Visible());
}

TEST_F(Talk, TheMotherAndTheSheriffTakeTurnsInFront) {
  AddPlace("rm_square");
  Start();
  cmn().GotoRoom("rm_square");
  play().Settle();
  scene().Create("dlg_square_mother_1");
  const std::string group = "obj_square_mother_1_characters";
  scene().Create(group, ObjectKind::kNode, "dlg_square_mother_1");
  const Obj mother = scene().Create("obj_square_mother_1_mother", ObjectKind::kNode, group);
  const Obj sheriff = scene().Create("obj_square_mother_1_sheriff", ObjectKind::kNode, group);
  const auto expect_in_front = [](const Obj& speaker, const Obj& listener) {
    EXPECT_GT(speaker.Z(), listener.Z());
    EXPECT_GT(speaker.Scale().x, listener.Scale().x);
    EXPECT_GT(speaker.GetColor().r, listener.GetColor().r);
  };
  Begin(Plan("mother_1", 9));
  // Phrase 1 is up already, so six presses lead to phrase 7, the sheriff's. One more gives phrase
  // 8 to the mother, which a max_number of 9 still leaves within the talk.
  for (int phrase = 2; phrase <= 7; ++phrase) Click(kFieldCentre);
  expect_in_front(sheriff, mother);
  Click(kFieldCentre);
  expect_in_front(mother, sheriff);
  TakeProblems();  // Its texts.
}

}  // namespace
}  // namespace sb
