#include <gmock/gmock.h>

#include <algorithm>
#include <numbers>
#include <string>
#include <vector>

#include "game/core/saved_fields.h"
#include "game/hubs.h"
#include "levels/levelext/rm_juscelinashouseext/angel_rules.h"
#include "levels/levelext/walkthrough.h"
#include "tests/support/chapter_fixture.h"
#include "tests/support/purse.h"

namespace sb {
namespace {

using Board = AngelRules::Board;

constexpr char kHouse[] = "rm_juscelinashouseext";
constexpr char kTalk2[] = "gfx_juscelinashouseext_dlg_juscelinashouseext_juscelinaext2_zone";
constexpr char kTalk3[] = "gfx_juscelinashouseext_dlg_juscelinashouseext_juscelinaext3_zone";
constexpr char kEvidenceZone[] = "gfx_juscelinashouseext_evidenceext_zone";
constexpr char kChairGate[] = "gzz_juscelinashouseext_rockingchairext";
constexpr char kBoxGate[] = "gzz_juscelinashouseext_sewingboxext";
constexpr char kTableGate[] = "gzz_juscelinashouseext_roundtableext";
constexpr char kEmbroideryGate[] = "gmg_juscelinashouseext_embroideryext";
constexpr char kWin[] = "win_rockingchairext";
constexpr float kStepAngle = std::numbers::pi_v<float> / 8;

std::string PartZone(int part) {
  static constexpr const char* kNames[] = {"l", "r", "skirt"};
  return "obj_rockingchairext_angel" + std::to_string(part / 3 + 1) + "_" + kNames[part % 3] + "_zone";
}
std::string PartObject(int part) {
  const std::string zone = PartZone(part);
  return zone.substr(0, zone.size() - std::string("_zone").size());
}

// Juscelina's house, taken up at any step of the chapter with the steps before it done.
class JuscelinasHouseExtTest : public BonusTest {
 protected:
  void ResumeAt(const std::string& step) {
    Begin();
    keep_steps = true;
    SaveAt(step);
    Return();
  }
  // Quits, takes the chapter up again and comes back into the house.
  void Return() {
    Restart();
    if (play().Room() != kHouse) GoTo(kHouse);
  }
  void ExpectARestartToChangeNothing() {
    ExpectARestartToKeep({kHouse, "zz_rockingchairext", "zz_sewingboxext", "zz_roundtableext"},
                         [this] { Return(); });
  }
  Board Saved() const { return ChapterFixture::Saved<Board>(kWin); }
  void Press(int part) {
    Click(PartZone(part));
    play().Settle();
  }
  float Angle(int part) const { return obj(PartObject(part)).Angle(); }
};

TEST_F(JuscelinasHouseExtTest, TheEvidenceClearsHerAndSheHandsOverTheGnome) {
  ResumeAt("opn_juscelinashouseext");
  EXPECT_TRUE(Done("opn_juscelinashouseext"));
  Click(kTalk2);
  TalkThrough();
  EXPECT_TRUE(Done("dlg_juscelinashouseext_juscelinaext2"));
  EXPECT_FALSE(CanClick(kTalk2));
  ExpectARestartToChangeNothing();

  // The five pieces of evidence come from the park and the street outside it.
  Give("evidenceext");
  ASSERT_TRUE(Holds("evidenceext"));
  Click(kEvidenceZone);
  EXPECT_FALSE(Done("use_evidenceext"));
  Use("evidenceext", kEvidenceZone);
  // Her last word comes by itself once the evidence is laid out.
  TalkThrough();
  EXPECT_TRUE(Done("use_evidenceext") && Done("dlg_juscelinashouseext_juscelinaext3"));
  EXPECT_TRUE(Done("get_brokengnomeext") && Holds("brokengnomeext"));
  EXPECT_FALSE(Holds("evidenceext"));
  EXPECT_FALSE(CanClick(kTalk3));
  ExpectARestartToChangeNothing();
}

TEST_F(JuscelinasHouseExtTest, ASkippedOrCutOffTalkStillHandsTheGnomeOverOnce) {
  ResumeAt("use_evidenceext");
  Give("evidenceext");
  Use("evidenceext", kEvidenceZone);
  // Leaving in the middle of it: the evidence stays laid out, and she begins again.
  WaitFor("obj_int_dialog_character_skip");
  Return();
  EXPECT_TRUE(Done("use_evidenceext"));
  EXPECT_FALSE(Done("get_brokengnomeext") || Holds("brokengnomeext"));
  ASSERT_TRUE(CanClick(kTalk3));
  Click(kTalk3);
  SkipTalk();
  play().Settle();
  EXPECT_TRUE(Done("dlg_juscelinashouseext_juscelinaext3") && Done("get_brokengnomeext"));
  EXPECT_EQ(std::ranges::count(play().Items(), std::string("inv_brokengnomeext")), 1);
  ExpectARestartToChangeNothing();
}

// The second angel and the halo come from the street outside; the test hands them over.
TEST_F(JuscelinasHouseExtTest, TheAngelsOpenTheChestAndAQuitInMidSolveKeepsTheirWings) {
  ResumeAt("get_coilext");
  Click(kChairGate);
  Click("spr_rockingchairext_coilext");
  EXPECT_TRUE(Holds("coilext"));
  EXPECT_FALSE(obj("spr_juscelinashouseext_zz_rockingchairext_coilext").Exists());
  Give("angelext");
  ASSERT_TRUE(Holds("angelext"));
  Use("angelext", "gfx_rockingchairext_angelext_zone");
  EXPECT_TRUE(Done("use_angelext"));
  // Until the first angel has her halo the parts stay still.
  EXPECT_FALSE(CanClick(PartZone(1)) || CanClick(PartZone(4)));
  EXPECT_FALSE(CanClick(kGameReset));
  ExpectARestartToChangeNothing();

  Click(kChairGate);
  Give("nimbusext");
  Use("nimbusext", "gfx_rockingchairext_nimbusext_zone");
  play().WaitUntil([this] { return CanClick(kGameReset); }, "the puzzle's HUD");
  EXPECT_TRUE(obj("spr_rockingchairext_angel1_halo").IsShown());
  // Three presses bring a part round again; each press is saved.
  for (int press = 0; press < 3; ++press) Press(0);
  EXPECT_FLOAT_EQ(Angle(0), 0);
  Press(1);
  Press(1);
  Press(2);
  EXPECT_EQ(Saved(), (Board{0, -1, 1, 0, 0, 0}));
  EXPECT_FLOAT_EQ(Angle(1), -kStepAngle);

  Return();
  Click(kChairGate);
  play().WaitUntil([this] { return CanClick(kGameReset); }, "the puzzle's HUD again");
  EXPECT_FLOAT_EQ(Angle(1), -kStepAngle);
  EXPECT_FLOAT_EQ(Angle(2), kStepAngle);
  // As the sampler shows them.
  for (const int part : {2, 4, 4}) Press(part);
  EXPECT_FALSE(Done(kWin));
  Press(5);
  play().WaitUntil([this] { return Done(kWin); }, "the chest's doors");
  play().Settle();
  EXPECT_EQ(Saved(), AngelRules::kSolved);
  EXPECT_FALSE(CanClick(kGameReset));
  // The win is over: the parts stay as they are.
  EXPECT_FALSE(CanClick(PartZone(0)));
  EXPECT_FALSE(obj("spr_juscelinashouseext_zz_rockigchair_door").IsShown());
  Click("spr_rockingchairext_cutterext");
  Click("spr_rockingchairext_heartbaseext");
  EXPECT_TRUE(Holds("cutterext") && Holds("heartbaseext"));
  ExpectARestartToChangeNothing();
  Click(kChairGate);
  EXPECT_FALSE(CanClick(PartZone(0)));
  EXPECT_FALSE(CanClick(kGameReset));
}

TEST_F(JuscelinasHouseExtTest, ResetAndSkipWorkOnlyWhileTheAngelsArePlayable) {
  ResumeAt("use_nimbusext");
  Click(kChairGate);
  Give("nimbusext");
  Use("nimbusext", "gfx_rockingchairext_nimbusext_zone");
  play().WaitUntil([this] { return CanClick(kGameReset); }, "the puzzle's HUD");
  Press(1);
  Click(kGameReset);
  play().Settle();
  EXPECT_FLOAT_EQ(Angle(1), 0);
  play().Wait(Driver::kPatienceSeconds);
  Click(kGameSkip);
  play().WaitUntil([this] { return Done(kWin); }, "the skip's win");
  play().Settle();
  EXPECT_EQ(Saved(), AngelRules::kDefault) << "a skip saves no board: the reset's stays";
  EXPECT_TRUE(CanClick("spr_rockingchairext_cutterext") && CanClick("spr_rockingchairext_heartbaseext"));
  EXPECT_TRUE(Done("win_rockingchairext"));
}

// The two angels stand apart on the chest: a press on the middle of either's wing turns that wing, and
// never a wing of the other angel drawn over it.
TEST_F(JuscelinasHouseExtTest, EachWingAndSkirtAnswersAPressOnItsMiddle) {
  ResumeAt("use_nimbusext");
  Click(kChairGate);
  Give("nimbusext");
  Use("nimbusext", "gfx_rockingchairext_nimbusext_zone");
  WaitForHud();
  for (int part = 0; part < AngelRules::kParts; ++part) {
    EXPECT_EQ(engine().GetInput().HitTest(obj(PartZone(part)).BoundsIn().Centre()), PartZone(part)) << part;
  }
}

TEST_F(JuscelinasHouseExtTest, ADamagedBoardStartsAfreshWithOneWarning) {
  ResumeAt("win_rockingchairext");
  EXPECT_THAT(WarningsAfterPlanting(ProgressType::kExt, kWin, ToSaved(std::vector<int>{0, 2, 0, 0, 0, 0}),
                                    [this] {
                                      Return();
                                      Click(kChairGate);
                                      play().WaitUntil([this] { return CanClick(kGameReset); },
                                                       "the puzzle's HUD");
                                    }),
              testing::SizeIs(1));
  for (int part = 0; part < AngelRules::kParts; ++part) EXPECT_FLOAT_EQ(Angle(part), 0) << part;
  Press(5);
  EXPECT_EQ(Saved(), (Board{0, 0, 0, 0, 0, 1}));
}

// The coil comes from the chair; the music box's dancer from the sewing box. Both notes are read, the
// first by a press where it lies and the second by opening it.
TEST_F(JuscelinasHouseExtTest, TheSewingBoxGivesUpTheDancerAndTheMusicBoxItsNotes) {
  ResumeAt("use_coilext");
  Click(kBoxGate);
  EXPECT_FALSE(CanClick("spr_sewingboxext_elfgirlext"));
  Use("coilext", "gfx_sewingboxext_coilext_zone");
  Click("spr_sewingboxext_elfgirlext");
  EXPECT_TRUE(Holds("elfgirlext"));
  ExpectARestartToChangeNothing();
  Click(kBoxGate);
  Click("spr_sewingboxext_polishingdiscext");
  EXPECT_TRUE(Holds("polishingdiscext"));
  EXPECT_EQ(common().current_zz, "zz_sewingboxext") << "the floss is still to come";
  CloseZone();

  Click(kTableGate);
  Click("spr_roundtableext_moulinetext1");
  EXPECT_TRUE(Done("get_moulinetext1"));
  EXPECT_FALSE(CanClick("spr_roundtableext_note1"));
  Use("elfgirlext", "gfx_roundtableext_elfgirlext_zone");
  EXPECT_TRUE(Done("use_elfgirlext"));
  EXPECT_FALSE(obj("vid_roundtableext_use_fairy").Exists());
  EXPECT_TRUE(obj("spr_juscelinashouseext_zz_roundtable_use_fairy").IsShown());
  ExpectARestartToChangeNothing();

  Click(kTableGate);
  // The margin round the note, which takes the press that misses it.
  Click(Vec2{obj("gfx_roundtableext_clk_roundtablenoteext_zone").BoundsIn().x + 4,
             obj("gfx_roundtableext_clk_roundtablenoteext_zone").BoundsIn().y + 4});
  EXPECT_TRUE(Done("clk_roundtablenoteext"));
  EXPECT_TRUE(obj("spr_roundtableext_note1_open").IsShown());
  Click("spr_roundtableext_note2");
  WaitFor("spr_roundtableext_note2_big");
  Click("spr_roundtableext_note2_big");
  play().Settle();
  EXPECT_TRUE(Done("clk_roundtablenote2ext"));
  EXPECT_TRUE(obj("spr_roundtableext_note2_open").IsShown());
  Click("spr_roundtableext_goldenglueext");
  Click("spr_roundtableext_tailorphotoext");
  EXPECT_TRUE(Holds("goldenglueext") && Holds("tailorphotoext"));
  // The notes can be read again, so the table stays open until the player closes it.
  EXPECT_EQ(common().current_zz, "zz_roundtableext");
  EXPECT_TRUE(CanClick("spr_roundtableext_note1"));
  ExpectARestartToChangeNothing();
  EXPECT_TRUE(CanClick(kTableGate));
}

// The house on a phone whose purse can be emptied.
using JuscelinasHouseExtWithoutEnergyTest = WithoutEnergy<JuscelinasHouseExtTest>;

// The second note names the tailor: every time it is put down its step runs again, energy, lock and all,
// and a refusal for want of energy only puts the note down.
TEST_F(JuscelinasHouseExtWithoutEnergyTest, TheSecondNoteRunsItsStepAtEveryClose) {
  ResumeAt("clk_roundtablenote2ext");
  int ends = 0;
  cmn().AddSubscriber(
      "clk_roundtablenote2ext_end", [&] { ++ends; }, "instant");
  const auto read_note = [this] {
    Click("spr_roundtableext_note2");
    WaitFor("spr_roundtableext_note2_big");
    purse.asked.clear();
    Click("spr_roundtableext_note2_big");
    play().Settle();
  };
  Click(kTableGate);
  read_note();
  EXPECT_TRUE(Done("clk_roundtablenote2ext"));
  EXPECT_EQ(ends, 1);
  Click("spr_roundtableext_goldenglueext");
  Click("spr_roundtableext_tailorphotoext");
  read_note();
  EXPECT_EQ(ends, 2);
  EXPECT_THAT(purse.asked, testing::ElementsAre("clk"));
  EXPECT_FALSE(CanClick("spr_roundtableext_goldenglueext") || CanClick("spr_roundtableext_tailorphotoext"))
      << "what it gave stays taken";

  purse.full = false;
  read_note();
  EXPECT_EQ(purse.refused, "clk");
  EXPECT_EQ(ends, 2);
  EXPECT_EQ(obj("spr_roundtableext_note2_big").Alpha(), 0);
  EXPECT_TRUE(Done("clk_roundtablenote2ext") && CanClick("spr_roundtableext_note2"));
  EXPECT_FALSE(interface().IsInputLocked());
}

// The floss comes from three places, the copper ball from the embroidery; the test hands them over.
TEST_F(JuscelinasHouseExtTest, TheFlossOpensTheEmbroideryAndTheCopperBallTheChairsDrawer) {
  ResumeAt("use_moulinetext");
  Give("moulinetext");
  Click(kBoxGate);
  Use("moulinetext", "gfx_sewingboxext_moulinetext_zone");
  EXPECT_EQ(common().current_zz, "") << "the sewing box is done with";
  EXPECT_TRUE(CanClick(kEmbroideryGate));
  EXPECT_FALSE(CanClick(kBoxGate));
  ExpectARestartToChangeNothing();

  ResumeAt("use_copperballext");
  EXPECT_FALSE(CanClick(kEmbroideryGate));
  EXPECT_TRUE(obj("spr_juscelinashouseext_zz_sewingbox_mg_end").IsShown());
  Click(kChairGate);
  Give("copperballext");
  Use("copperballext", "gfx_rockingchairext_copperballext_zone");
  Click("spr_rockingchairext_buttonext");
  Click("spr_rockingchairext_gemstoneext2");
  EXPECT_TRUE(Holds("buttonext") && Done("get_gemstoneext2"));
  EXPECT_EQ(common().current_zz, "") << "all nine of the chair's steps are done";
  EXPECT_FALSE(CanClick(kChairGate));
  ExpectARestartToChangeNothing();
}

}  // namespace
}  // namespace sb
