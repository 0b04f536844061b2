#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "game/hubs.h"
#include "levels/level/walkthrough.h"
#include "tests/support/chapter_fixture.h"
#include "tests/support/purse.h"

namespace sb {
namespace {

constexpr std::array kCutScenes = {"int_dialog_character", "int_dialog_story", "int_dialog_video"};

// Sam's bedroom and the office reception, played by the bot from the first step of the bedroom to Sam's going
// home, and the office come back to from the house. What the places before them give is handed over first, as
// they are another stretch of the chapter.
class OfficePlayThroughTest : public StoryTest {
 protected:
  // A video or a talk covers the room while it plays; after a restart it is offered again by its click place.
  bool IsCutSceneOpen() const {
    return std::ranges::any_of(kCutScenes, [this](const char* dialog) { return obj(dialog).IsShown(); });
  }
  // What a player could tell of the game: the steps done, the items held, and what can be reached in the room
  // for the steps still to do (their own places, or the gates of their zones).
  std::set<std::string> Facts() const {
    std::set<std::string> facts;
    for (const std::string& step : StoryWalkthrough()) {
      if (Done(step)) facts.insert("did " + step);
    }
    for (const std::string& item : play().Items()) facts.insert("holds " + item);
    for (const auto& [step, row] : common_impl().hint) {
      if (row.room != play().Room() || Done(step) || IsCutSceneOpen()) continue;
      const std::string place = !row.zz.empty()              ? row.zz_gate
                                : row.type == HintType::kGet ? row.get_obj
                                                             : row.use_place;
      if (!place.empty() && CanClick(place)) facts.insert("can reach " + place);
    }
    return facts;
  }
};

// After every step of the stretch, a restart leaves the same progress, items and places to act on.
TEST_F(OfficePlayThroughTest, ARestartAfterAnyStepChangesNothing) {
  StartAt("opn_samsbedroom3", "rm_samsbedroom3");
  const auto hand_over = [this] {
    for (const char* item : {"santadummy", "metalpaw", "metalleg"}) {
      if (!Done(std::string("use_") + item) && !Holds(item)) Give(item);
    }
    if (Done("get_lollipop5") && !Done("use_lollipop")) obj("inv_lollipop").Set(Prop::kDrag, true);
  };
  bool in_stretch = false;
  for (const std::string& step : StoryWalkthrough()) {
    in_stretch = in_stretch || step == "opn_samsbedroom3";
    if (!in_stretch) continue;
    if (step == "clk_vidgohome") break;
    SCOPED_TRACE("after " + step);
    hand_over();
    ASSERT_TRUE(PlayTo(step));
    if (common().IsInSubRoom()) CloseZone();
    if (!interface().GetCurrentComplexInv().empty()) Click("btn_int_complex_inv_impl_close");
    const bool in_cut_scene = IsCutSceneOpen();
    const std::set<std::string> before = Facts();
    Restart();
    hand_over();
    // What was handed over is not saved; it is handed over again.
    std::set<std::string> after = Facts();
    if (in_cut_scene)
      std::erase_if(after, [](const std::string& fact) { return fact.starts_with("can reach"); });
    std::vector<std::string> changes;
    std::ranges::set_symmetric_difference(before, after, std::back_inserter(changes));
    EXPECT_THAT(changes, testing::IsEmpty());
  }
}

TEST_F(OfficePlayThroughTest, FromSamsBedroomToSamGoingHome) {
  StartAt("opn_samsbedroom3", "rm_samsbedroom3");
  for (const char* item : {"santadummy", "metalpaw", "metalleg"}) Give(item);
  ASSERT_TRUE(PlayTo("clk_vidgoforsam"));
  EXPECT_EQ(play().Room(), "rm_reception3");
  // The first lollipop piece lies at the apartment house's door, so the set is made whole by hand.
  ASSERT_TRUE(PlayTo("get_lollipop5"));
  obj("inv_lollipop").Set(Prop::kDrag, true);
  ASSERT_TRUE(PlayTo("clk_vidgohome"));
  EXPECT_EQ(cmn().ActiveProgress().common.currentroom, "rm_jacobshouse3");
  bool from_bedroom = false;
  for (const std::string& step : StoryWalkthrough()) {
    from_bedroom = from_bedroom || step == "opn_samsbedroom3";
    if (from_bedroom) {
      EXPECT_TRUE(Done(step)) << step;
    }
    if (step == "clk_vidgohome") break;
  }
  EXPECT_THAT(TakeProblems(), testing::IsEmpty());
}

// The parrot's two prizes are two takes, and its game keeps its gate while one is left. A player who takes
// only the lollipop piece, finishes the reception and sees Sam off reaches the house without the screws that
// its garage needs; the way back fetches them, and the bot plays on from there to the end of the story.
TEST_F(OfficePlayThroughTest, ScrewsLeftWithTheParrotAreFetchedFromTheHouse) {
  StartAt("get_screws", "rm_reception3");
  Click("gmg_reception3_parrot3");
  Click("spr_parrot3_lollipop5");
  Click("grm_parrot3_reception3");
  EXPECT_EQ(play().Room(), "rm_reception3");
  EXPECT_TRUE(Done("get_lollipop5") && !Holds("screws") && CanClick("gmg_reception3_parrot3"));

  not_done = {"get_screws"};
  StartAt("opn_jacobshouse3", "rm_jacobshouse3");
  ASSERT_TRUE(PlayTo("clk_outro3"));
  for (const char* step : {"get_screws", "use_screws", "use_fuse", "use_daddysandwiches"})
    EXPECT_TRUE(Done(step)) << step;
  EXPECT_THAT(TakeProblems(), testing::IsEmpty());
}

// A phone with energy for one more take, and then for everything again once the test refills it.
struct OneTakeLeft : Purse {
  bool CheckAction(const std::string& kind, const std::string& action, const std::string& detail,
                   bool check_only) override {
    if (kind == "get" && takes_left >= 0) full = takes_left-- > 0;
    return Purse::CheckAction(kind, action, detail, check_only);
  }
  void Refill() {
    takes_left = -1;
    full = true;
  }

