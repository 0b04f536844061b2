#include <gmock/gmock.h>

#include "game/interface/dialogs/int_blackbartext.h"
#include "game/interface/panels/int_itempanel.h"
#include "game/places/picture_hold.h"
#include "game/places/room_transitions.h"
#include "game/places/subroom_transitions.h"
#include "game/places/unseen_alpha.h"
#include "tests/support/pictures_waited_for.h"

namespace sb {
namespace {

constexpr char kStreet[] = "rm_mainstreet1";
constexpr char kBusStop[] = "rm_busstop1";
constexpr char kToStop[] = "grm_mainstreet1_busstop1";
constexpr char kToyCarGate[] = "gzz_mainstreet1_toycar1";
constexpr char kToyCar[] = "zz_toycar1";
// Well past the end of a change whose pictures were ready: the fade to black and the fade from it.
constexpr float kPastAChange = 2 * RoomTransitions::FADE_TIME;
constexpr float kPastAZone = 2 * SubroomTransitions::SHOW_TIME;
// Past a close-up's opening and a conversation's first fades.
constexpr float kPastAnOpening = 1;

// A place being entered shows once the display has its pictures, so that no frame of its fade-in waits for
// a decoder.
class EnteringWaitsForPicturesTest : public PicturesWaitedFor {
 protected:
  void SetUp() override { StartAt("get_wires", kStreet); }
  float Black() const { return play()[RoomTransitions::BLACK_NAME].Alpha(); }
};

TEST_F(EnteringWaitsForPicturesTest, TheRoomStaysDarkAndLockedUntilItsPicturesAreReady) {
  SetReady(false);
  play().Click(kToStop);
  play().Wait(kPastAChange);
  EXPECT_EQ(play().Room(), kBusStop) << "the room being entered is the current one while it waits";
  EXPECT_FLOAT_EQ(Black(), 1);
  EXPECT_FLOAT_EQ(play()[kBusStop].Alpha(), kUnseenAlpha)
      << "a frame would wait for its pictures under the black";
  EXPECT_TRUE(IsLocked());
  EXPECT_TRUE(level().room.IsSwitching());
  // A click meanwhile reaches nothing in the room.
  EXPECT_THROW(play().Click("grm_busstop1_mainstreet1"), PlayError);

  SetReady(true);
  play().Wait(kPastAChange);
  EXPECT_FLOAT_EQ(Black(), 0);
  EXPECT_FLOAT_EQ(play()[kBusStop].Alpha(), 1);
  EXPECT_FALSE(IsLocked());
  EXPECT_FALSE(level().room.IsSwitching());
  play().Click("grm_busstop1_mainstreet1");
  play().Settle();
  EXPECT_EQ(play().Room(), kStreet);
}

TEST_F(EnteringWaitsForPicturesTest, AfterTheLongestWaitTheRoomShowsAnyway) {
  SetReady(false);
  play().Click(kToStop);
  play().Wait(static_cast<float>(kMostPictureWaitSeconds) + kPastAChange);
  EXPECT_FLOAT_EQ(Black(), 0);
  EXPECT_FLOAT_EQ(play()[kBusStop].Alpha(), 1);
  EXPECT_FALSE(IsLocked());
  EXPECT_EQ(level().room.impl.hold.GetRecord().timed_out, 1);
  EXPECT_GE(level().room.impl.hold.GetRecord().longest_seconds, kMostPictureWaitSeconds);
}

// The waiting fade-in must not come back to life over the change that took its place.
TEST_F(EnteringWaitsForPicturesTest, AChangeOrARestartWhileARoomWaitsTakesOver) {
  SetReady(false);
  play().Click(kToStop);
  play().Wait(kPastAChange);
  cmn().GotoRoom(kStreet);
  play().Wait(RoomTransitions::FADE_TIME / 2);
  SetReady(true);
  play().Settle();
  EXPECT_EQ(play().Room(), kStreet);
  EXPECT_FLOAT_EQ(Black(), 0);
  EXPECT_FALSE(IsLocked());
  EXPECT_FLOAT_EQ(play()[kStreet].Alpha(), 1);

  SetReady(false);
  play().Click(kToStop);
  play().Wait(kPastAChange);
  SetReady(true);
  Restart();
  EXPECT_EQ(play().Room(), kBusStop);
  EXPECT_FLOAT_EQ(Black(), 0);
  EXPECT_FALSE(IsLocked());
}

TEST_F(EnteringWaitsForPicturesTest, AZoneGrowsOnceItsPicturesAreReady) {
  SetReady(false);
  play().Click(kToyCarGate);
  play().Wait(kPastAZone);
  EXPECT_FLOAT_EQ(play()[kToyCar].Scale().x, 0);
  EXPECT_FALSE(play()[kToyCar].Input());
  EXPECT_TRUE(level().subroom.IsAnim());
  EXPECT_FLOAT_EQ(play()[SubroomTransitions::BLACK].Alpha(), SubroomTransitions::BLACK_ALP)
      << "the room dims at once, to answer the click";
  // The wait asks again on every frame, so that what the forecast asks for meanwhile never goes before it.
  auto& preloaded = play().GetPlatform().display.preloaded;
  for (int frame = 0; frame < 3; ++frame) {
    preloaded.clear();
    play().Wait(Driver::kFrameSeconds);
    EXPECT_FALSE(preloaded.empty()) << "frame " << frame;
  }

  SetReady(true);
  play().Wait(kPastAZone);
  EXPECT_FLOAT_EQ(play()[kToyCar].Scale().x, 1);
  EXPECT_FLOAT_EQ(play()[kToyCar].Alpha(), 1);
  EXPECT_TRUE(play()[kToyCar].Input());
  EXPECT_FALSE(level().subroom.IsAnim());
}

TEST_F(EnteringWaitsForPicturesTest, AZoneClosedWhileItWaitsNeverGrows) {
  SetReady(false);
  play().Click(kToyCarGate);
  play().Wait(kPastAZone);
  cmn().CloseSubRoom();
  play().Wait(static_cast<float>(kMostPictureWaitSeconds) + kPastAZone);
  EXPECT_FALSE(level().subroom.IsSubRoomOpened());
  EXPECT_FALSE(play()[kToyCar].IsShown());
  EXPECT_FALSE(play()[kToyCar].Input()) << "its opening ran after it closed";
  EXPECT_FALSE(level().subroom.IsAnim());
  SetReady(true);
  play().Click(kToyCarGate);
  play().Settle();
  EXPECT_TRUE(play()[kToyCar].Input());
}

// What opens over a place waits for its pictures as the place does, the room locked meanwhile.
using OpeningWaitsForPicturesTest = PicturesWaitedFor;

TEST_F(OpeningWaitsForPicturesTest, ACloseUpOpensOnceItsPicturesAreReady) {
  constexpr char kItem[] = "inv_taxishape1";
  constexpr char kCloseUp[] = "inv_complex_taxishape1";
  StartAt("clk_taxishape1opn", "rm_entrypoint");
  BringIntoReach(kItem);
  SetReady(false);
  play().Click(kItem);
  play().Wait(kPastAnOpening);
  EXPECT_FALSE(play()[kCloseUp].IsShown());
  EXPECT_EQ(interface().GetCurrentComplexInv(), "");
  EXPECT_TRUE(IsLocked());
  EXPECT_THROW(play().Click(kItem), PlayError) << "a second opening is refused while the first waits";

  SetReady(true);
  play().Wait(kPastAnOpening);
  EXPECT_EQ(interface().GetCurrentComplexInv(), kCloseUp);
  EXPECT_TRUE(play()[kCloseUp].Input());
  EXPECT_FALSE(IsLocked());
  EXPECT_TRUE(Done("clk_taxishape1opn"));
}

TEST_F(OpeningWaitsForPicturesTest, AConversationComesOnceItsCharactersAreReadyAndARestartTakesOver) {
  constexpr char kDriver[] = "gfx_busstop1_dlg_busstop1_driver1_zone";
  constexpr char kCharacters[] = "dlg_busstop1_driver1";
  constexpr char kSkip[] = "obj_int_dialog_character_skip";
  StartAt("opn_busstop1", kBusStop);
  SetReady(false);
  play().Click(kDriver);
  play().Wait(kPastAnOpening);
  EXPECT_FALSE(play()[kCharacters].IsShown());
  EXPECT_FALSE(CanClick(kSkip));
  EXPECT_TRUE(IsLocked());

  SetReady(true);
  Restart();
  EXPECT_FALSE(play()[kCharacters].IsShown());
  EXPECT_FALSE(IsLocked());

  SetReady(false);
  play().Click(kDriver);
  play().Wait(kPastAnOpening);
  SetReady(true);
  play().Wait(kPastAnOpening);
  EXPECT_TRUE(play()[kCharacters].IsShown());
  EXPECT_EQ(play()[kCharacters].Parent(), kBusStop);
  TalkThrough();
  EXPECT_TRUE(Holds("wires"));
  EXPECT_FALSE(IsLocked());
}

// A search's picture list comes up as the search is entered, over the black while the search waits, and so
// waits for its pictures too.
TEST_F(OpeningWaitsForPicturesTest, ASearchsPictureListSlidesInOnceItsPicturesAreReady) {
  const std::string first_slot = IntItempanel::Slot("itm_fabrics2_aaa");
  StartAt("opn_fabrics2", "rm_tailorshop2");
  SetReady(false);
  play().Click("gho_tailorshop2_fabrics2");
  play().Wait(kPastAChange);
  EXPECT_EQ(play().Room(), "ho_fabrics2");
  EXPECT_FALSE(play()[first_slot].IsShown());
  EXPECT_TRUE(IsLocked());

  SetReady(true);
  play().Wait(kPastAChange);
  EXPECT_TRUE(play()[first_slot].IsShown());
  EXPECT_FALSE(IsLocked());
}

// The remark bar stays clear between remarks, and its pictures may have made way for a place's meanwhile.
TEST_F(OpeningWaitsForPicturesTest, ARemarkComesUpOnceTheBarsPicturesAreReady) {
  constexpr char kBar[] = "int_blackbartext_impl";
  constexpr char kText[] = "txt_int_blackbartext";
  constexpr char kRemark[] = "bbt_need_taxi";
  StartAt("use_taxi", "rm_entrypoint");
  Click("gzz_entrypoint_gripsack1");
  const auto& bar = *modules().Find<IntBlackbartext>();
  SetReady(false);
  play().Click("gfx_gripsack1_taxi_zone");
  play().WaitUntil([&] { return bar.isalreadyshow; }, "the remark");
  play().Wait(kPastAnOpening);
  EXPECT_FLOAT_EQ(play()[kBar].Alpha(), 0);
  EXPECT_NE(play()[kText].Text(), kRemark);

  SetReady(true);
  play().Wait(kPastAnOpening);
  EXPECT_FLOAT_EQ(play()[kBar].Alpha(), 1);
  EXPECT_EQ(play()[kText].Text(), kRemark);
  // Once up, it goes at a press like any other.
  PressRemarkAway();
  EXPECT_FALSE(bar.isalreadyshow);
}

}  // namespace
}  // namespace sb
