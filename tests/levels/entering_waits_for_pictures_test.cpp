#include <gmock/gmock.h>

#include "game/places/picture_hold.h"
#include "game/places/room_transitions.h"
#include "game/places/subroom_transitions.h"
#include "game/places/unseen_alpha.h"
#include "tests/support/story_fixture.h"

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

// A place being entered shows once the display has its pictures, so that no frame of its fade-in waits for
// a decoder; the display here says "not ready" for as long as a test wants.
class EnteringWaitsForPicturesTest : public StoryFixture {
 protected:
  void SetUp() override { StartAt("get_wires", kStreet); }
  void SetReady(bool ready) { play().GetPlatform().display.are_pictures_ready = ready; }
  float Black() const { return play()[RoomTransitions::BLACK_NAME].Alpha(); }
  bool IsLocked() const { return level().interface.IsInputLocked(); }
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

}  // namespace
}  // namespace sb
