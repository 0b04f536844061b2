#include <gtest/gtest.h>

#include "game/script/location.h"
#include "game/script/mini_scene.h"
#include "tests/support/game_fixture.h"

namespace sb {
namespace {

// A den whose bookcase holds a small search with a name of its own, as a bonus chapter's zone has.
class Den : public Location {
 public:
  static constexpr char kName[] = "rm_den";
  using Location::Location;

  void Init() override {
    auto& search = Host<MiniScene>(
        Zone("bookcase"),
        MiniSceneTraits{.count = 2, .panel = MiniSceneTraits::Panel::kTasks, .scene = "mhobookcase"});
    search.Define({});
  }
  void PreOpen() override {}  // The den has no ambience.
};

TEST_F(GameFixture, ASmallSearchNamedApartFromItsZoneKeepsItsFindsAndItsOpeningUnderItsOwnName) {
  steps = {"opn_den", "opn_mhobookcase", "win_mhobookcase"};
  AddPlace<Den>();
  Start();
  EXPECT_FALSE(profile_state().Current().IsDone("opn_mhobookcase"));
  Click("gzz_den_bookcase");
  EXPECT_TRUE(profile_state().Current().IsDone("opn_mhobookcase"));
  EXPECT_EQ(room().CurrentModule()->mini_ho, "mhobookcase");
  Click("spr_bookcase_aaa");
  EXPECT_TRUE(cmn().IsFindedTask("mhobookcase", "aaa"));
  EXPECT_FALSE(cmn().IsFindedTask("mhobookcase", "bbb"));

  // Coming back to the den, the find stays found and its object gone.
  Restart();
  Click("gzz_den_bookcase");
  EXPECT_FALSE(obj("spr_bookcase_aaa").Exists());
  EXPECT_TRUE(CanClick("spr_bookcase_bbb"));
}

}  // namespace
}  // namespace sb
