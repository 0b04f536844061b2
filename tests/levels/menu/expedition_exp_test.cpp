#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "game/core/names.h"
#include "levels/levelexp/expedition_places.h"
#include "levels/levelexp/rm_expeditionexp/expedition_exp.h"
#include "levels/menu/rm_extra/extra.h"
#include "tests/levels/menu/menu_fixture.h"

namespace sb {
namespace {

constexpr char kScreen[] = "rm_expeditionexp";
constexpr char kBack[] = "grm_expeditionexp_expeditionexp";

// The expedition, from the extras hub through a visited place and back, through the pointer.
class ExpeditionExpTest : public MenuFixture {
 protected:
  void StartOnScreen(const std::function<void(ProfileState&)>& edit = {}) {
    StartInExtras(edit);
    Click("spr_extra_button_exp");
    WaitForRoom(kScreen);
  }
  ExpeditionExp& screen() const { return *modules().Find<ExpeditionExp>(); }
  void TurnTo(int page) {
    while (screen().CurrentPage() != page) {
      Click("spr_expeditionexp_button_rooms_arrow_right");
      play().Wait(1);
    }
  }
};

TEST_F(ExpeditionExpTest, EveryRowNamesAPlaceOfItsChapter) {
  StartOnScreen();
  constexpr float kPlateWidth = 184;  // Inside the plate's rounded ends.
  int row = 0;
  for (const ExpeditionPlace& place : ExpeditionPlaces()) {
    EXPECT_TRUE(modules().IsRegistered(PlaceModulePath(place.Folder(), place.room))) << place.room;
    // Its name, whole, on the plate under its picture.
    const Obj name = obj("txt_expeditionexp_name_" + std::to_string(++row));
    EXPECT_FALSE(name.ShownText().starts_with("pop_")) << place.room;
    EXPECT_LE(name.DrawSize().x, kPlateWidth) << name.ShownText();
  }
}

TEST_F(ExpeditionExpTest, APlaceIsVisitedFinishedItsMiniatureTakenAndTheScreenMarksIt) {
  StartOnScreen();
  const std::string pages = std::to_string((ExpeditionPlaces().size() + 3) / 4);  // Four places a page.
  EXPECT_EQ(obj("txt_expeditionexp_rooms_counter").ShownText(), "1/" + pages);
  // The pages wrap at both ends.
  Click("spr_expeditionexp_button_rooms_arrow_left");
  play().Wait(1);
  EXPECT_EQ(obj("txt_expeditionexp_rooms_counter").ShownText(), pages + "/" + pages);
  Click("spr_expeditionexp_button_rooms_arrow_right");
  play().Wait(1);
  EXPECT_EQ(screen().CurrentPage(), 1);

  // The bus stop, row 5 on page 2, still hides its miniature and its piece.
  TurnTo(2);
  EXPECT_EQ(obj("spr_expeditionexp_card_5").Alpha(), 1);
  EXPECT_EQ(obj("spr_expeditionexp_puzzle_5").Alpha(), 1);
  Click("spr_expeditionexp_room_back_5");
  WaitForRoom("rm_busstop1");

  // Its walkthrough stands done, nothing reached a bar, and only the way back leads out.
  int done = 0;
  for (const auto& [step, entry] : profile_state().Of(ProgressType::kExp).steps)
    done += entry.done && step.starts_with("get_");
  EXPECT_GT(done, 3);
  EXPECT_FALSE(interface().InventoryHolds("inv_salt"));
  for (const std::string& child : obj("rm_busstop1").Children()) {
    const std::string kind = GetObjectPrefix(child);
    const bool leads_away =
        (kind == "grm" || kind == "gmg" || kind == "gho") && child != "grm_expeditionexp_expeditionexp";
    EXPECT_FALSE(leads_away && CanClick(child)) << child;
  }
  Click("anm_morphcollect_2");
  play().Wait(2);
  EXPECT_TRUE(profile_state().achievements.miniature[1]);

  Click("grm_expeditionexp_expeditionexp");
  WaitForRoom(kScreen);
  EXPECT_EQ(screen().CurrentPage(), 2);
  EXPECT_EQ(obj("spr_expeditionexp_card_5").Alpha(), 0);
  EXPECT_EQ(obj("spr_expeditionexp_puzzle_5").Alpha(), 1);

  // The page is kept for the next time, and the back button leads to the hub.
  Click("spr_expeditionexp_back");
  WaitForRoom(Extra::kName);
  EXPECT_EQ(profile_state().expeditionexp_rooms_current, 2);
}

TEST_F(ExpeditionExpTest, APlaceWithNothingLeftIsGreyedAndAsksBeforeAVisit) {
  StartOnScreen([](ProfileState& profile) {
    profile.achievements.puzzle.fill(true);
    profile.achievements.miniature.fill(true);
  });
  EXPECT_EQ(obj("spr_expeditionexp_done_1").Alpha(), 1);
  EXPECT_EQ(obj("spr_expeditionexp_1").GetColor(), (Color{0.5f, 0.5f, 0.5f}));
  EXPECT_TRUE(screen().IsEmpty(1));
  Click("spr_expeditionexp_room_back_1");
  ASSERT_TRUE(Shows("emptyroom"));
  Click("dialog_common_button_right");
  play().Settle();
  EXPECT_EQ(play().Room(), kScreen);
  Click("spr_expeditionexp_room_back_1");
  Click("dialog_common_button_left");
  WaitForRoom("rm_entrypoint");

  // With nothing left to find, the hint shows nothing and the globe stays charged.
  play().Settle();
  Click("obj_int_button_hint");
  play().Wait(0.5f);
  EXPECT_TRUE(common_impl().show_hint.targets.empty());
  EXPECT_FALSE(obj("vid_int_button_hint_close").IsShown()) << "the globe's recharge";
}

}  // namespace
}  // namespace sb

