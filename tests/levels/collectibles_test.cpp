/*
 * Checks that puzzle pieces, miniatures and greeting cards can be taken, are counted in notices
 * and stay taken, and that the tutorials point at the right things. Each test takes the story up
 * at a step, often kLastStep, by which the earlier steps are done and mostly collectibles remain.
 * Changes to the profile, the tutorials switch and also_done have to be set before StartAt. Text
 * gives the key of a string, while ShownText gives the words the player reads.
 */
#include <cmath>
#include <string>
#include <vector>

#include "levels/level/tutorial_records.h"
#include "tests/support/chapter_fixture.h"

namespace sb {
namespace {

constexpr char kNotice[] = "txt_int_panel_notification_achievement";
constexpr char kNoticeIcon[] = "spr_int_panel_notification_achievement_icon";
constexpr char kNoticeLink[] = "btn_int_panel_notification_achievement_goto";
constexpr char kDeadEnd[] = "rm_warehousedeadend1";
constexpr char kMailbox[] = "gzz_warehousedeadend1_mailbox1";
constexpr char kLastStep[] = "opn_townsquare2";

// The main story's collectibles and the tutorial that points at the first.
class CollectiblesTest : public StoryTest {
 protected:
  AchievementsRecord& Record() const { return profile_state().achievements; }

