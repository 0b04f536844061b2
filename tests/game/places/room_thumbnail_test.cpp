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

// A player standing in one of the story's searches is shown the search's own small picture, which gives away
// none of its finds, as the place it is stored for now looks.
TEST_F(GameFixture, ASearchOfTheStoryShowsItsOwnPicture) {
  Start();
  struct Case {
    const char* search;
    ProgressType type;
    const char* folder;
  };
  for (const Case& row : {
           Case{"ho_nicksstuff1", ProgressType::kStd, "level"},
           Case{"ho_toys1", ProgressType::kStd, "level"},
           Case{"ho_route1", ProgressType::kStd, "level"},
           Case{"ho_forgottenstuff2", ProgressType::kStd, "level"},
           Case{"ho_fabrics2", ProgressType::kStd, "level"},
           Case{"ho_secretdoor2", ProgressType::kStd, "level"},
           Case{"ho_startfax3", ProgressType::kStd, "level"},
           Case{"ho_indarkness3", ProgressType::kStd, "level"},
           Case{"ho_unusuallock3", ProgressType::kStd, "level"},
           Case{"ho_frostext", ProgressType::kExt, "levelext"},
           Case{"ho_sophisticatedlockext", ProgressType::kExt, "levelext"},
           Case{"ho_grisellostoryext", ProgressType::kExt, "levelext"},
           Case{"ho_basementext", ProgressType::kExt, "levelext"},
       }) {
    const std::string picture = "assets/levels/" + std::string(row.folder) + "/" + row.search + "/miniback";
    EXPECT_EQ(RoomThumbnail(level(), row.search, row.type), picture) << row.search;
    EXPECT_TRUE(engine().Assets().FindPicture(picture)) << picture;
  }
  // With the suffix stored for the search itself, not for the place that holds it.
  ld().SetMinibackPostfixForRoom("rm_outsideparkext", "2", ProgressType::kExt);
  EXPECT_EQ(RoomThumbnail(level(), "ho_sophisticatedlockext", ProgressType::kExt),
            "assets/levels/levelext/ho_sophisticatedlockext/miniback");
}

}  // namespace
}  // namespace sb
