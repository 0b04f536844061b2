#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/hubs.h"
#include "game/toolkit/sound_effects.h"
#include "levels/levelext/rm_caveext/mosaic_puzzle.h"
#include "levels/levelext/rm_caveext/mosaic_rules.h"
#include "tests/levels/bonus/cave_ext_fixture.h"
#include "tests/support/board_search.h"
#include "tests/support/purse.h"

namespace sb {
namespace {

constexpr char kGrisello[] = "anm_caveext_static_grizello";
constexpr char kStoryGate[] = "gho_caveext_grisellostoryext";
constexpr char kTalkFirst[] = "gfx_caveext_dlg_caveext_griselloext1_zone";
constexpr char kTalkAgain[] = "gfx_caveext_dlg_caveext_griselloext2_zone";
constexpr char kSetPlace[] = "gfx_caveext_correctionalsetext_zone";
constexpr char kTrapFilm[] = "vid_caveext_vid_trap";
constexpr char kBoard[] = "obj_mosaicext_interactive_zoom";
// The pot on the room's tripod, hung there in the fire's close-up.
constexpr char kRoomPot[] = "spr_caveext_zz_bonfireext_pot";

// The presses, tile by tile, that bring a board to the solved picture by the fewest slides.
std::vector<int> Solution(const MosaicRules::Board& from) {
  std::vector<int> tiles;
  for (int tile = 1; tile < MosaicRules::kSize * MosaicRules::kSize; ++tile) tiles.push_back(tile);
  BoardSearch<MosaicRules::Board, int> search(tiles, MosaicRules::Apply);
  return search.ShortestWay(from, MosaicRules::IsSolved).value_or(std::vector<int>{});
}

TEST(MosaicRulesTest, TheStartReachesThePictureWholeInEightSlidesAndOnlyBesideTheGap) {
  EXPECT_EQ(Solution(MosaicRules::kDefault).size(), 8U);
  EXPECT_TRUE(MosaicRules::IsValid(MosaicRules::kSolved));
  // From the start only the tiles beside the empty corner move: 1 on its left and 3 above it.
  for (int tile = 0; tile < 9; ++tile)
    EXPECT_EQ(MosaicRules::Apply(MosaicRules::kDefault, tile).has_value(), tile == 1 || tile == 3) << tile;
  // Two tiles swapped is a picture that no slide could ever put right.
  MosaicRules::Board swapped = MosaicRules::kSolved;
  std::swap(swapped[0][0], swapped[0][1]);
  EXPECT_FALSE(MosaicRules::IsValid(swapped));
}

// The cave and its zones, with the mosaic's saved board at hand.
class CaveExtTest : public CaveFixture {
 protected:
  void Open(const std::string& zone) { Click("gzz_caveext_" + zone); }
  void Shut() {
    if (!common().current_zz.empty()) CloseZone();
  }
  void Slide(int tile) { Click(MosaicPuzzle::Tile(tile)); }
  MosaicRules::Board Board() const {
    MosaicRules::Board board{};
    const SavedValue saved = cmn().FindEntry("win_mosaicext")->state;
    FromSaved(saved, board);
    return board;
  }
  // Whether the tiles, of the zone or of the room's picture, stand in the cells of the board.
  bool Laid(const MosaicRules::Board& board, std::string (*tile)(int) = MosaicPuzzle::Tile) const {
    static constexpr float kColumnX[] = {-89, 0, 88};
    static constexpr float kRowY[] = {-92, -3, 86};
    for (int row = 0; row < MosaicRules::kSize; ++row) {
      for (int column = 0; column < MosaicRules::kSize; ++column) {
        if (obj(tile(board[row][column])).Pos() != Vec2{kColumnX[column], kRowY[row]}) return false;
      }
    }
    return true;
  }
  // The room's picture of the mosaic shows the board and every tile in it.
  void ExpectRoomShows(const MosaicRules::Board& board) const {
    EXPECT_TRUE(Laid(board, MosaicPuzzle::RoomTile));
    for (int tile = 1; tile < MosaicRules::kSize * MosaicRules::kSize; ++tile)
      EXPECT_TRUE(Shown(MosaicPuzzle::RoomTile(tile))) << tile;
  }
  bool Shown(const std::string& name) const { return obj(name).Exists() && obj(name).IsShown(); }
};

TEST_F(CaveExtTest, TheChainAndTheKeysOpenTheWayToTheHandleThatSpringsTheTrap) {
  ResumeAt("opn_caveext", {}, WhiteKeyUsed);
  EXPECT_TRUE(Done("opn_caveext"));
  EXPECT_TRUE(engine().audio.IsPlaying(SoundFile("aud_caveext_env")));
  EXPECT_FALSE(obj(kGrisello).IsShown());

  Open("bonfireext");
  EXPECT_TRUE(engine().audio.IsPlaying(SoundFile("aud_zz_bonfireext_env")));
  Click("spr_bonfireext_chainext");
  EXPECT_TRUE(Holds("chainext"));
  Shut();
  EXPECT_FALSE(obj("spr_caveext_zz_bonfireext_netext").Exists());

  Open("mechanismext");
  Click("spr_mechanismext_listofmischiefext");
  EXPECT_FALSE(CanClick("gfx_mechanismext_mechanismhandleext_zone"));
  Use("chainext", "gfx_mechanismext_chainext_zone");
  EXPECT_TRUE(Done("use_chainext") && !Holds("chainext"));
  // The gift comes with the key beside it, in one take.
  Click("spr_mechanismext_residentsgiftsext2");
  EXPECT_TRUE(Done("get_residentsgiftsext2") && Done("get_blackkeyext"));
  EXPECT_TRUE(Holds("blackkeyext") && Holds("residentsgiftsext"));
  EXPECT_TRUE(CanClick("gfx_mechanismext_mechanismhandleext_zone"));
  EXPECT_FALSE(obj("anm_mechanismext_get_items").Exists());

  Restart();
  EXPECT_TRUE(Holds("listofmischiefext") && Holds("blackkeyext"));
  EXPECT_TRUE(Shown("spr_caveext_zz_mechanismext_netext_midle"));
  Open("mechanismext");
  EXPECT_TRUE(CanClick("gfx_mechanismext_mechanismhandleext_zone"));
  EXPECT_TRUE(obj("anm_mechanismext_use_handle").IsShown());
  Shut();

  Open("mosaicext");
  Click("spr_mosaicext_spongeext");
  EXPECT_TRUE(obj("spr_mosaicext_door_whitekey").IsShown());
  EXPECT_FALSE(CanClick("spr_mosaicext_mechanismhandleext"));
  // The second key opens the door on the handle and the gift.
  Use("blackkeyext", "gfx_mosaicext_blackkeyext_zone");
  EXPECT_TRUE(obj("spr_mosaicext_door_blackkey").IsShown());
  EXPECT_TRUE(Shown("spr_caveext_zz_mosaic_use_keys_black_whitw"));
  Click("spr_mosaicext_mechanismhandleext");
  Click("spr_mosaicext_residentsgiftsext3");
  EXPECT_TRUE(Holds("mechanismhandleext") && Done("get_residentsgiftsext3"));
  // The pieces' place only asks for them.
  EXPECT_TRUE(CanClick("gfx_mosaicext_mosaicpiecesext_zone"));
  Shut();

  Open("chestwiththingsext");
  Click("spr_chestwiththingsext_scissorsext");
  EXPECT_TRUE(Holds("scissorsext"));
  Shut();

  Open("mechanismext");
  Use("mechanismhandleext", "gfx_mechanismext_mechanismhandleext_zone");
  EXPECT_TRUE(Done("use_mechanismhandleext"));
  EXPECT_EQ(common().current_zz, "");
  play().WaitUntil([&] { return Done("clk_vidtrapext"); }, "the trap's film");
  play().Settle();
  EXPECT_TRUE(obj(kGrisello).IsShown());
  EXPECT_TRUE(Shown("spr_caveext_zz_mechanismext_lever"));
  EXPECT_FALSE(CanClick("gzz_caveext_mechanismext"));
  EXPECT_FALSE(CanClick(kStoryGate));

  Click(kTalkFirst);
  TalkThrough();
  play().WaitUntil([&] { return Done("clk_releaseext"); }, "Grisello let down");
  play().Settle();
  EXPECT_TRUE(CanClick(kStoryGate));
  EXPECT_FALSE(CanClick(kSetPlace));

  Restart();
  EXPECT_TRUE(obj(kGrisello).IsShown() && CanClick(kStoryGate));
  EXPECT_FALSE(CanClick(kTalkFirst) || CanClick("gzz_caveext_mechanismext") || obj(kTrapFilm).IsShown());
  EXPECT_TRUE(Holds("residentsgiftsext") && Holds("scissorsext") && Holds("spongeext"));
  EXPECT_FALSE(Holds("mechanismhandleext") || Holds("blackkeyext"));
}

// Quitting before the film or the release leaves them to the next visit, never undone.
TEST_F(CaveExtTest, TheTrapsFilmAndTheReleaseCatchUpOnTheNextVisit) {
  ResumeAt("clk_vidtrapext");
  EXPECT_TRUE(obj(kTrapFilm).IsShown());
  SkipVideo();
  EXPECT_TRUE(Done("clk_vidtrapext"));
  EXPECT_TRUE(CanClick(kTalkFirst));

  ResumeAt("clk_releaseext");
  play().WaitUntil([&] { return Done("clk_releaseext"); }, "Grisello let down");
  play().Settle();
  EXPECT_TRUE(CanClick(kStoryGate));
}

// Freed, Grisello stands on the cave floor by the fire: his feet and the place that answers a press on him
// lie above the inventory bar, not under it.
TEST_F(CaveExtTest, GriselloStandsClearOfTheInventoryBar) {
  ResumeAt("win_grisellostoryext");
  ASSERT_TRUE(obj(kGrisello).IsShown() && obj("int_inventory").IsShown());
  const float bar_top = obj("int_inventory").BoundsIn().y;
  const Rect grisello = obj(kGrisello).BoundsIn();
  EXPECT_LE(grisello.y + grisello.h, bar_top);
  const Rect story = obj(kStoryGate).BoundsIn();
  EXPECT_LE(story.y + story.h, bar_top);
  EXPECT_EQ(engine().GetInput().HitTest({story.x + story.w / 2, story.y + story.h - 4}), kStoryGate);
}

// Back from his story: the amulet opens the chest, taking the scissors off its lid if they are still
// there, the thawed cauldron gives water and a gift, and the set makes Grisello amends.
TEST_F(CaveExtTest, AfterHisStoryTheAmuletTheFireAndTheSetBringTheMosaicTiles) {
  ResumeAt("use_amuletchefext", {"get_scissorsext"});
  EXPECT_TRUE(CanClick(kSetPlace));
  EXPECT_FALSE(CanClick(kStoryGate));
  Open("chestwiththingsext");
  Use("amuletchefext", "gfx_chestwiththingsext_amuletchefext_zone");
  EXPECT_TRUE(Done("use_amuletchefext") && Done("get_scissorsext"));
  EXPECT_TRUE(Holds("scissorsext"));
  EXPECT_FALSE(obj("spr_chestwiththingsext_scissorsext").Exists());
  Click("spr_chestwiththingsext_frozencauldronext");
  Click("spr_chestwiththingsext_residentsgiftsext4");
  EXPECT_TRUE(Holds("frozencauldronext"));
  Shut();

  EXPECT_FALSE(Shown(kRoomPot));
  Open("bonfireext");
  Use("frozencauldronext", "gfx_bonfireext_frozencauldronext_zone");
  play().Settle();
  EXPECT_TRUE(Done("get_residentsgiftsext5") && Done("get_warmwaterext"));
  EXPECT_TRUE(Holds("warmwaterext"));
  EXPECT_EQ(common().current_zz, "");
  EXPECT_FALSE(CanClick("gzz_caveext_bonfireext"));
  EXPECT_FALSE(engine().audio.IsPlaying(SoundFile("aud_zz_bonfireext_env")));
  EXPECT_TRUE(Shown(kRoomPot));

  Restart();
  EXPECT_TRUE(Holds("scissorsext") && Holds("warmwaterext") && CanClick(kSetPlace));
  EXPECT_TRUE(Shown(kRoomPot));
  EXPECT_FALSE(CanClick("gzz_caveext_bonfireext"));

  // The list's close-up makes the set; the test hands it over.
  Give("correctionalsetext");
  Use("correctionalsetext", kSetPlace);
  SkipVideo();
  EXPECT_TRUE(Done("clk_griselloreformsext"));
  Click(kTalkAgain);
  // Skipped at once, the talk still hands the tiles over.
  SkipTalk();
  play().Settle();
  EXPECT_TRUE(Done("dlg_caveext_griselloext2") && Done("get_mosaicpiecesext"));
  EXPECT_TRUE(Holds("mosaicpiecesext"));
  Restart();
  EXPECT_TRUE(Holds("mosaicpiecesext"));
  EXPECT_FALSE(CanClick(kTalkAgain) || CanClick(kSetPlace));
}

// The tiles go in and the picture is slid whole by the player's presses, with a restart in mid-solve;
// after the winning slide the tiles answer nothing, and the opened mosaic gives the hacksaw for the box.
TEST_F(CaveExtTest, TheMosaicIsSlidWholeAndOpensOnTheHacksawForTheRose) {
  ResumeAt("use_mosaicpiecesext");
  Open("mosaicext");
  EXPECT_FALSE(obj(MosaicPuzzle::Tile(1)).IsShown());
  Use("mosaicpiecesext", "gfx_mosaicext_mosaicpiecesext_zone");
  play().Settle();
  EXPECT_TRUE(obj(MosaicPuzzle::Tile(1)).IsShown() && obj(kBoard).Input());
  EXPECT_EQ(cmn().current_mg, "mosaicext");

  // A tile away from the gap stays put, without a sound or a save.
  const Vec2 seven = obj(MosaicPuzzle::Tile(7)).Pos();
  Slide(7);
  EXPECT_EQ(obj(MosaicPuzzle::Tile(7)).Pos(), seven);
  EXPECT_TRUE(cmn().FindEntry("win_mosaicext")->state.IsNothing());

  const std::vector<int> presses = Solution(MosaicRules::kDefault);
  ASSERT_EQ(presses.size(), 8U);
  for (std::size_t index = 0; index < 4; ++index) Slide(presses[index]);
  MosaicRules::Board halfway = MosaicRules::kDefault;
  for (std::size_t index = 0; index < 4; ++index) halfway = *MosaicRules::Apply(halfway, presses[index]);
  EXPECT_EQ(Board(), halfway);

  Restart();
  Open("mosaicext");
  EXPECT_EQ(cmn().current_mg, "mosaicext");
  EXPECT_TRUE(Laid(halfway));
  for (std::size_t index = 4; index < presses.size(); ++index) Slide(presses[index]);
  play().Settle();
  EXPECT_TRUE(Done("win_mosaicext") && Done("clk_mosaicintext"));
  EXPECT_EQ(cmn().current_mg, "");
  // The picture is whole and opened: its tiles take no more presses, so no second win can come.
  EXPECT_TRUE(Laid(MosaicRules::kSolved));
  EXPECT_FALSE(CanClick(MosaicPuzzle::Tile(1)) || CanClick(MosaicPuzzle::Tile(6)));
  Click("spr_mosaicext_hacksawext");
  EXPECT_TRUE(Holds("hacksawext"));
  EXPECT_EQ(common().current_zz, "");

  Open("chestwiththingsext");
  Use("hacksawext", "gfx_chestwiththingsext_hacksawext_zone");
  Click("spr_chestwiththingsext_juscelinesroseext");
  EXPECT_TRUE(Holds("juscelinesroseext"));
  EXPECT_EQ(common().current_zz, "");
  Restart();
  EXPECT_TRUE(Holds("juscelinesroseext") && Holds("residentsgiftsext"));
  EXPECT_FALSE(CanClick("gzz_caveext_mosaicext") || CanClick("gzz_caveext_chestwiththingsext"));
  EXPECT_FALSE(obj("spr_caveext_zz_mosaic_interactive_end").Exists());
  EXPECT_TRUE(Shown("spr_caveext_zz_chestwiththingsext_open_cap_box"));
}

// The room's small picture of the mosaic is the board as it stands: the three tiles come back with the
// use, follow every slide, come back so after a relaunch before the zone is opened, and give way to the
// picture whole on the win.
TEST_F(CaveExtTest, TheRoomsPictureOfTheMosaicFollowsTheBoardAcrossARelaunch) {
  ResumeAt("use_mosaicpiecesext");
  EXPECT_TRUE(Laid(MosaicRules::kDefault, MosaicPuzzle::RoomTile));
  EXPECT_FALSE(Shown(MosaicPuzzle::RoomTile(1)));
  Open("mosaicext");
  Use("mosaicpiecesext", "gfx_mosaicext_mosaicpiecesext_zone");
  play().Settle();
  ExpectRoomShows(MosaicRules::kDefault);

  const std::vector<int> presses = Solution(MosaicRules::kDefault);
  MosaicRules::Board now = MosaicRules::kDefault;
  for (std::size_t index = 0; index < 3; ++index) {
    Slide(presses[index]);
    now = *MosaicRules::Apply(now, presses[index]);
  }
  play().Settle();
  Shut();
  ExpectRoomShows(now);

  Restart();
  ExpectRoomShows(now);
  Open("mosaicext");
  for (std::size_t index = 3; index < presses.size(); ++index) Slide(presses[index]);
  play().Settle();
  ASSERT_TRUE(Done("win_mosaicext"));
  EXPECT_FALSE(obj("spr_caveext_zz_mosaic_board").Exists());
}

// The cave on a phone whose purse can be emptied.
class CaveExtWithoutEnergyTest : public CaveExtTest {
 protected:
  CaveExtWithoutEnergyTest() { options.bridge = &purse; }
  Purse purse;
};

// Refused, the amulet leaves the scissors on the lid and takes nothing; with energy it takes them along
// and both steps are done.
TEST_F(CaveExtWithoutEnergyTest, TheAmuletRefusedForWantOfEnergyLeavesTheScissorsOnTheLid) {
  ResumeAt("use_amuletchefext", {"get_scissorsext"});
  Open("chestwiththingsext");
  purse.full = false;
  Use("amuletchefext", "gfx_chestwiththingsext_amuletchefext_zone");
  EXPECT_EQ(purse.refused, "use");
  EXPECT_FALSE(Done("use_amuletchefext") || Done("get_scissorsext") || Holds("scissorsext"));
  EXPECT_TRUE(CanClick("spr_chestwiththingsext_scissorsext"));
  purse.full = true;
  Use("amuletchefext", "gfx_chestwiththingsext_amuletchefext_zone");
  EXPECT_TRUE(Done("use_amuletchefext") && Done("get_scissorsext") && Holds("scissorsext"));
}

// A saved mosaic that no slide could have left starts from the beginning again, with one warning; the
// HUD's reset and skip then work on it.
TEST_F(CaveExtTest, ADamagedSavedMosaicStartsAfreshAndTheHudResetsAndSkipsIt) {
  ResumeAt("win_mosaicext");
  MosaicRules::Board swapped = MosaicRules::kSolved;
  std::swap(swapped[0][0], swapped[0][1]);
  // The room's picture of the mosaic shows the board, so it is checked as the cave is entered.
  EXPECT_THAT(
      WarningsAfterPlanting(ProgressType::kExt, "win_mosaicext", ToSaved(swapped), [this] { Restart(); }),
      testing::SizeIs(1));
  EXPECT_TRUE(Laid(MosaicRules::kDefault, MosaicPuzzle::RoomTile));
  Open("mosaicext");
  EXPECT_THAT(TakeProblems(), testing::IsEmpty());
  EXPECT_TRUE(Laid(MosaicRules::kDefault));
  EXPECT_FALSE(Done("win_mosaicext"));
  // The HUD's reset lays the start out again at once.
  Slide(3);
  EXPECT_FALSE(Laid(MosaicRules::kDefault));
  Click("obj_int_button_reset");
  EXPECT_TRUE(Laid(MosaicRules::kDefault));
  // Once it has charged, the skip lays the picture whole and opens it, once.
  play().Wait(59);
  Click("obj_int_button_skip_button");
  play().Settle();
  EXPECT_TRUE(Done("win_mosaicext") && Done("clk_mosaicintext"));
  EXPECT_TRUE(Laid(MosaicRules::kSolved));
  EXPECT_TRUE(CanClick("spr_mosaicext_hacksawext"));
}

}  // namespace
}  // namespace sb
