#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "game/hubs.h"
#include "levels/levelext/mg_placinggiftsext/gift_rules.h"
#include "levels/levelext/places.h"
#include "tests/levels/bonus/cats_town_park_ext_fixture.h"
#include "tests/support/seen_on_screen.h"

namespace sb {
namespace {

constexpr char kCaveGate[] = "gzz_catstownparkext_caveentranceext";
constexpr char kSpruceGate[] = "gzz_catstownparkext_tallspruceext";
constexpr char kLakeGate[] = "gzz_catstownparkext_nearlakeext";
constexpr char kTownGate[] = "gzz_catstownparkext_childrentownext";
constexpr char kCavePassage[] = "grm_catstownparkext_caveext";
constexpr char kAttackGate[] = "gmg_catstownparkext_attackext";
constexpr char kGiftsGate[] = "gmg_catstownparkext_placinggiftsext";
constexpr char kTalkPlace[] = "gfx_catstownparkext_dlg_catstownparkext_juscelinaext1_zone";
constexpr char kLakeZone[] = "zz_nearlakeext";

// The park through the pointer, from saved games at each of its stages.
class CatsTownParkExtTest : public CatsTownParkFixture {
 protected:
  bool Black() const { return obj(kPark).GetColor() == Color{0, 0, 0}; }
  bool InZone(const std::string& zone) const { return common().current_zz == zone; }
};

TEST_F(CatsTownParkExtTest, TheSnareUnderTheSpruceFreesTheCaseAndTheShovel) {
  ResumeAt("get_wirecuttersext");
  EXPECT_TRUE(Done("opn_catstownparkext"));
  EXPECT_FALSE(CanClick(kCavePassage));
  Click(kCaveGate);
  Click("spr_caveentranceext_wirecuttersext");
  EXPECT_TRUE(Holds("wirecuttersext"));
  EXPECT_FALSE(obj("spr_catstownparkext_zz_caveentranceext_wirecuttersext").Exists());
  CloseZone();

  Click(kSpruceGate);
  EXPECT_FALSE(CanClick("gfx_tallspruceext_juscelinesroseext_zone"));
  Click("spr_tallspruceext_evidenceext1");
  EXPECT_TRUE(Done("get_evidenceext1") && CanClick("gfx_tallspruceext_juscelinesroseext_zone"));
  // Caught in the snare, they are out of reach until it is cut.
  EXPECT_FALSE(CanClick("spr_tallspruceext_showelext"));
  Use("wirecuttersext", "gfx_tallspruceext_wirecuttersext_zone");
  EXPECT_FALSE(obj("spr_catstownparkext_zz_tallspruceext_wire").IsShown());
  Click("spr_tallspruceext_showelext");
  EXPECT_FALSE(CanClick("gfx_tallspruceext_residentsgiftsext_zone"));

  Restart();
  Click(kSpruceGate);
  EXPECT_FALSE(obj("spr_tallspruceext_evidenceext1").Exists() &&
               obj("spr_tallspruceext_evidenceext1").IsShown());
  EXPECT_FALSE(obj("spr_tallspruceext_showelext").Exists() && obj("spr_tallspruceext_showelext").IsShown());
  Click("spr_tallspruceext_incompletedetectivesetext");
  EXPECT_TRUE(Holds("incompletedetectivesetext") && Holds("showelext") && Holds("evidenceext"));
  EXPECT_TRUE(CanClick("gfx_tallspruceext_residentsgiftsext_zone"));
  // The tree's last two rows wait for the gifts and the rose: the zone stays.
  EXPECT_TRUE(InZone("zz_tallspruceext"));
}

// The stone cat at the spruce's foot is only scenery: a press on it opens neither the spruce nor anything
// else, while the spruce itself still opens wherever its boughs are pressed.
TEST_F(CatsTownParkExtTest, TheStoneCatBesideTheSpruceTakesNoPress) {
  ResumeAt("get_incompletedetectivesetext");
  const Input& input = engine().GetInput();
  for (const Vec2 on_the_cat : {Vec2{350, 540}, Vec2{372, 560}, Vec2{330, 558}, Vec2{352, 500}})
    EXPECT_EQ(input.HitTest(on_the_cat), "") << on_the_cat.x << "," << on_the_cat.y;
  for (const Vec2 on_the_spruce : {Vec2{520, 300}, Vec2{470, 520}, Vec2{600, 500}})
    EXPECT_EQ(input.HitTest(on_the_spruce), kSpruceGate) << on_the_spruce.x << "," << on_the_spruce.y;
}

// The four things go on the sand in any order; the castle rises with the second of shovel and mould, and
// the last of the four finishes it, whatever came first. The outside of the park gives the mould, the
// seashell and the flag.
TEST_F(CatsTownParkExtTest, TheSandCastleEndsTheSameInAnyOrder) {
  const std::vector<std::vector<std::string>> orders = {
      {"showelext", "mouldext", "seashellext", "flagext"},
      {"flagext", "mouldext", "seashellext", "showelext"},
  };
  for (const auto& order : orders) {
    SCOPED_TRACE(order.front() + " first");
    ResumeAt("get_brokenprunerext");
    Click(kLakeGate);
    EXPECT_FALSE(CanClick("gfx_nearlakeext_showelext_zone"));
    Click("spr_nearlakeext_brokenprunerext");
    EXPECT_TRUE(Holds("brokenprunerext"));
    for (const char* item : {"mouldext", "seashellext", "flagext"}) Hand(item);
    ASSERT_TRUE(Holds("showelext"));
    for (std::size_t used = 0; used < order.size(); ++used) {
      const std::string& item = order[used];
      Use(item, "gfx_nearlakeext_" + item + "_zone");
      EXPECT_TRUE(Done("use_" + item));
      EXPECT_EQ(CanClick("spr_nearlakeext_lockcodeext"), used == 3) << item;
      if (used == 1) {
        // Shovel and mould are both in only when the mould came second in the first order.
        const bool castle = Done("use_showelext") && Done("use_mouldext");
        EXPECT_EQ(obj("anm_nearlakeext_anim_showel").Alpha(), castle ? 1 : 0);
        // The park beside the lake shows the castle too, as soon as it stands.
        EXPECT_EQ(obj("spr_catstownparkext_zz_nearlakeext_castle_end").Visible(), castle);
      }
      // A flag put in before the castle stands lower, in the sand; on the castle it tops the tower.
      if (Done("use_flagext")) {
        const bool castle = Done("use_showelext") && Done("use_mouldext");
        EXPECT_EQ(obj("anm_nearlakeext_flag").Number(Prop::kPosY) == 0, castle) << "after " << item;
        EXPECT_EQ(obj("spr_catstownparkext_zz_nearlakeext_use_flagext").Visible(), castle)
            << "after " << item;
        EXPECT_EQ(obj("spr_catstownparkext_zz_nearlakeext_use_flagext_sand").Visible(), !castle) << item;
      }
      // The seashell is pressed into what stands on the sand, the heap before the castle, never into the bare
      // sand at its foot: it lies within the middle half of the heap or the castle.
      if (Done("use_seashellext")) {
        const bool castle = Done("use_showelext") && Done("use_mouldext");
        Rect under = obj(castle ? "anm_nearlakeext_anim_showel" : "anm_nearlakeext_hh_sand").BoundsIn();
        under = {under.x + under.w / 4, under.y, under.w / 2, under.h};
        EXPECT_TRUE(under.Contains(Part("anm_nearlakeext_seashell", "shell").BoundsIn().Centre()))
            << (castle ? "on the castle" : "on the heap") << " after " << item;
        // The finished castle draws it in its own picture.
        if (used < 3) {
          EXPECT_GT(ShareSeen(play(), Part("anm_nearlakeext_seashell", "shell").Name()), 0.9)
              << "in front of it after " << item;
        }
      }
      if (used == 2) {
        Restart();
        Hand(order.back());
        Click(kLakeGate);
      }
    }
    EXPECT_EQ(obj("anm_nearlakeext_get_items").Alpha(), 1);
    EXPECT_TRUE(obj("spr_catstownparkext_zz_nearlakeext_castle_end").IsShown());
    // The room's sand block from the mould is part of the castle now.
    EXPECT_FALSE(obj("spr_catstownparkext_zz_nearlakeext_use_mouldext").IsShown());
    Click("spr_nearlakeext_lockcodeext");
    Restart();
    Click(kLakeGate);
    EXPECT_EQ(obj("anm_nearlakeext_get_items").Alpha(), 1);
    for (const char* part :
         {"anm_nearlakeext_hh_sand", "anm_nearlakeext_use_showel", "anm_nearlakeext_anim_showel"})
      EXPECT_FALSE(obj(part).IsShown()) << part;
    EXPECT_FALSE(CanClick("spr_nearlakeext_lockcodeext"));
    EXPECT_FALSE(obj("spr_catstownparkext_zz_nearlakeext_lockcodeext").IsShown());
    Click("spr_nearlakeext_screwext");
    EXPECT_TRUE(Holds("lockcodeext") && Holds("screwext"));
  }
}

// The footprints lead to the water, the push plays, and the swim begins: the park stays dark until it
// is won. A game left before the film plays it on the next entry.
// Once the castle stands, a seashell dropped on it trims it, instead of being refused as meant for elsewhere.
TEST_F(CatsTownParkExtTest, TheSeashellIsTakenWhereDroppedOnTheCastle) {
  ResumeAt("use_seashellext");
  Click(kLakeGate);
  ASSERT_EQ(obj("anm_nearlakeext_anim_showel").Alpha(), 1);
  Use("seashellext", obj("anm_nearlakeext_anim_showel").BoundsIn().Centre());
  EXPECT_TRUE(Done("use_seashellext"));
}

TEST_F(CatsTownParkExtTest, TheDetectiveSetLeadsIntoThePushAndTheSwim) {
  ResumeAt("use_detectivesetext");
  Click(kLakeGate);
  Use("detectivesetext", "gfx_nearlakeext_detectivesetext_zone");
  EXPECT_TRUE(Done("use_detectivesetext"));
  WaitFor("obj_int_dialog_video_skip");
  EXPECT_EQ(interface().GetDialogVideoActive(), std::optional<std::string>("vid_catstownparkext_vid_push"));
  EXPECT_FALSE(InZone(kLakeZone));

  Restart();
  WaitFor("obj_int_dialog_video_skip");
  EXPECT_FALSE(Done("clk_vidushext"));
  SkipVideo();
  WaitForRoom("mg_attackext");
  EXPECT_TRUE(Done("clk_vidushext"));
  EXPECT_TRUE(Black());
  // The swim skipped, the park has its daylight back and the lake opens.
  play().Wait(Driver::kPatienceSeconds);
  Click("obj_int_button_skip_button");
  play().WaitUntil([&] { return Done("win_attackext") && play().Room() == kPark; }, "the way back");
  play().Settle();
  EXPECT_FALSE(Black());
  EXPECT_TRUE(InZone(kLakeZone));
  EXPECT_FALSE(CanClick(kAttackGate));
}

// After the swim the lake opens by itself; either find picks up the other, and closing the lake with
// both in hand brings Juscelina with the note. Nothing of it comes back after a restart.
TEST_F(CatsTownParkExtTest, AfterTheSwimTheDiceAndEvidenceWashUpAndJuscelinaHandsOverTheNote) {
  for (const std::string first : {"diceext", "evidenceext3"}) {
    SCOPED_TRACE(first);
    ResumeAt("get_evidenceext3");
    EXPECT_FALSE(Black());
    EXPECT_FALSE(CanClick(kAttackGate));
    EXPECT_TRUE(InZone(kLakeZone));
    EXPECT_TRUE(obj("spr_nearlakeext_diceext_sh").IsShown());
    Click("spr_nearlakeext_" + first);
    play().Settle();
    EXPECT_TRUE(Done("get_diceext") && Done("get_evidenceext3"));
    EXPECT_TRUE(Holds("diceext") && Holds("evidenceext"));
    // The take was the lake's last row: the zone closes by itself, and she comes over.
    TalkThrough();
    EXPECT_TRUE(Done("dlg_catstownparkext_juscelinaext1") && Done("get_strangenoteext"));
    EXPECT_TRUE(Holds("strangenoteext"));
    EXPECT_FALSE(CanClick(kLakeGate) || CanClick(kTalkPlace));

    Restart();
    EXPECT_FALSE(InZone(kLakeZone));
    EXPECT_FALSE(CanClick(kTalkPlace) || CanClick("spr_catstownparkext_strangenoteext"));
    for (const char* taken : {"spr_nearlakeext_diceext", "spr_nearlakeext_evidenceext3"})
      EXPECT_FALSE(obj(taken).Exists() && obj(taken).IsShown()) << taken;
    EXPECT_TRUE(Holds("diceext") && Holds("strangenoteext"));
  }
}

// What washed up shows in the park on the lake's sand, and a press on its drawn middle opens the lake,
// never the children's town beside it.
TEST_F(CatsTownParkExtTest, APressOnWhatWashedUpOpensTheLake) {
  ResumeAt("get_evidenceext3");
  CloseZone();
  for (const char* picture :
       {"spr_catstownparkext_zz_nearlakeext_diceext", "spr_catstownparkext_zz_nearlakeext_evidenceext3"}) {
    SCOPED_TRACE(picture);
    ASSERT_EQ(obj(picture).Alpha(), 1);
    const Rect drawn = obj(picture).BoundsIn();
    Click(Vec2{drawn.x + drawn.w / 2, drawn.y + drawn.h / 2});
    EXPECT_TRUE(InZone(kLakeZone));
    CloseZone();
  }
}

// With a row of the lake still open, the talk waits until the player closes the lake, and a skipped talk
// still hands the note over.
TEST_F(CatsTownParkExtTest, WithTheLakeUnfinishedJuscelinaComesWhenItIsClosed) {
  ResumeAt("get_evidenceext3", {"get_screwext"});
  ASSERT_TRUE(InZone(kLakeZone));
  Click("spr_nearlakeext_diceext");
  EXPECT_TRUE(Done("get_evidenceext3"));
  EXPECT_TRUE(InZone(kLakeZone));
  EXPECT_FALSE(Done("dlg_catstownparkext_juscelinaext1"));
  CloseZone();
  SkipTalk();
  play().Settle();
  EXPECT_TRUE(Done("get_strangenoteext") && Holds("strangenoteext"));
  EXPECT_FALSE(obj("spr_catstownparkext_strangenoteext").Exists() &&
               obj("spr_catstownparkext_strangenoteext").IsShown());
  // Opening the lake again no longer opens it by itself, and closing it starts nothing.
  Click(kLakeGate);
  Click("spr_nearlakeext_screwext");
  EXPECT_FALSE(InZone(kLakeZone));
  EXPECT_FALSE(obj("int_dialog_character").IsShown());
}

// Leaving the park with the lake still open does not bring her over in the square; she waits by the lake.
TEST_F(CatsTownParkExtTest, LeavingWithTheLakeOpenLeavesTheTalkInThePark) {
  ResumeAt("get_evidenceext3", {"get_screwext"});
  Click("spr_nearlakeext_evidenceext3");
  ASSERT_TRUE(InZone(kLakeZone) && Done("get_diceext"));
  GoTo(kBonusStartRoom);
  EXPECT_EQ(play().Room(), kBonusStartRoom);
  EXPECT_FALSE(obj("int_dialog_character").IsShown());
  GoTo(kPark);
  EXPECT_FALSE(InZone(kLakeZone));
  Click(kTalkPlace);
  TalkThrough();
  EXPECT_TRUE(Done("dlg_catstownparkext_juscelinaext1") && Holds("strangenoteext"));
}

TEST_F(CatsTownParkExtTest, TheDiceOpenTheTowerAndTheCompassOpensTheCave) {
  ResumeAt("use_diceext");
  Click(kTownGate);
  EXPECT_FALSE(CanClick("spr_childrentownext_coinext"));
  Use("diceext", "gfx_childrentownext_diceext_zone");
  Click("spr_childrentownext_coinext");
  Restart();
  Click(kTownGate);
  EXPECT_FALSE(CanClick("spr_childrentownext_coinext"));
  Click("spr_childrentownext_evidenceext4");
  EXPECT_TRUE(Holds("coinext") && Done("get_evidenceext4"));

  ResumeAt("use_foldingnetext");
  Hand("foldingnetext");
  Click(kTownGate);
  Use("foldingnetext", "gfx_childrentownext_foldingnetext_zone");
  // The net's catch comes into the bag by itself, and that was the zone's last row.
  EXPECT_TRUE(Done("get_winterfirefliesext") && Holds("winterfirefliesext"));
  EXPECT_FALSE(CanClick(kTownGate));

  ResumeAt("use_prunerext_caveentranceext");
  Click(kCaveGate);
  Use("prunerext", "gfx_caveentranceext_prunerext_caveentranceext_zone");
  EXPECT_TRUE(obj("spr_catstownparkext_zz_caveentranceext_use_secateursext").IsShown());
  EXPECT_TRUE(obj("spr_catstownparkext_zz_caveentranceext_flintext").IsShown());
  Click("spr_caveentranceext_flintext");
  Restart();
  EXPECT_FALSE(obj("spr_catstownparkext_zz_caveentranceext_flintext").Exists() &&
               obj("spr_catstownparkext_zz_caveentranceext_flintext").IsShown());
  EXPECT_TRUE(obj("spr_catstownparkext_zz_caveentranceext_evidenceext5").IsShown());
  Click(kCaveGate);
  EXPECT_TRUE(obj("spr_caveentranceext_evidenceext5_sh").IsShown());
  Click("spr_caveentranceext_evidenceext5");
  EXPECT_TRUE(Holds("flintext") && Done("get_evidenceext5"));
  EXPECT_FALSE(obj("spr_caveentranceext_evidenceext5_sh").Exists());

  ResumeAt("use_magiccompasext");
  EXPECT_FALSE(CanClick(kCavePassage));
  Click(kCaveGate);
  Use("magiccompasext", "gfx_caveentranceext_magiccompasext_zone");
  EXPECT_FALSE(InZone("zz_caveentranceext"));
  EXPECT_TRUE(CanClick(kCavePassage));
  Restart();
  EXPECT_TRUE(CanClick(kCavePassage) && !CanClick(kCaveGate));
}

// From a save just before the gifts go back: the rose and the gifts lead into the placing, its win brings
// the player back to the park for the closing film, and the credits end in the main menu, which says once
// that the extras' modes are open.
TEST_F(CatsTownParkExtTest, TheGiftsGoBackAndTheChapterEndsInTheCredits) {
  ResumeAt("use_residentsgiftsext");
  Hand("juscelinesroseext");
  Hand("residentsgiftsext");
  Click(kSpruceGate);
  Use("juscelinesroseext", "gfx_tallspruceext_juscelinesroseext_zone");
  EXPECT_TRUE(InZone("zz_tallspruceext"));
  EXPECT_FALSE(CanClick(kGiftsGate));
  Restart();
  Hand("residentsgiftsext");
  Click(kSpruceGate);
  Use("residentsgiftsext", "gfx_tallspruceext_residentsgiftsext_zone");
  WaitForRoom("mg_placinggiftsext");
  WaitForHud();
  for (int phase = 1; phase <= 3; ++phase) {
    const char* kinds[] = {"box", "bow", "label"};
    for (int number = 1; number <= GiftRules::kPieces; ++number) {
      play().Drag(std::string("spr_placinggiftsext_") + kinds[phase - 1] + "_" + std::to_string(number),
                  "gfx_placinggiftsext_zone_" + std::to_string(number));
      play().Settle();
    }
  }
  play().WaitUntil([&] { return Done("win_placinggiftsext"); }, "the win");
  WaitFor("obj_int_dialog_video_skip");
  EXPECT_EQ(play().Room(), kPark);
  EXPECT_EQ(interface().GetDialogVideoActive(), std::optional<std::string>("vid_catstownparkext_vid_outro"));
  EXPECT_FALSE(CanClick(kGiftsGate));
  EXPECT_EQ(obj("spr_catstownparkext_zz_tallspruceext_mg_end").Alpha(), 1);
  SkipVideo();
  play().WaitUntil([&] { return play().Room() == "rm_credits"; }, "the credits");
  EXPECT_TRUE(Done("clk_outroext") && Black());
  EXPECT_TRUE(profile_state().Of(ProgressType::kExt).common.gamewin);
  EXPECT_TRUE(profile_state().complete_all_progress.at("bonus_game").done);
  WaitFor("obj_credits_btn_quit");
  Click("obj_credits_btn_quit");
  play().WaitUntil([&] { return InMenu(); }, "the menu");
  play().Wait(2);
  EXPECT_TRUE(Shows("complete_ext")) << "the menu tells that the extras' modes are open";
  Click("dialog_common_button_center");
  StartAgain();
  play().Wait(2);
  EXPECT_FALSE(Shows("complete_ext")) << "once";
}

}  // namespace
}  // namespace sb
