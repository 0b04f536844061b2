#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/assets/asset_library.h"
#include "game/hubs.h"
#include "game/places/room_thumbnail.h"
#include "tests/support/chapter_fixture.h"

namespace sb {
namespace {

// A place whose look a step changes, and how its small picture and the map's view of it must follow.
struct LookChange {
  const char* name;
  bool bonus;
  const char* room;
  const char* step;   // The step that changes the look.
  const char* after;  // A later step, taken up with the change done.
  const char* suffix;
  bool on_the_map;  // Whether the map's view of it draws what changes.
  // Where the game is taken up before the change, where it is not the place, which would make it at once.
  const char* before_in = nullptr;
};
void PrintTo(const LookChange& change, std::ostream* out) { *out << change.name; }

const LookChange kChanges[] = {
    {"BobInTheSantaCostume", false, "rm_townsquare2", "use_santacostume", "dlg_townsquare2_bob3", "2", true},
    {"TheTownswomanGoneHome", true, "rm_entrypointext", "dlg_entrypointext_townswomanext1", "get_chiselext",
     "2", true},
    {"TheParkGatesOpen", true, "rm_outsideparkext", "win_sophisticatedlockext", "opn_catstownparkext", "2",
     true},
    {"TheRiddleSolved", true, "rm_mayorsofficeext", "win_ancientriddleext", "get_pointerext", "2", false},
    {"TheBookcaseSlidAside", true, "rm_mayorsofficeext", "clk_passageopensext", "use_pointerext", "3", false,
     "rm_entrypointext"},
};

// The small pictures that a saved game, the play choice and the map show of a place keep up with it: they
// follow the steps that change its look, and are rebuilt from them after a restart.
class PlaceLooksTest : public StoryTest, public testing::WithParamInterface<LookChange> {
 protected:
  void TakeUp(const char* step, const char* room) {
    PlayChapter(GetParam().bonus ? BonusChapter() : StoryChapter());
    StartAt(step, room);
  }
  std::string SmallPicture() {
    return RoomThumbnail(level(), GetParam().room,
                         GetParam().bonus ? ProgressType::kExt : ProgressType::kStd);
  }
  std::string Folder() const { return GetParam().bonus ? "levelext" : "level"; }
  // The view that the map shows of the place, by the suffix it ends in.
  std::string MapView() {
    Click("obj_int_button_map");
    play().Wait(2);
    const std::string view = "spr_map_impl_" + std::string(GetParam().room).substr(3) + "_view";
    std::string shown = "none";
    for (const std::string suffix : {"", "2", "3"}) {
      if (obj(view + suffix).Exists() && obj(view + suffix).Visible()) shown = suffix;
    }
    return shown;
  }
};

TEST_P(PlaceLooksTest, TheSmallPicturesFollowTheStep) {
  const LookChange& change = GetParam();
  const std::string changed = "assets/levels/" + Folder() + "/" + change.room + "/miniback" + change.suffix;
  TakeUp(change.step, change.before_in ? change.before_in : change.room);
  EXPECT_TRUE(engine().Assets().FindPicture(changed)) << changed;
  EXPECT_NE(SmallPicture(), changed);
  if (change.on_the_map) {
    EXPECT_EQ(MapView(), "");
  }

  TakeUp(change.after, change.room);
  for (int start = 0; start < 2; ++start) {
    EXPECT_EQ(SmallPicture(), changed) << start;
    if (change.on_the_map) {
      EXPECT_EQ(MapView(), change.suffix) << start;
    }
    Restart();
  }
}

INSTANTIATE_TEST_SUITE_P(Places, PlaceLooksTest, testing::ValuesIn(kChanges),
                         testing::PrintToStringParamName());

// The costume's use is done only once the talk it leads into is over, and the map follows it then.
class LiveLookTest : public StoryTest {};

TEST_F(LiveLookTest, TheMapShowsBobInTheCostumeOnceHisTalkIsOver) {
  StartAt("use_santacostume", "rm_townsquare2");
  Give("santacostume");
  Use("santacostume", "gfx_townsquare2_santacostume_zone");
  TalkThrough();
  ASSERT_TRUE(Done("use_santacostume"));
  Click("obj_int_button_map");
  play().Wait(2);
  EXPECT_TRUE(obj("spr_map_impl_townsquare2_view2").Visible());
  EXPECT_FALSE(obj("spr_map_impl_townsquare2_view").Visible());
  EXPECT_EQ(RoomThumbnail(level(), "rm_townsquare2", ProgressType::kStd),
            "assets/levels/level/rm_townsquare2/miniback2");
}

// The play choice of the main menu, showing a saved game of the story.
class PlayChoicePictureTest : public InChapter<ChapterFixture, StoryChapter, WayIn::kThroughMenu> {};

// What the square stored as the game was taken up reaches the menu.
TEST_F(PlayChoicePictureTest, ShowsTheSquareAsItNowLooks) {
  StartAt("dlg_townsquare2_bob4", "rm_townsquare2");
  StartAgain();
  Click("menu_but_play");
  EXPECT_EQ(obj("spr_dialog_playchoice_std_miniback").Res(), "assets/levels/level/rm_townsquare2/miniback2");
}

// The bonus chapter taken up in the middle of the search at the park gates.
class SearchPictureTest : public BonusTest {};

// The play choice shows the search's own small picture, which leaves its finds and its hidden key out.
TEST_F(SearchPictureTest, ThePlayChoiceShowsTheSearchsOwnPicture) {
  StartAt("win_sophisticatedlockext", "ho_sophisticatedlockext");
  ASSERT_EQ(play().Room(), "ho_sophisticatedlockext");
  StartAgain();
  Click("menu_but_play");
  EXPECT_EQ(obj("spr_dialog_playchoice_ext_miniback").Res(),
            "assets/levels/levelext/ho_sophisticatedlockext/miniback");
}

}  // namespace
}  // namespace sb
