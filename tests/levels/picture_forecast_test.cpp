#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "engine/assets/asset_library.h"
#include "game/core/names.h"
#include "tests/support/chapter_fixture.h"

namespace sb {
namespace {

// What the game decodes ahead of the player, in the real story.
class PictureForecastTest : public StoryTest {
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

  bool Asked(const std::string& place) const { return IsAsked(Backdrop(place)); }
  bool IsAsked(const std::string& picture) const {
    return play().GetPlatform().display.preloaded.contains(picture);
  }

  // The pictures under one of the map's objects, as its scene data lays them out.
  std::set<std::string> MapPictures(const std::string& root) const {
    const SceneData* data = engine().Assets().FindScene("assets/interface/int_map_impl");
    if (!data) throw std::runtime_error("no scene for the map");
    std::set<std::string> pictures;
    std::vector<bool> is_under(data->objects.size());
    for (std::size_t i = 0; i < data->objects.size(); ++i) {
      const ObjectData& object = data->objects[i];
      is_under[i] =
          object.name == root || (object.parent >= 0 ? is_under[object.parent] : object.parent_name == root);
      if (is_under[i] && object.picture) pictures.insert(object.picture->file);
    }
    if (pictures.empty()) throw std::runtime_error("no pictures under " + root);
    return pictures;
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

// The map opens from anywhere on the page of the player's place; the other pages would only take memory.
TEST_F(PictureForecastTest, TheMapsPageIsDecodedAheadButNotItsOtherPages) {
  StartAt("opn_route1", "rm_mainstreet1");
  play().GetPlatform().display.preloaded.clear();
  play().Wait(1.5f);
  for (const char* part : {"spr_map_table", "obj_map_background_std", "obj_map_impl_screen_1_root"}) {
    for (const std::string& picture : MapPictures(part)) EXPECT_TRUE(IsAsked(picture)) << part;
  }
  const std::set<std::string> shown = MapPictures("obj_map_impl_screen_1_root");
  for (const std::string& picture : MapPictures("obj_map_impl_screen_3_root")) {
    if (!shown.contains(picture)) {
      EXPECT_FALSE(IsAsked(picture)) << "a page of the third chapter";
    }
  }
}

}  // namespace
}  // namespace sb
