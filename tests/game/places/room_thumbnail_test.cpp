#include "game/places/room_thumbnail.h"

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

}  // namespace
}  // namespace sb
