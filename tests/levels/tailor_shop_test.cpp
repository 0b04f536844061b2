/*
 * Plays the tailor shop from the greeting to the costume, and its three close-ups: the sewing
 * machine, the tailor's table and the green cabinet. Most tests start a saved game at one step,
 * click or bring items, and check both the step record and what the shop shows, often again after
 * a restart. The machine and the cabinet are locks with the same press order, 3, 1, 4, 2, so the
 * helpers take the kind of piece as a function and serve both. PressOrderRules is also tested by
 * itself, without a game.
 */
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "game/core/saved_fields.h"
#include "game/hubs.h"
#include "game/interface/dialogs/int_blackbartext.h"
#include "levels/level/rm_tailorshop2/press_order.h"
#include "tests/support/chapter_fixture.h"
#include "tests/support/purse.h"

namespace sb {
namespace {

constexpr char kShop[] = "rm_tailorshop2";
constexpr char kPhrase[] = "txt_int_dialog_character";
constexpr char kAdvertPlace[] = "gfx_tailorshop2_studioad_zone";
constexpr char kFormPlace[] = "gfx_tailorshop2_redsatin_zone";
constexpr char kSecondTalk[] = "gfx_tailorshop2_dlg_tailorshop2_tailor1_zone";
constexpr char kLastTalk[] = "gfx_tailorshop2_dlg_tailorshop2_tailor2_zone";
// A click on a gzz_ gate opens its close-up. A restart leaves the close-up, so the tests click the
// gate again before they look at the pieces.
constexpr char kMachineGate[] = "gzz_tailorshop2_sewingmachine2";
constexpr char kKeysStep[] = "clk_sewingmachine2int";

constexpr char kCabinetGate[] = "gzz_tailorshop2_greencabinet2";
constexpr char kButtonsStep[] = "clk_greencabinet2int";
constexpr char kLadderShadow[] = "spr_tailorstable2_brokenstepladder2_sh";

std::string Key(int key) { return "spr_sewingmachine2_add_" + std::to_string(key) + "_part"; }
std::string Button(int button) { return "spr_greencabinet2_but_" + std::to_string(button); }

// The tailor shop, from the tailor's greeting on.
class TailorShopTest : public StoryTest {
 protected:
  // The first visit: the tailor greets the player by himself.
  void Arrive() {
    // The opening step is still undone here, which makes this entry the first visit and brings on
    // the greeting.
    StartAt("opn_tailorshop2", kShop);
    WaitFor("obj_int_dialog_character_input");
    TalkThrough();
  }
  void BringAdvert() {
    Give("studioad");
    Use("studioad", kAdvertPlace);
  }
  void TalkAbout(const std::string& place) {
    Click(place);
    TalkThrough();
  }
  // The machine with its keys in place and none down.
  void ReadyTheKeys() {
    // The rod's own step is undone at the start, so the keys become pressable through a real use
    // of the rod and not through the save.
    StartAt("use_copperrod", kShop);
    Click(kMachineGate);
    Give("copperrod");
    Use("copperrod", "gfx_sewingmachine2_copperrod_zone");
  }
  // Either lock's pieces: the machine's keys or the cabinet's buttons.
  using Piece = std::string (*)(int);
  // Settles once after the whole order, so the flash of a wrong press or the opening of a solved
  // lock is over before the test goes on.
  void Press(Piece piece, const std::vector<int>& order) {
    for (const int n : order) Click(piece(n));
    play().Settle();
  }
  // A piece that takes no click counts as down, so this tells something only while the close-up is
  // open and at rest. The result is sorted by number, not by press: after 3 and then 1 it is {1,
  // 3}.
  std::vector<int> Down(Piece piece) const {
    std::vector<int> down;
    for (int n = 1; n <= PressOrderRules::kButtons; ++n) {
      if (!CanClick(piece(n))) down.push_back(n);
    }
    return down;
  }
  void PressKeys(const std::vector<int>& keys) { Press(Key, keys); }
  std::vector<int> KeysDown() const { return Down(Key); }
  void HangPainting() {
    Give("painting");
    Use("painting", "gfx_greencabinet2_painting_zone");
  }
  void PressButtons(const std::vector<int>& buttons) { Press(Button, buttons); }
  std::vector<int> ButtonsDown() const { return Down(Button); }
  SavedValue SavedKeys() const { return profile_state().Current().steps.at(kKeysStep).state; }
};

// Restarts after each hand-over, so what the shop shows is checked both as play left it and as the
// save rebuilds it.
TEST_F(TailorShopTest, PlaysFromTheGreetingToTheSantaCostumeAndKeepsEachStepOverARestart) {
  Arrive();
  EXPECT_TRUE(Done("opn_tailorshop2") && Done("dlg_tailorshop2_tailor0"));
  EXPECT_TRUE(CanClick(kAdvertPlace));
  EXPECT_FALSE(CanClick(kSecondTalk) || CanClick(kFormPlace));

  BringAdvert();
  EXPECT_TRUE(obj("spr_tailorshop2_studioad_placed").IsShown());
  Restart();
  EXPECT_TRUE(Done("use_studioad") && CanClick(kSecondTalk) &&
              obj("spr_tailorshop2_studioad_placed").IsShown());
  EXPECT_FALSE(CanClick(kAdvertPlace));

  TalkAbout(kSecondTalk);
  EXPECT_TRUE(Done("dlg_tailorshop2_tailor1") && Done("get_sandpaper") && Holds("sandpaper"));
  Restart();
  EXPECT_TRUE(Holds("sandpaper") && CanClick(kFormPlace));
  EXPECT_FALSE(CanClick(kSecondTalk) || obj("dlg_tailorshop2_tailor1").IsShown());

  Give("redsatin");
  Use("redsatin", kFormPlace);
  // The costume stands on the form, and the last talk opens, once the video's step is done and not
  // as soon as the satin is used.
  WaitForStep("clk_vidsuit");
  EXPECT_FALSE(Holds("redsatin"));
  EXPECT_TRUE(obj("spr_tailorshop2_form_costume").IsShown() && CanClick(kLastTalk));
  Restart();
  EXPECT_TRUE(obj("spr_tailorshop2_form_costume").IsShown() && CanClick(kLastTalk));

  TalkAbout(kLastTalk);
  EXPECT_TRUE(Done("get_santacostume") && Holds("santacostume"));
  EXPECT_FALSE(obj("spr_tailorshop2_form_costume").IsShown());
  Restart();
  EXPECT_TRUE(Holds("santacostume") && Holds("sandpaper"));
  EXPECT_FALSE(CanClick(kLastTalk) || obj("spr_tailorshop2_form_costume").IsShown());
  EXPECT_FALSE(obj("dlg_tailorshop2_tailor0").IsShown());
}

// The foil that the way here needs lies on the alley's notice board beside the advertisement, so the shop can
// be reached with the advertisement still pinned there: the remark after the greeting holds in that order
// too.
TEST_F(TailorShopTest, TheRemarkAfterTheGreetingHoldsWhetherOrNotTheAdvertisementWasTaken) {
  // Both steps come before the shop in the usual save, so they have to be taken out for the
  // advertisement to be still on the board.
  not_done = {"get_studioad", "clk_animstudiopath"};
  Arrive();
  ASSERT_FALSE(Holds("studioad"));
  EXPECT_EQ(obj("txt_int_blackbartext").Text(), "bbt_after_dlg_tailorshop2_tailor0");
  EXPECT_EQ(obj("txt_int_blackbartext").ShownText().find("I took"), std::string::npos)
      << obj("txt_int_blackbartext").ShownText();
}

// The greeting waits for the shop to show, and then speaks with the shop's own texts and figure.
TEST_F(TailorShopTest, TheGreetingBelongsToTheShopBeingEntered) {
  // Starts next door, so that the walk into the shop is part of what is tested.
  StartAt("opn_tailorshop2", "rm_toystoreyard1");
  // From the shop's opening to the greeting, nothing in it takes a press: a close-up opened then would lie
  // under the talk.
  cmn().GotoRoom(kShop);
  // At 60 frames a second, 400 frames are a little under 7 seconds. The limit keeps a greeting
  // that does not come from looping for ever; the wait after the loop then reports it.
  constexpr int kMostFrames = 400;
  for (int frame = 0; frame < kMostFrames && !CanClick("obj_int_dialog_character_input"); ++frame) {
    ASSERT_FALSE(CanClick(kMachineGate)) << "frame " << frame;
    play().Wait(1.0f / 60);
  }
  WaitFor("obj_int_dialog_character_input");
  EXPECT_EQ(play().Room(), kShop);
  EXPECT_EQ(obj(kPhrase).Text(), "str_tailorshop2_tailor0_1");
  EXPECT_EQ(obj("dlg_tailorshop2_tailor0").Parent(), kShop);
  // The shop's first remark is over before the talk, and does not come up over it.
  play().Wait(2);
  EXPECT_FALSE(modules().Find<IntBlackbartext>()->isalreadyshow);
  TalkThrough();
  EXPECT_TRUE(Done("dlg_tailorshop2_tailor0"));

  // A second entry must stay quiet, since the greeting's step is done by now.
  GoTo("rm_toystoreyard1");
  GoTo(kShop);
  play().Wait(2);
  EXPECT_FALSE(CanClick("obj_int_dialog_character_input"));
}

TEST_F(TailorShopTest, EachHandOverHappensOnceHoweverTheTalkEnds) {
  // Each round starts its own game, so the second does not inherit the sandpaper from the first.
  for (const bool skipped : {false, true}) {
    SCOPED_TRACE(skipped ? "skipped" : "talked through");
    StartAt("dlg_tailorshop2_tailor1", kShop);
    Click(kSecondTalk);
    if (skipped) {
      SkipTalk();
    } else {
      TalkThrough();
    }
    play().Settle();
    EXPECT_TRUE(Done("get_sandpaper") && Done("dlg_tailorshop2_tailor1") && Holds("sandpaper"));
    // The sandpaper left in the shop must be gone as well, or it could be taken a second time.
    EXPECT_FALSE(obj("spr_tailorshop2_sandpaper").IsShown());
  }
}

TEST_F(TailorShopTest, TheCostumeVideoPlaysAgainAfterQuittingDuringIt) {
  StartAt("use_redsatin", kShop);
  Give("redsatin");
  Use("redsatin", kFormPlace);
  WaitFor("obj_int_dialog_video_skip");
  EXPECT_FALSE(Done("clk_vidsuit"));
  // Quits after the satin is used but before the video's step is done. Nothing is clicked after
  // the restart, so the shop must start the video by itself; otherwise the last talk could not be
  // reached.
  Restart();
  EXPECT_FALSE(CanClick(kLastTalk));
  SkipVideo();
  WaitForStep("clk_vidsuit");
  EXPECT_TRUE(CanClick(kLastTalk) && obj("spr_tailorshop2_form_costume").IsShown());
}

TEST_F(TailorShopTest, APressWithoutTheThingOnlyRemarks) {
  const struct {
    const char* step;
    const char* place;
    const char* remark;
  } cases[] = {{"use_studioad", kAdvertPlace, "bbt_need_studioad"},
               {"use_redsatin", kFormPlace, "bbt_need_redsatin"}};
  for (const auto& [step, place, remark] : cases) {
    StartAt(step, kShop);
    // Click presses the place with nothing in hand, where Use would bring an item to it.
    Click(place);
    EXPECT_EQ(obj("txt_int_blackbartext").Text(), remark);
    EXPECT_FALSE(Done(step));
  }
}

TEST(PressOrderRulesTest, KeepsOnlyABeginningOfTheAnswer) {
  using Rules = PressOrderRules;
  // The answer is 3, 1, 4, 2, so 1 is the right press after 3 and is added to the board.
  EXPECT_EQ(Rules::Apply({3}, 1), (Rules::Board{3, 1}));
  EXPECT_EQ(Rules::Apply({3}, 2), Rules::Default());  // A key that leaves the order starts it over.
  // A press that cannot be made gives no board at all, unlike a wrong one, which gives the empty
  // board. Here 3 is already down, and 0 and 5 lie outside 1 to 4.
  EXPECT_FALSE(Rules::Apply({3}, 3) || Rules::Apply({}, 0) || Rules::Apply({}, 5));
  EXPECT_TRUE(Rules::IsSolved(*Rules::Apply({3, 1, 4}, 2)));
  // One order is complete but wrong, one leaves the answer at its second press, and one runs on
  // past the full answer, 3, 1, 4, 2, with a fifth press.
  for (const Rules::Board& saved :
       {Rules::Board{1, 2, 3, 4}, Rules::Board{3, 2}, Rules::Board{3, 1, 4, 2, 1}})
    EXPECT_FALSE(Rules::IsValid(saved)) << testing::PrintToString(saved);
  EXPECT_EQ(Rules::Next({3, 1}), 4);
  // A solved board has no next press, so callers have to expect an empty result.
  EXPECT_EQ(Rules::Next(Rules::Solved()), std::nullopt);
}

TEST_F(TailorShopTest, TheSewingMachineOpensByTheSamplersOrderAndKeepsHalfAnOrderOverARestart) {
  StartAt("get_damagedpainting2", kShop);
  Click(kMachineGate);
  Click("spr_sewingmachine2_damagedpainting2");
  // The handle and the keys are both out of reach until the sandpaper and then the rod have been
  // used.
  EXPECT_FALSE(CanClick("spr_sewingmachine2_tablehandle") || CanClick(Key(1)));
  Use("sandpaper", "gfx_sewingmachine2_sandpaper_zone");
  Click("spr_sewingmachine2_tablehandle");
  EXPECT_TRUE(Holds("damagedpainting2") && Holds("tablehandle"));
  Give("copperrod");
  Use("copperrod", "gfx_sewingmachine2_copperrod_zone");

  // The sampler over the cabinet shows the square, the circle, the diamond and the triangle.
  PressKeys({3, 1});
  EXPECT_EQ(KeysDown(), (std::vector<int>{1, 3}));
  Restart();
  Click(kMachineGate);
  EXPECT_EQ(KeysDown(), (std::vector<int>{1, 3}));
  EXPECT_FALSE(CanClick("spr_sewingmachine2_fluffytail"));
  // Two presses are enough, because 3 and 1 came back from the save: 3, 1, 4, 2 is complete.
  PressKeys({4, 2});
  WaitForStep(kKeysStep);
  Click("spr_sewingmachine2_fluffytail");
  Click("spr_sewingmachine2_handkerchief");
  // Taking the last thing closes the close-up without a click on the way out, and the gate stays
  // shut from then on.
  EXPECT_FALSE(common().IsInSubRoom());
  EXPECT_TRUE(obj("spr_tailorshop2_zz_sewingmachine2_open").IsShown());
  Restart();
  EXPECT_TRUE(Holds("fluffytail") && Holds("handkerchief") &&
              obj("spr_tailorshop2_zz_sewingmachine2_open").IsShown());
  EXPECT_FALSE(CanClick(kMachineGate) || obj("spr_tailorshop2_zz_sewingmachine2_close").IsShown());
}

TEST_F(TailorShopTest, AWrongKeyFlashesAndStartsTheOrderOver) {
  ReadyTheKeys();
  // The 3 is right and the 2 is not, since 1 is due. The 3 comes up again too, so the whole order
  // has to be pressed anew.
  PressKeys({3, 2});
  EXPECT_TRUE(KeysDown().empty());
  // The save must hold the empty order as well, or a restart would bring the dropped keys back
  // down.
  EXPECT_EQ(SavedKeys(), ToSaved(PressOrderRules::Default()));
  for (int key = 1; key <= PressOrderRules::kButtons; ++key) EXPECT_EQ(obj(Key(key)).Alpha(), 0) << key;
  PressKeys({3, 1, 4, 2});
  WaitForStep(kKeysStep);
}

TEST_F(TailorShopTest, TheHintPointsAtTheNextKeyOfTheOrder) {
  ReadyTheKeys();
  PressKeys({3});
  Click("obj_int_button_hint_impl_back");
  // With 3 down the next press is 1, so that key must be the one and only target.
  EXPECT_EQ(common_impl().show_hint.targets, std::set<std::string>{Key(1)});
}

// A game saved in the second of a wrong order's flashing would leave keys down that can never make it.
TEST_F(TailorShopTest, ASavedOrderThatIsNoBeginningOfTheAnswerStartsEmptyWithOneWarning) {
  // Both locks are tried with both bad orders, four games in all, since each lock reads its own
  // step's record.
  const struct {
    const char* step;
    const char* gate;
    std::string (*piece)(int);
  } locks[] = {{kKeysStep, kMachineGate, Key}, {kButtonsStep, kCabinetGate, Button}};
  for (const auto& [step, gate, piece] : locks) {
    for (const PressOrderRules::Board& saved :
         {PressOrderRules::Board{1, 2, 3, 4}, PressOrderRules::Board{3, 2}}) {
      SCOPED_TRACE(step + testing::PrintToString(saved));
      StartAt(step, kShop);
      // Counts the warnings over the restart and the opening of the close-up together, so the bad
      // order may be reported once and not again when the lock is shown.
      EXPECT_THAT(WarningsAfterPlanting(ProgressType::kStd, step, ToSaved(saved),
                                        [this, gate] {
                                          Restart();
                                          Click(gate);
                                        }),
                  testing::SizeIs(1));
      // Every piece must be up before the answer is pressed; one left down would refuse its click.
      for (int n = 1; n <= PressOrderRules::kButtons; ++n) EXPECT_TRUE(CanClick(piece(n))) << n;
      for (const int n : PressOrderRules::kAnswer) Click(piece(n));
      WaitForStep(step);
    }
  }
}

TEST_F(TailorShopTest, TheTailorsTableGivesUpItsDrawerAndItsBoxAndKeepsThemOverARestart) {
  StartAt("get_brokenstepladder2", kShop);
  Click("gzz_tailorshop2_tailorstable2");
  // The handle's place takes no press until the ladder has been taken.
  EXPECT_FALSE(CanClick("gfx_tailorstable2_tablehandle_zone"));
  // The ladder's shadow lies under it and goes with it.
  EXPECT_TRUE(obj(kLadderShadow).IsShown());
  Click("spr_tailorstable2_brokenstepladder2");
  EXPECT_FALSE(obj(kLadderShadow).IsShown());
  Use("tablehandle", "gfx_tailorstable2_tablehandle_zone");
  EXPECT_TRUE(obj("spr_tailorshop2_zz_tailorstable2_handle").IsShown());
  Give("glue");
  Use("glue", "gfx_tailorstable2_glue_zone");
  Click("spr_tailorstable2_silverangel");
  Click("spr_tailorstable2_blueeye");
  Restart();
  EXPECT_TRUE(Holds("brokenstepladder2") && Holds("silverangel") && Holds("blueeye"));
  EXPECT_FALSE(Holds("glue") || Holds("tablehandle"));
  EXPECT_TRUE(obj("spr_tailorshop2_zz_tailorstable2_open").IsShown());
  // Once the drawer has been emptied, the shop's small picture of the table must agree: open, and
  // without the angel.
  EXPECT_FALSE(obj("spr_tailorshop2_zz_tailorstable2_closed").IsShown() ||
               obj("spr_tailorshop2_zz_tailorstable2_silverangel").Exists());

  Give("fluffytail");
  Click("gzz_tailorshop2_tailorstable2");
  // The close-up is opened anew from the save here, so the shadow has to stay away without the
  // ladder being taken again.
  EXPECT_FALSE(obj(kLadderShadow).IsShown());
  EXPECT_FALSE(CanClick("spr_tailorstable2_acetone"));
  Use("fluffytail", "gfx_tailorstable2_fluffytail_zone");
  EXPECT_EQ(obj("txt_int_blackbartext").Text(), "bbt_after_use_fluffytail");
  Click("spr_tailorstable2_acetone");
  Click("spr_tailorstable2_screwdriver");
  // The screwdriver is the last thing in the table, so taking it closes the close-up for good.
  EXPECT_FALSE(common().IsInSubRoom());
  Restart();
  EXPECT_TRUE(Holds("acetone") && Holds("screwdriver"));
  EXPECT_FALSE(CanClick("gzz_tailorshop2_tailorstable2") ||
               obj("spr_tailorshop2_zz_tailorstable2_toy").IsShown());
  EXPECT_TRUE(obj("spr_tailorshop2_zz_tailorstable2_box_cap_open").IsShown());
}

TEST_F(TailorShopTest, TheAngelPairOpensTheCabinetsCrownInEitherOrder) {
  for (const bool golden_first : {true, false}) {
    SCOPED_TRACE(golden_first ? "golden first" : "silver first");
    StartAt("clk_greencabinet2note", kShop);
    Click(kCabinetGate);
    // The niches open only after the note has been read.
    EXPECT_FALSE(CanClick("gfx_greencabinet2_goldenangel_zone"));
    Click("gfx_greencabinet2_clk_greencabinet2note_zone");
    WaitFor("spr_greencabinet2_note_big");
    EXPECT_EQ(obj("txt_int_blackbartext").Text(), "bbt_greencabinet2_note");
    Click("spr_greencabinet2_note_big");
    Give("goldenangel");
    const std::vector<std::string> angels = golden_first
                                                ? std::vector<std::string>{"goldenangel", "silverangel"}
                                                : std::vector<std::string>{"silverangel", "goldenangel"};
    Use(angels[0], "gfx_greencabinet2_" + angels[0] + "_zone");
    // One angel alone must not open the crown, whichever of the two it is.
    EXPECT_FALSE(CanClick("spr_greencabinet2_copperrod"));
    Use(angels[1], "gfx_greencabinet2_" + angels[1] + "_zone");
    Click("spr_greencabinet2_copperrod");
    Click("spr_greencabinet2_lockroller1");
    EXPECT_TRUE(Holds("copperrod") && Holds("lockroller"));
    Restart();
    EXPECT_TRUE(Done("get_lockroller1") && Holds("copperrod"));
    // After a restart the angels stand in place as plain sprites; the animation and the closed cap
    // that led there must not be built again.
    EXPECT_FALSE(obj("anm_greencabinet2_goldangel").Exists() ||
                 obj("spr_tailorshop2_zz_greencabinet2_box_cap").Exists());
    EXPECT_TRUE(obj("spr_greencabinet2_goldenangel").Visible() &&
                obj("spr_greencabinet2_silverangel").Visible());
    // The shop shows the angels in the crown as the close-up does.
    EXPECT_TRUE(obj("spr_tailorshop2_zz_greencabinet2_angels").IsShown());
  }
}

TEST_F(TailorShopTest, TheCabinetsButtonsFollowTheSamplerAndOpenTheSearch) {
  StartAt("use_painting", kShop);
  Click(kCabinetGate);
  HangPainting();
  // The 4 comes where 1 is due, so both buttons spring up and the next order starts from nothing.
  PressButtons({3, 4});
  EXPECT_TRUE(ButtonsDown().empty());
  PressButtons({3, 1});
  Restart();
  Click(kCabinetGate);
  EXPECT_EQ(ButtonsDown(), (std::vector<int>{1, 3}));
  PressButtons({4, 2});
  WaitForStep(kButtonsStep);
  EXPECT_FALSE(common().IsInSubRoom());
  EXPECT_TRUE(CanClick("gho_tailorshop2_fabrics2") && obj("spr_tailorshop2_items_ho").IsShown());
  Restart();
  // The back stays shown whether the search is still to be played or already won; only the things
  // in front of it go.
  EXPECT_TRUE(CanClick("gho_tailorshop2_fabrics2") && obj("spr_tailorshop2_back_ho").IsShown());
  EXPECT_FALSE(CanClick(kCabinetGate) || obj("obj_tailorshop2_zz_greencabinet2").IsShown());
}

// The last press is kept before the door swings open: a game quit meanwhile opens it at the next visit.
TEST_F(TailorShopTest, TheCabinetDoorLeftSwingingByAQuitOpensAtTheNextVisit) {
  StartAt("use_painting", kShop);
  Click(kCabinetGate);
  HangPainting();
  PressButtons({3, 1, 4});
  // Pressed through play() and not through PressButtons, which would settle and so wait until the
  // door had swung open.
  play().Click(Button(2));
  play().Wait(0.3f);
  // Makes sure the quit falls inside the swing; with the step already done the test would show
  // nothing.
  ASSERT_FALSE(Done(kButtonsStep));
  Restart();
  Click(kCabinetGate);
  // No button is pressed after the restart: the saved order is complete, and opening the close-up
  // is enough to finish the step.
  WaitForStep(kButtonsStep);
  EXPECT_TRUE(CanClick("gho_tailorshop2_fabrics2"));
}

TEST_F(TailorShopTest, TheSearchInTheOpenCabinetGivesTheSatinAndLeavesTheCabinetEmpty) {
  StartAt("opn_fabrics2", kShop);
  Click("gho_tailorshop2_fabrics2");
  ASSERT_EQ(play().Room(), "ho_fabrics2");
  for (const char* key :
       {"aaa", "bbb", "ccc", "ddd", "eee", "fff", "ggg_tag", "hhh", "iii", "jjj", "kkk", "lll"}) {
    // Each find is waited for before its click, and all twelve have to be found before the exit
    // appears.
    const std::string find = std::string("spr_fabrics2_") + key;
    WaitFor(find);
    Click(find);
  }
  WaitFor("obj_int_dialog_ho_exit");
  Click("obj_int_dialog_ho_exit");
  play().WaitUntil([this] { return play().Room() == kShop; }, "the way back");
  play().Settle();
  EXPECT_TRUE(Holds("redsatin") && CanClick(kFormPlace));
  EXPECT_FALSE(CanClick("gho_tailorshop2_fabrics2") || obj("spr_tailorshop2_items_ho").IsShown());
}

// Reaches the state after the search from a save instead of by playing, so the empty cabinet must
// follow from the done steps alone.
TEST_F(TailorShopTest, TheWonSearchLeavesTheCabinetEmpty) {
  StartAt("use_redsatin", kShop);
  EXPECT_FALSE(CanClick("gho_tailorshop2_fabrics2") || obj("spr_tailorshop2_items_ho").IsShown());
  EXPECT_TRUE(obj("spr_tailorshop2_back_ho").IsShown());
}

// The shop on a phone whose energy has run out.
class TailorShopWithoutEnergyTest : public TailorShopTest {
 protected:
  // The purse is built before this body runs, and the body runs before the test starts its game,
  // so the game has the empty purse from its first frame.
  TailorShopWithoutEnergyTest() {
    purse.full = false;
    options.bridge = &purse;
  }
  Purse purse;
};

// Reading the cabinet's note asks for nothing, so it opens the niches on an empty phone too.
TEST_F(TailorShopWithoutEnergyTest, TheCabinetsNoteIsReadFree) {
  StartAt("clk_greencabinet2note", kShop);
  Click(kCabinetGate);
  Click("gfx_greencabinet2_clk_greencabinet2note_zone");
  WaitFor("spr_greencabinet2_note_big");
  Click("spr_greencabinet2_note_big");
  WaitForStep("clk_greencabinet2note");
  // The list of requests must be empty: the note may not even ask for energy, whatever the answer
  // would be.
  EXPECT_TRUE(purse.asked.empty()) << testing::PrintToString(purse.asked);
  EXPECT_TRUE(CanClick("gfx_greencabinet2_goldenangel_zone"));
}

TEST_F(TailorShopTest, UsingTheCopperRodStartsWithEveryKeyUp) {
  // The planted order 3, 1 is a right beginning, so the check on saved orders would keep it. It
  // has to be the use of the rod that clears it.
  edit_profile = [](ProfileState& profile) {
    profile.Current().steps[kKeysStep].state = ToSaved(PressOrderRules::Board{3, 1});
  };
  ReadyTheKeys();
  EXPECT_TRUE(KeysDown().empty());
}

}  // namespace
}  // namespace sb
