#include <gmock/gmock.h>

#include <algorithm>

#include "engine/assets/asset_library.h"
#include "game/core/names.h"
#include "tests/support/story_fixture.h"

namespace sb {
namespace {

// What the game decodes ahead of the player, in the real story.
class PictureForecastTest : public StoryFixture {
 protected:
  // The place's backdrop: its largest picture, which no other place shares.
  std::string Backdrop(const std::string& place) const {
    const SceneData* data = engine().Assets().FindScene(PlaceModulePath("level", place));
    if (!data) throw std::runtime_error("no scene for " + place);
    std::string largest;
    int largest_pixels = 0;
    for (const ObjectData& object : data->objects) {
      if (!object.picture || object.picture->pixel_width * object.picture->pixel_height <= largest_pixels)
        continue;
      largest_pixels = object.picture->pixel_width * object.picture->pixel_height;
      largest = object.picture->file;
    }
    return largest;
  }

  bool Asked(const std::string& place) const {
    return play().GetPlatform().display.preloaded.contains(Backdrop(place));
  }
};

// A player walks on to a neighbour at any moment, through an open exit or one that is about to open.
TEST_F(PictureForecastTest, TheRoomsThatExitsLeadToAreDecodedAheadButFarOnesAreNot) {
  StartAt("opn_route1", "rm_mainstreet1");
  play().GetPlatform().display.preloaded.clear();
  play().Wait(1.5f);
  EXPECT_TRUE(Asked("rm_mainstreet1"));
  EXPECT_TRUE(Asked("rm_busstop1")) << "behind an open exit";
  EXPECT_TRUE(Asked("rm_autopartsstore1")) << "behind an exit still closed";
  EXPECT_TRUE(Asked("ho_route1")) << "a search opened from the street";
  EXPECT_FALSE(Asked("rm_kitchen3")) << "chapters away";
}

}  // namespace
}  // namespace sb