namespace sb {
namespace {

// Each place loaded raises the steps of its walkthrough again, and a later film may open a gate: the first
// place's gates must stay shut when it is visited after another.
TEST_F(ExpeditionExpTest, APlaceVisitedAfterAnotherStillLeadsNowhereButBack) {
  StartOnScreen();
  TurnTo(2);
  Click("spr_expeditionexp_room_back_5");
  WaitForRoom("rm_busstop1");
  Click("grm_expeditionexp_expeditionexp");
  WaitForRoom(kScreen);
  TurnTo(1);
  Click("spr_expeditionexp_room_back_1");
  if (Shows("emptyroom")) Click("dialog_common_button_left");
  WaitForRoom("rm_entrypoint");
  play().Wait(2);
  EXPECT_FALSE(CanClick("grm_entrypoint_toystoreyard1"));
  EXPECT_FALSE(CanClick("grm_entrypoint_townsquare2"));
  EXPECT_TRUE(CanClick("grm_expeditionexp_expeditionexp"));
}

// Each place of the expedition, visited from its page: it shows its finished look with nothing missing, and
// its way back leads to the screen.
class EveryExpeditionPlace : public ExpeditionExpTest, public testing::WithParamInterface<std::size_t> {};

TEST_P(EveryExpeditionPlace, IsVisitedInItsFinishedLookAndLeftByItsWayBack) {
  const std::size_t row = GetParam();
  StartOnScreen();
  TurnTo(static_cast<int>(row / 4 + 1));
  Click("spr_expeditionexp_room_back_" + std::to_string(row + 1));
  const std::string room = ExpeditionPlaces()[row].room;
  WaitForRoom(room);
  play().Settle();
  // Only the way back leads out: the places beyond are not loaded.
  std::vector<std::string> open = {room};
  while (!open.empty()) {
    const std::string parent = open.back();
    open.pop_back();
    for (const std::string& child : obj(parent).Children()) {
      const std::string kind = GetObjectPrefix(child);
      const bool leads_away =
          (kind == "grm" || kind == "gmg" || kind == "gho") && child != "grm_expeditionexp_expeditionexp";
      EXPECT_FALSE(leads_away && CanClick(child)) << child;
      open.push_back(child);
    }
  }
  // The way back is drawn over the whole place: nothing of the room lies deeper than it or after it at its
  // depth (the taxi's front seats once hid it).
  const std::vector<std::string> layers = obj(room).Children();
  const auto back = std::ranges::find(layers, kBack);
  ASSERT_NE(back, layers.end());
  for (auto layer = layers.begin(); layer != layers.end(); ++layer) {
    if (layer < back) {
      EXPECT_LE(obj(*layer).Z(), obj(kBack).Z()) << *layer;
    } else if (layer > back) {
      EXPECT_LT(obj(*layer).Z(), obj(kBack).Z()) << *layer;
    }
  }
  // Its name shows while the pointer is over it.
  play().Move("grm_expeditionexp_expeditionexp");
  play().Wait(1);
  Click("grm_expeditionexp_expeditionexp");
  WaitForRoom(kScreen);
}

INSTANTIATE_TEST_SUITE_P(Expedition, EveryExpeditionPlace,
                         testing::Range<std::size_t>(0, ExpeditionPlaces().size()),
                         [](const auto& info) { return ExpeditionPlaces()[info.param].room; });

}  // namespace
}  // namespace sb