  int takes_left = -1;  // Negative for a purse that never runs dry.
};

class RecorderLeftOnAPhone : public OfficePlayThroughTest {
 protected:
  RecorderLeftOnAPhone() { options.bridge = &purse; }
  OneTakeLeft purse;
};

// The seam ripper's take brings Sam's cassette recorder along, which asks the phone for energy of its own;
// refused, it stays in the desk. The drawer's diary and cassette then leave the story in the bedroom until
// the recorder is taken too, since the office's parrot needs it and the bedroom is left for good, and the bot
// plays on from there to the end of the story.
TEST_F(RecorderLeftOnAPhone, TheBedroomIsNotLeftWithoutTheRecorder) {
  StartAt("get_seamripper", "rm_samsbedroom3");
  Click("gzz_samsbedroom3_desk3");
  purse.takes_left = 1;
  Click("spr_desk3_seamripper");
  EXPECT_TRUE(Holds("seamripper") && !Holds("portablecassetterecorder3"));
  EXPECT_THAT(purse.asked, testing::ElementsAre("get", "get"));
  EXPECT_EQ(purse.refused, "get");
  EXPECT_TRUE(CanClick("spr_desk3_portablecassetterecorder3"));
  purse.Refill();

  // Where that refusal leaves a player who goes on with the rest of the bedroom.
  not_done = {"get_portablecassetterecorder3"};
  StartAt("get_unwoundcassette", "rm_samsbedroom3");
  Click("gzz_samsbedroom3_bedsidetable3");
  Click("spr_bedsidetable3_unwoundcassette");
  Click("spr_bedsidetable3_samdiary");
  play().Wait(1);
  play().Settle();
  EXPECT_FALSE(Shown("int_dialog_video")) << "the film to the office";
  EXPECT_EQ(play().Room(), "rm_samsbedroom3");
  EXPECT_FALSE(Done("clk_vidgoforsam"));
  EXPECT_EQ(obj("txt_int_blackbartext").Text(), "bbt_samsbedroom3_recorder_left");
  EXPECT_FALSE(IsZoneOpen("zz_bedsidetable3")) << "the emptied drawer's zone closes";
  EXPECT_TRUE(CanClick("gzz_samsbedroom3_desk3")) << "the desk keeps the recorder";

  ASSERT_TRUE(PlayTo("clk_outro3"));
  for (const char* step : {"get_portablecassetterecorder3", "clk_vidgoforsam", "use_readycassetterecorder",
                           "get_screws", "use_daddysandwiches"})
    EXPECT_TRUE(Done(step)) << step;
  EXPECT_THAT(TakeProblems(), testing::IsEmpty());
}

}  // namespace
}  // namespace sb