  // Whether the tutorial's arrow, followed a short way, runs into the box round the object.
  bool ArrowPointsAt(const std::string& target) const {
    const Obj arrow = obj("spr_int_tutorial_arrow_1");
    // At angle 0 this is (0, -1). An arrow at (200, 300) is then followed from (200, 270) to (200,
    // 170) in steps of 5, and one point inside the target's box is enough. A hidden arrow ends the
    // loop before its first step and so points at nothing.
    const Vec2 ahead = Vec2{std::sin(arrow.Angle()), std::cos(arrow.Angle())} * -1;
    for (int reach = 30; arrow.IsShown() && reach <= 130; reach += 5) {
      if (obj(target).BoundsIn().Contains(arrow.PosIn() + ahead * static_cast<float>(reach))) return true;
    }
    return false;
  }
};

TEST_F(CollectiblesTest, EveryOneOfTheFirstChapterCanBeTakenAndStaysGone) {
  StartAt(kLastStep, "rm_toystoreyard1");
  std::vector<std::string> taken;
  for (const std::string kind : {"puzzle", "miniature"}) {
    int count = 0;
    // The chapter holds six pieces and three miniatures, but the notice counts towards the twelve
    // of the whole game. The count starts afresh for each kind, so the third miniature reads 3 of
    // 12.
    for (int number = 1; number <= (kind == "puzzle" ? 6 : 3); ++number) {
      const HintEntry row = common_impl().hint.at(kind + std::to_string(number));
      SCOPED_TRACE(row.get_obj);
      if (play().Room() != row.room) GoTo(row.room);
      if (!row.zz.empty()) Click(row.zz_gate);
      Click(row.get_obj);
      // The object must refuse a second press at once, though it may stay in the scene for a
      // moment; that it is gone is checked only after the wait below.
      EXPECT_FALSE(CanClick(row.get_obj));
      WaitFor(kNoticeLink);
      EXPECT_TRUE(obj(kNotice).ShownText().ends_with("\n" + std::to_string(++count) + " of 12"));
      play().Wait(4);
      EXPECT_FALSE(obj(row.get_obj).Exists());
      if (common().IsInSubRoom()) CloseZone();
      taken.push_back(row.get_obj);
    }
  }
  Restart();
  for (const std::string& object : taken) EXPECT_FALSE(obj(object).Exists()) << object;
}

TEST_F(CollectiblesTest, AFinishedZoneStaysOpenUntilItsPieceIsTaken) {
  StartAt(kLastStep, kDeadEnd);
  Click(kMailbox);
  Click("spr_puzzle_4");
  // The piece was the last thing in the mailbox, so taking it shuts the close-up without a call to
  // CloseZone, and the gate stays dead after a reload.
  EXPECT_FALSE(common().IsInSubRoom() || CanClick(kMailbox));
  Restart();
  EXPECT_FALSE(CanClick(kMailbox));
}

TEST_F(CollectiblesTest, APieceLeavesAnUnfinishedZoneOpenAndItsNoticeLeadsToTheJigsawAndBack) {
  StartAt("get_brokensnowman1", "rm_mainstreet1");
  Click("gzz_mainstreet1_toycar1");
  Click("spr_puzzle_3");
  EXPECT_TRUE(CanClick("spr_toycar1_brokensnowman1"));
  WaitFor(kNoticeLink);
  play().Wait(0.6f);
  Click(kNoticeLink);
  play().Settle();
  EXPECT_EQ(play().Room(), "rm_screensaver");
  EXPECT_EQ(obj("txt_screensaver_screen1").ShownText(), "1/12");
  Click("spr_screensaver_button_main_menu");
  play().Settle();
  EXPECT_EQ(play().Room(), "rm_mainstreet1");
  EXPECT_TRUE(CanClick("gzz_mainstreet1_toycar1"));
}

TEST_F(CollectiblesTest, TheTwelfthOfEachKindEarnsItsAchievementAfterItsOwnNotice) {
  edit_profile = [](ProfileState& profile) {
    profile.achievements.miniature.fill(true);
    profile.achievements.puzzle.fill(true);
    // The arrays count from 0 and the object names from 1: index 0 is anm_morphcollect_1 and index
    // 3 is spr_puzzle_4. These two are left to be taken in the test.
    profile.achievements.miniature[0] = profile.achievements.puzzle[3] = false;
  };
  StartAt(kLastStep, kDeadEnd);
  Click("anm_morphcollect_1");
  play().Wait(0.7f);
  // The notices come in turn on the same panel. The count has to be read early, before the
  // achievement takes its place.
  EXPECT_EQ(obj(kNotice).ShownText(), "Miniatures found:\n12 of 12");
  play().Wait(4);
  EXPECT_EQ(obj(kNotice).Text(), "str_achievement_coll_all");
  EXPECT_FALSE(Record().flag.at("puzz_all"));
  Click(kMailbox);
  Click("spr_puzzle_4");
  EXPECT_TRUE(Record().flag.at("coll_all") && Record().flag.at("puzz_all"));
}

TEST_F(CollectiblesTest, CardsCountFromNothingInARecordWithoutTheirList) {
  StartAt(kLastStep, kDeadEnd);
  interface().ArrCards();
  interface().CheckCards();
  EXPECT_FALSE(ld().CheckRequirements("card7"));
  scene().Create("spr_card_7", ObjectKind::kSprite, kDeadEnd);
  // The card's number is taken from the name of its sprite, so spr_card_7 meets the requirement
  // card7. The two calls above must not have counted anything, or the notice would not say 1.
  interface().GetCard("spr_card_7");
  EXPECT_TRUE(ld().CheckRequirements("card7"));
  EXPECT_EQ(obj(kNotice).ShownText(), "Greeting cards found:\n1 of 12");
}

TEST_F(CollectiblesTest, ThePiecesTutorialPointsAtIt) {
  tutorials = true;
  // With every other tutorial marked as done, only the one about the pieces can come up, so no
  // other text can stand in its place.
  for (const TutorialRecord& record : StoryTutorials()) {
    if (record.key != "tutorial_puzzle2") also_done.push_back(record.key);
  }
  StartAt("get_scarf", "rm_entrypoint");
  Click("gzz_entrypoint_dashboard1");
  play().Wait(1);
  EXPECT_EQ(obj("txt_int_tutorial").Text(), "str_tutorial_puzzle2");
  EXPECT_TRUE(ArrowPointsAt("spr_puzzle_1"));
  ConfirmTutorial();
  Click("spr_puzzle_1");
  EXPECT_TRUE(Record().puzzle[0]);
}

TEST_F(CollectiblesTest, TheMiniaturesTutorialPointsAtItAndTheAchievementsAtItsNotice) {
  tutorials = true;
  also_done = {"tutorial_question"};
  edit_profile = [](ProfileState& profile) {
    profile.achievements.miniature.fill(true);
    profile.achievements.miniature[0] = false;
  };
  StartAt(kLastStep, kDeadEnd);
  play().Wait(1);
  EXPECT_EQ(obj("txt_int_tutorial").Text(), "str_tutorial_coll2");
  EXPECT_TRUE(ArrowPointsAt("anm_morphcollect_1"));
  ConfirmTutorial();
  Click("anm_morphcollect_1");
  // The wait has to outlast the notice of the count, since the tutorial belongs to the
  // achievement's notice that follows it.
  play().Wait(10);
  EXPECT_EQ(obj("txt_int_tutorial").Text(), "str_tutorial_ach");
  EXPECT_TRUE(obj(kNoticeIcon).IsShown());
  EXPECT_TRUE(ArrowPointsAt("int_panel_notification_impl_root"));
  // It points from beside the notice, leaving its name to be read.
  const Rect covered = obj("spr_int_tutorial_arrow_1")
                           .BoundsIn()
                           .Intersection(obj("txt_int_panel_notification_achievement").BoundsIn());
  // Boxes that only touch pass, as their intersection has no width or no height. It takes both
  // above zero to cover part of the text.
  EXPECT_FALSE(covered.w > 0 && covered.h > 0);
}

}  // namespace
}  // namespace sb
