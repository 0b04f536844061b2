#include <gmock/gmock.h>

#include "game/hubs.h"
#include "game/interface/map/int_map.h"
#include "game/places/unseen_alpha.h"
#include "tests/support/pictures_waited_for.h"

namespace sb {
namespace {

constexpr char kStreet[] = "rm_mainstreet1";
constexpr char kMapButton[] = "obj_int_button_map";
constexpr char kClose[] = "obj_map_btn_close";
// Well past the end of an opening whose pictures were ready.
constexpr float kPastTheFade = 3 * IntMapImpl::SHOW_ANIM_TIME;

// The map fades in once the display has its pictures, as a place being entered does.
class MapWaitsForPicturesTest : public PicturesWaitedFor {
 protected:
  void SetUp() override { StartAt("get_wires", kStreet); }
  float MapAlpha() const { return play()[IntMap::kName].Alpha(); }
};

TEST_F(MapWaitsForPicturesTest, ThePressLocksAtOnceAndTheMapShowsOnceItsPicturesAreReady) {
  SetReady(false);
  play().Click(kMapButton);
  play().Wait(kPastTheFade);
  EXPECT_TRUE(level().common_impl.is_in_map);
  EXPECT_LE(MapAlpha(), kUnseenAlpha) << "a frame would wait for its pictures";
  EXPECT_TRUE(IsLocked());
  EXPECT_THROW(play().Click(kClose), PlayError) << "nothing on the map answers before it shows";

  SetReady(true);
  play().Wait(kPastTheFade);
  EXPECT_FLOAT_EQ(MapAlpha(), 1);
  EXPECT_FALSE(IsLocked());
  play().Click(kClose);
  play().Settle();
  EXPECT_FALSE(level().common_impl.is_in_map);
  EXPECT_EQ(play().Room(), kStreet);
}

TEST_F(MapWaitsForPicturesTest, AfterTheLongestWaitTheMapShowsAnyway) {
  SetReady(false);
  play().Click(kMapButton);
  play().Wait(static_cast<float>(kMostPictureWaitSeconds) + kPastTheFade);
  EXPECT_FLOAT_EQ(MapAlpha(), 1);
  EXPECT_FALSE(IsLocked());
  EXPECT_EQ(level().modules.Find<IntMapImpl>()->PictureWaits().timed_out, 1);
}

// The lock keeps the player's keys out meanwhile, but the game itself may close the map; the held fade-in
// must not bring it back over the game after that.
TEST_F(MapWaitsForPicturesTest, AMapClosedWhileItWaitsNeverShows) {
  SetReady(false);
  play().Click(kMapButton);
  play().Wait(kPastTheFade);
  level().interface.MapClose();
  play().Wait(kPastTheFade);
  EXPECT_FALSE(IsLocked());
  // Whatever takes the lock next, a win or a conversation, keeps it.
  level().common_impl.Lock(true);
  play().Wait(static_cast<float>(kMostPictureWaitSeconds) + kPastTheFade);
  EXPECT_FALSE(level().common_impl.is_in_map);
  EXPECT_FALSE(play()[IntMap::kName].IsShown());
  EXPECT_TRUE(IsLocked()) << "the map's opening ran after it closed";
  level().common_impl.Lock(false);

  SetReady(true);
  play().Click(kMapButton);
  play().Wait(kPastTheFade);
  EXPECT_FLOAT_EQ(MapAlpha(), 1);
  play().Click(kClose);
  play().Settle();
  EXPECT_FALSE(level().common_impl.is_in_map);
}

}  // namespace
}  // namespace sb
