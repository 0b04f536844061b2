#include <gmock/gmock.h>

#include <array>
#include <string>
#include <vector>

#include "engine/text/markup.h"
#include "game/hubs.h"
#include "game/interface/hud/int_button_task.h"
#include "game/interface/panels/int_taskpanel_impl.h"
#include "levels/levelext/ho_grisellostoryext/grisello_story_ext.h"
#include "tests/support/chapter_search_fixture.h"

namespace sb {
namespace {

constexpr char kPicture[] = "anm_grisellostoryext_static_scene";
constexpr char kPageText[] = "txt_grisellostoryext_taskpanel";
// Where the book's pages show their pictures, in the field.
constexpr Rect kPagePicture{152, 70, 720, 400};

// Grisello's story book, entered from the cave, read page by page.
class GriselloStoryExtTest : public BonusSearchTest {
 protected:
  void Enter() { ChapterSearchFixture::Enter("caveext", "grisellostoryext"); }
  int Page() const { return static_cast<int>(Record().extra["level"].Number()); }
  std::string Clip() const { return obj(kPicture).Get(Prop::kAnimFunc).value_or("").Text(); }
  // The colour tag that the page text puts before a word of the list.
  std::string Tag(bool found) const {
    const auto* panel = modules().Find<IntTaskpanelImpl>();
    const Color color = found ? panel->GetTaskCompletedColors() : panel->GetTaskMarkedColors();
    return "<color r='" + NumberToText(color.r) + "' g='" + NumberToText(color.g) + "' b='" +
           NumberToText(color.b) + "'>";
  }
  std::string PageText() const { return obj(kPageText).Text(); }
};

TEST_F(GriselloStoryExtTest, APageTurnsWhenItsLastThingIsFoundAndTheStoryResumesOnItsPage) {
  Enter();
  EXPECT_EQ(Page(), 1);
  EXPECT_EQ(Clip(), "static_sc1");
  EXPECT_FALSE(obj("obj_int_taskpanel").Visible());
  EXPECT_THAT(PageText(), testing::HasSubstr(Tag(false) + "lantern</color>"));
  EXPECT_FALSE(CanClick(Object("ddd")));

  Find({"aaa", "bbb"});
  EXPECT_THAT(PageText(), testing::HasSubstr(Tag(true) + "lantern</color>"));
  EXPECT_THAT(PageText(), testing::HasSubstr(Tag(false) + "book</color>"));
  WaitFor(Object("ccc"));
  play().Click(Object("ccc"));
  play().Wait(0.5);
  // The next page is saved and its text shows at once; its things wait for the turn to end.
  EXPECT_EQ(Page(), 2);
  EXPECT_THAT(PageText(), testing::HasSubstr("candle</color>"));
  EXPECT_TRUE(interface().IsInputLocked());
  EXPECT_FALSE(obj(Object("ddd")).Input());
  play().Settle();
  EXPECT_EQ(Clip(), "static_sc2_1");
  Find({"ddd"});
  // Leaving gives the panel its own word list back.
  Click("grm_grisellostoryext_caveext");
  EXPECT_EQ(play().Room(), "rm_caveext");
  EXPECT_TRUE(obj("obj_int_taskpanel").Visible());
  EXPECT_FALSE(obj(kPageText).IsInside("int_taskpanel_impl"));

  Restart();
  GoTo(Scene());
  EXPECT_EQ(Page(), 2);
  EXPECT_EQ(Clip(), "static_sc2_1");
  EXPECT_TRUE(obj("vid_grisellostoryext_vid_grisellostoryext_2_voc").IsInside("obj_grisellostoryext_head"));
  for (const char* key : {"aaa", "bbb", "ccc", "ddd"}) EXPECT_FALSE(obj(Object(key)).Exists()) << key;
  EXPECT_THAT(PageText(), testing::HasSubstr(Tag(true) + "candle</color>"));
  const std::vector<std::string> hinted = Hint();
  ASSERT_EQ(hinted.size(), 1U);
  EXPECT_TRUE(hinted.front() == Object("eee") || hinted.front() == Object("fff")) << hinted.front();
}

// The things to find on one page lie apart, each with its shadow, and inside the page's picture, so that none
// is taken for another or overhangs the book.
TEST_F(GriselloStoryExtTest, EachPagesFindsLieApartInsideThePicture) {
  const std::array<std::vector<std::string>, 6> pages = {
      {{"aaa", "bbb", "ccc"}, {"ddd", "eee", "fff"}, {"ggg"}, {"hhh", "iii"}, {"jjj", "kkk"}, {"lll"}}};
  Enter();
  for (const std::vector<std::string>& page : pages) {
    for (std::size_t one = 0; one < page.size(); ++one) {
      const Rect box = obj(Object(page[one])).BoundsIn();
      EXPECT_EQ(box.Intersection(kPagePicture), box) << page[one];
      for (std::size_t other = one + 1; other < page.size(); ++other) {
        EXPECT_TRUE(box.Intersection(obj(Object(page[other])).BoundsIn()).Empty())
            << page[one] << " and " << page[other];
      }
    }
  }
}

// Each page has a piece of its own scene standing in front of its finds. It shows with its page alone, comes
// back whole after a turn, and takes no press: a press on it reaches the find behind, and every find of the
// page is still found through the hit test.
TEST_F(GriselloStoryExtTest, APagesForegroundShowsWithItsPageAndLeavesItsFindsToBeFound) {
  const std::array<std::vector<const char*>, GriselloStoryExt::kPages> pages = {
      {{"aaa", "bbb", "ccc"}, {"ddd", "eee", "fff"}, {"ggg"}, {"hhh", "iii"}, {"jjj", "kkk"}, {"lll"}}};
  const auto front_of = [](int page) { return "obj_grisellostoryext_front_" + std::to_string(page); };
  Enter();
  for (int page = 1; page <= GriselloStoryExt::kPages; ++page) {
    SCOPED_TRACE("page " + std::to_string(page));
    ASSERT_EQ(Page(), page);
    for (int other = 1; other <= GriselloStoryExt::kPages; ++other) {
      ASSERT_TRUE(obj(front_of(other)).Exists()) << other;
      EXPECT_EQ(obj(front_of(other)).IsShown(), other == page) << other;
    }
    const Obj front = obj(front_of(page));
    EXPECT_EQ(front.Alpha(), 1);
    EXPECT_FALSE(CanClick(front.Name()));
    int covered = 0;
    for (const char* key : pages[page - 1]) {
      const Rect box = obj(Object(key)).BoundsIn();
      const Rect over = box.Intersection(front.BoundsIn());
      if (over.Empty()) continue;
      ++covered;
      EXPECT_EQ(engine().GetInput().HitTest(over.Centre()), Object(key)) << key;
    }
    EXPECT_GT(covered, 0);
    for (const char* key : pages[page - 1]) EXPECT_TRUE(CanClick(Object(key))) << key;
    if (page == GriselloStoryExt::kPages) break;
    for (const char* key : pages[page - 1]) Find({key});
    play().Settle();
  }
}

TEST_F(GriselloStoryExtTest, TheLastTurnDipsIntoDawnAndTheLastFindWinsAndSetsTheLastTask) {
  saved_win = [](ProgressEntry& win) {
    win.start = true;
    for (const std::string task : {"aaa", "bbb", "ccc", "ddd", "eee", "fff", "ggg", "hhh", "iii"})
      win.found.push_back({.task = task, .object = "spr_grisellostoryext_" + task});
    win.extra = SavedValue::Record();
    win.extra.Set("level", 5);
  };
  Enter();
  EXPECT_EQ(Clip(), "static_sc3_1");
  Find({"jjj", "kkk"});
  EXPECT_EQ(Page(), 6);
  EXPECT_EQ(Clip(), "static_sc4_2");
  EXPECT_FALSE(Done("win_grisellostoryext"));

  Find({"lll"});
  WaitFor("obj_int_dialog_ho_exit");
  EXPECT_EQ(Page(), 6);
  EXPECT_FALSE(Holds("inv_amuletchefext"));
  CloseWinDialog();
  EXPECT_EQ(play().Room(), "rm_caveext");
  EXPECT_TRUE(Holds("inv_amuletchefext"));
  EXPECT_FALSE(obj(Gate()).Exists());
  // The win went through the progress store, so the chapter's last task is on the task button.
  EXPECT_EQ(modules().Find<IntButtonTask>()->task_current, "leveltask_ce_13");
  EXPECT_TRUE(obj("obj_int_taskpanel").Visible());
}

}  // namespace
}  // namespace sb
