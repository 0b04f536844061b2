#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/support/chapter_fixture.h"

namespace sb {
namespace {

// A room whose first visit opens with a film, and in Mayu's apartment with the conversation that the film
// leads into.
struct Opening {
  std::string room;
  std::string film;
  bool talk = false;   // Whether a conversation follows the film before the visit is over.
  bool remark = true;  // Whether the room has a remark for its first visit.
};

void PrintTo(const Opening& opening, std::ostream* out) { *out << opening.room; }

class FirstVisitThroughAnOpening : public StoryTest, public testing::WithParamInterface<Opening> {
 protected:
  std::string FirstVisit() const { return "opn_" + GetParam().room.substr(std::string("rm_").size()); }
  std::string Remark() const { return obj("txt_int_blackbartext").Text(); }
  // Into the opening as far as it goes before the visit is over: the film, and the first phrase of the
  // conversation where one follows.
  void StopInTheMiddle() {
    if (!GetParam().talk) return;
    SkipVideo();
    WaitFor("obj_int_dialog_character_input");
    Click("obj_int_dialog_character_input");
  }
};

// The first visit is over only where its opening ends. A quit in the middle of it leaves the visit to do,
// and the next entry runs the whole opening again from the film, seen before or not.
TEST_P(FirstVisitThroughAnOpening, IsDoneOnlyAtTheEndOfItsOpeningWhichAQuitBringsBack) {
  const Opening& opening = GetParam();
  // Where a conversation ends the visit, the walkthrough lists the visit after the film and the talk.
  StartAt(opening.talk ? opening.film : FirstVisit(), opening.room);
  EXPECT_FALSE(Done(FirstVisit())) << "the film has only begun";
  StopInTheMiddle();
  EXPECT_FALSE(Done(FirstVisit()));
  EXPECT_NE(Remark(), "bbt_" + FirstVisit()) << "the visit's remark waits for its end";
  Restart();
  ASSERT_EQ(play().Room(), opening.room);
  EXPECT_FALSE(Done(FirstVisit()));
  SkipVideo();
  EXPECT_TRUE(Done(opening.film));
  if (opening.talk) {
    EXPECT_FALSE(Done(FirstVisit())) << "the film leads into the conversation";
    TalkThrough();
  }
  EXPECT_TRUE(Done(FirstVisit()));
  if (opening.remark) {
    EXPECT_EQ(Remark(), "bbt_" + FirstVisit());
  }
  Restart();
  EXPECT_FALSE(CanClick("obj_int_dialog_video_skip")) << "the opening comes only until the visit is done";
}

INSTANTIATE_TEST_SUITE_P(Rooms, FirstVisitThroughAnOpening,
                         testing::Values(Opening{"rm_townsquare2", "clk_vidbob", false, false},
                                         Opening{"rm_outsideentrance3", "clk_vidintro3lvl"},
                                         Opening{"rm_mayusapartment3", "clk_vidapartmententrance", true}),
                         [](const testing::TestParamInfo<Opening>& info) {
                           return info.param.room.substr(std::string("rm_").size());
                         });

// What the game shows of the opening film's end, step by step, as its visit and the film are marked done.
struct FilmsEnd {
  bool film_done = false;
  bool room_lit = false;
  bool visit_done = false;
  std::string remark;
};

class AnOpeningFilmsEnd : public StoryTest, public testing::WithParamInterface<Opening> {};

// A film that is the whole opening completes the visit first, remark and all, while the film is not yet done
// and the room still dark; only then is the film done, its end raised and the room lit.
TEST_P(AnOpeningFilmsEnd, CompletesTheVisitBeforeTheFilmIsDone) {
  const Opening& opening = GetParam();
  const std::string visit = "opn_" + opening.room.substr(std::string("rm_").size());
  StartAt(visit, opening.room);
  const auto seen = [this, &opening, visit] {
    return FilmsEnd{.film_done = Done(opening.film),
                    .room_lit = obj(opening.room).GetColor().r == 1,
                    .visit_done = Done(visit),
                    .remark = obj("txt_int_blackbartext").Text()};
  };
  FilmsEnd at_visit;
  FilmsEnd at_films_end;
  cmn().AddSubscriber(visit, [&] { at_visit = seen(); });
  cmn().AddSubscriber(opening.film + "_end", [&] { at_films_end = seen(); });
  SkipVideo();
  EXPECT_FALSE(at_visit.film_done) << "the visit is complete before the film is marked done";
  EXPECT_FALSE(at_visit.room_lit);
  EXPECT_TRUE(at_films_end.visit_done) << "the film's end comes after the visit";
  if (opening.remark) {
    EXPECT_EQ(at_films_end.remark, "bbt_" + visit) << "the remark is up as the film ends";
  }
  EXPECT_TRUE(Done(opening.film) && Done(visit) && obj(opening.room).GetColor().r == 1);
}

INSTANTIATE_TEST_SUITE_P(Rooms, AnOpeningFilmsEnd,
                         testing::Values(Opening{"rm_townsquare2", "clk_vidbob", false, false},
                                         Opening{"rm_outsideentrance3", "clk_vidintro3lvl"}),
                         [](const testing::TestParamInfo<Opening>& info) {
                           return info.param.room.substr(std::string("rm_").size());
                         });

}  // namespace
}  // namespace sb
