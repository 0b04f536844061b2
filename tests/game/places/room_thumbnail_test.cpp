#include "game/places/room_thumbnail.h"

#include <string>

#include "engine/assets/asset_library.h"
#include "game/hubs.h"
#include "tests/support/game_fixture.h"

namespace sb {
namespace {

TEST_F(GameFixture, ARoomsPictureComesFromTheFolderItsPlaceIsLoadedFrom) {
  Start();
  // A chapter named by the record is not a folder.
  profile_state().Of(ProgressType::kExp).common.chapter = "../menu";
  profile_state().Of(ProgressType::kStd).common.chapter = "levelexp";
  struct Case {
    const char* room;
    ProgressType type;
    const char* picture;
  };
  for (const Case& row :
       {Case{"rm_busstop1", ProgressType::kExp, "assets/levels/level/rm_busstop1/miniback"},
        Case{"rm_outsideparkext", ProgressType::kExp, "assets/levels/levelext/rm_outsideparkext/miniback"},
        Case{"ho_frostext", ProgressType::kScr, "assets/levels/levelext/ho_frostext/miniback"},
        Case{"rm_townparksgm", ProgressType::kSgm, "assets/levels/levelsgm/rm_townparksgm/miniback"},
        Case{"rm_kiosk2", ProgressType::kStd, "assets/levels/level/rm_kiosk2/miniback"}}) {
    EXPECT_EQ(RoomThumbnail(level(), row.room, row.type), row.picture) << row.room;
  }
}

// A search's own small picture shows every find in view, so a player standing in one of the story's is shown
// the place that holds it.
TEST_F(GameFixture, ASearchOfTheStoryShowsThePlaceThatHoldsIt) {
  Start();
  struct Case {
    const char* search;
    ProgressType type;
    const char* picture;
  };
  for (const Case& row : {
           Case{"ho_nicksstuff1", ProgressType::kStd, "level/rm_entrypoint/miniback"},
           Case{"ho_toys1", ProgressType::kStd, "level/rm_busstop1/miniback"},
           Case{"ho_route1", ProgressType::kStd, "level/rm_mainstreet1/miniback"},
           Case{"ho_forgottenstuff2", ProgressType::kStd, "level/rm_townsquare2/miniback"},
           Case{"ho_fabrics2", ProgressType::kStd, "level/rm_tailorshop2/miniback"},
           Case{"ho_secretdoor2", ProgressType::kStd, "level/rm_kiosk2/miniback"},
           Case{"ho_startfax3", ProgressType::kStd, "level/rm_reception3/miniback"},
           Case{"ho_indarkness3", ProgressType::kStd, "level/rm_mayusapartment3/miniback"},
           Case{"ho_unusuallock3", ProgressType::kStd, "level/rm_jacobshouse3/miniback"},
           Case{"ho_frostext", ProgressType::kExt, "levelext/rm_entrypointext/miniback"},
           Case{"ho_sophisticatedlockext", ProgressType::kExt, "levelext/rm_outsideparkext/miniback"},
           Case{"ho_grisellostoryext", ProgressType::kExt, "levelext/rm_caveext/miniback"},
           Case{"ho_basementext", ProgressType::kExt, "levelext/rm_outsidehouseext/miniback"},
       }) {
    const std::string picture = "assets/levels/" + std::string(row.picture);
    EXPECT_EQ(RoomThumbnail(level(), row.search, row.type), picture) << row.search;
    EXPECT_TRUE(engine().Assets().FindPicture(picture)) << picture;
  }
  // As the place now looks.
  ld().SetMinibackPostfixForRoom("rm_outsideparkext", "2", ProgressType::kExt);
  EXPECT_EQ(RoomThumbnail(level(), "ho_sophisticatedlockext", ProgressType::kExt),
            "assets/levels/levelext/rm_outsideparkext/miniback2");
}

}  // namespace
}  // namespace sb
