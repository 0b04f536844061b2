#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/hubs.h"
#include "tests/support/chapter_fixture.h"
#include "tests/support/seen_on_screen.h"

namespace sb {
namespace {

constexpr char kRecorder[] = "portablecassetterecorder3";
constexpr char kReady[] = "spr_portablecassetterecorder3_readycassetterecorder";

std::string Mirror(const std::string& part) { return std::string("inv_") + kRecorder + "_" + part; }
std::string Place(const std::string& piece) {
  return std::string("gfx_") + kRecorder + "_" + piece + "_zone";
}

// The close-ups of the items that the office gives.
class OfficeCloseUpsTest : public StoryTest {
 protected:
  std::vector<Rgba> PixelsOver(const Rect& place) {
    play().Settle();
    return sb::PixelsOver(play(), place);
  }
};

// The door opens at the first look; the three pieces go in in any order, each shown on the bar's icon, and
// the last one shuts the door on a recorder that is ready to play.
TEST_F(OfficeCloseUpsTest, OpensOnceTakesItsThreePiecesAndGivesTheMendedRecorder) {
  StartAt("clk_portablecasseterecorder3opn", "rm_samsbedroom3");
  ASSERT_TRUE(Holds(kRecorder) && Holds("unwoundcassette") && Holds("powerbutton3"));
  OpenItem(kRecorder);
  EXPECT_TRUE(Done("clk_portablecasseterecorder3opn"));
  EXPECT_TRUE(Shown(Mirror("opened")));
  Use("unwoundcassette", Place("unwoundcassette"));
  EXPECT_TRUE(Done("use_unwoundcassette") && !Holds("unwoundcassette"));
  EXPECT_TRUE(Shown(Mirror("cassete")) && !CanClick(kReady));

  Restart();
  EXPECT_TRUE(Shown(Mirror("opened")) && Shown(Mirror("cassete")) && Holds(kRecorder));
  OpenItem(kRecorder);
  EXPECT_FALSE(obj(Place("unwoundcassette")).Exists());
  Give("pencil");
  Use("pencil", Place("pencil"));
  Use("powerbutton3", Place("powerbutton3"));
  EXPECT_TRUE(Done("use_powerbutton3") && Done("use_pencil"));
  EXPECT_TRUE(Shown(Mirror("back")) && !Shown(Mirror("back_inv")) && !Shown(Mirror("button")));
  Click(kReady);
  EXPECT_TRUE(Holds("readycassetterecorder"));
  EXPECT_FALSE(Holds(kRecorder) || Holds("pencil") || Holds("powerbutton3"));
  EXPECT_EQ(interface().GetCurrentComplexInv(), "");

  Restart();
  EXPECT_TRUE(Holds("readycassetterecorder"));
  EXPECT_FALSE(Holds(kRecorder));
  EXPECT_THAT(TakeProblems(), testing::IsEmpty());
}

// The pass's pieces all lie at the office, so they are handed over here.
TEST_F(OfficeCloseUpsTest, ThePassBaseBecomesThePassWithPhotoStampAndGlueInAnyOrder) {
  StartAt("clk_passbase3opn", "rm_samsbedroom3");
  for (const char* item : {"passbase3", "glue3", "seal3", "secretaryphoto"}) Give(item);
  OpenItem("passbase3");
  EXPECT_TRUE(Done("clk_passbase3opn"));
  Use("glue3", "gfx_passbase3_glue3_zone");
  EXPECT_TRUE(Shown("inv_passbase3_glue") && !Holds("glue3"));
  Restart();
  Give("passbase3");
  Give("seal3");
  Give("secretaryphoto");
  OpenItem("passbase3");
  EXPECT_TRUE(Shown("inv_passbase3_glue"));
  Use("seal3", "gfx_passbase3_seal3_zone");
  EXPECT_FALSE(CanClick("gfx_passbase3_pass3"));
  Use("secretaryphoto", "gfx_passbase3_secretaryphoto_zone");
  EXPECT_TRUE(Shown("inv_passbase3_back_final") && !Shown("inv_passbase3_back"));
  Click("gfx_passbase3_pass3");
  EXPECT_TRUE(Holds("pass3"));
  EXPECT_FALSE(Holds("passbase3"));
  EXPECT_FALSE(obj("spr_passbase3_pass3").Exists());
  Restart();
  EXPECT_TRUE(Holds("pass3"));
  EXPECT_THAT(TakeProblems(), testing::IsEmpty());
}

// The glue leaves its corner stuck down, and the stamp prints what its face bears, the star in its ring that
// the bar's pass shows; the finished pass keeps both as the pieces left them.
TEST_F(OfficeCloseUpsTest, TheGlueAndTheStampLeaveTheirMarksAndThePassKeepsThem) {
  StartAt("clk_passbase3opn", "rm_reception3");
  for (const char* item : {"passbase3", "glue3", "seal3", "secretaryphoto"}) Hand(item);
  OpenItem("passbase3");
  // The holder's corner, at the card's bottom right, beside the stamp's ring.
  const Rect corner = obj("gfx_passbase3_glue3_zone").BoundsIn();
  const Rect corner_place{corner.x + corner.w * 0.9f, corner.y + corner.h * 0.8f, corner.w * 0.1f,
                          corner.h * 0.2f};
  const Rect ring = obj("gfx_passbase3_seal3_zone").BoundsIn();
  const std::vector<Rgba> peeling = PixelsOver(corner_place);
  Use("glue3", "gfx_passbase3_glue3_zone");
  const std::vector<Rgba> glued = PixelsOver(corner_place);
  EXPECT_GT(ShareChanged(peeling, glued), 0.1) << "the glue leaves no mark";
  Use("seal3", "gfx_passbase3_seal3_zone");
  const std::vector<Rgba> stamped = PixelsOver(ring);
  Use("secretaryphoto", "gfx_passbase3_secretaryphoto_zone");
  ASSERT_TRUE(Done("use_secretaryphoto") && Shown("inv_passbase3_back_final"));
  EXPECT_LT(ShareChanged(stamped, PixelsOver(ring)), 0.03) << "the finished pass's stamp is another";
  EXPECT_LT(ShareChanged(glued, PixelsOver(corner_place)), 0.03) << "the finished pass's corner is another";
}

}  // namespace
}  // namespace sb
