#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/core/messages.h"
#include "game/core/names.h"
#include "game/hubs.h"
#include "tests/support/chapter_fixture.h"

namespace sb {
namespace {

constexpr char kYard[] = "rm_toystoreyard1";
constexpr char kHint[] = "obj_int_button_hint";

// A page that covers the screen and closes on a press: the closing target and how many presses it takes.
struct Page {
  const char* name;
  const char* step;  // Due when the story is taken up there; it opens the page.
  const char* room;
  const char* target;
  int presses;
  // A film's skip keeps to the letterbox at the bottom right, over the hint button, and relies on the HUD
  // waiting; the story's buttons stand clear of the HUD.
  bool clear_of_hud;
};

void PrintTo(const Page& page, std::ostream* out) { *out << page.name; }

constexpr Page kPages[] = {
    {"Flashback", "clk_jonathanstory", kYard, "obj_int_dialog_story_continue", 4, true},
    {"FlashbackSkipped", "clk_jonathanstory", kYard, "obj_int_dialog_story_skip", 1, true},
    {"FilmSkipped", "clk_vidgrivvel", "rm_entrypoint", "obj_int_dialog_video_skip", 1, false},
};

// On a wide and a narrow screen, the clicks that close a story or a film, and the clicks a player makes
// in the same rhythm just after, reach none of the HUD's buttons beneath.
class PagesOverHudTest : public StoryTest, public testing::WithParamInterface<std::tuple<Page, float>> {
 protected:
  PagesOverHudTest() { options.screen_size = {std::get<1>(GetParam()), kFieldSize.y}; }

  const Page& page() const { return std::get<0>(GetParam()); }

  void Open() {
    StartAt(page().step, page().room);
    counting_ = engine().bus.Subscribe<Event_ButtonHint_Click>([this](const auto&) { ++hints; });
  }

  // Presses the target as soon as it can be reached, with no settling after the last press.
  Vec2 CloseThePage() {
    Vec2 last{};
    for (int press = 0; press < page().presses; ++press) {
      WaitFor(page().target);
      last = play().PointOf(page().target);
      play().Click(last);
    }
    return last;
  }

  bool OnHud(Vec2 point) const {
    const std::string taker = engine().GetInput().HitTest(point);
    return interface().IsOnHudButton(taker) ||
           obj(taker).IsInside(interface().WidgetName(InterfaceWidget_BtnLock));
  }

  int hints = 0;

 private:
  Subscription counting_;
};

TEST_P(PagesOverHudTest, TheClicksThatCloseItNeitherLieOnNorFallOntoTheHud) {
  Open();
  const Vec2 hint = obj(kHint).BoundsIn().Centre();
  const Vec2 closing = CloseThePage();

  // A double click, then the next click of the rhythm, once the page's own lock has let go.
  for (const float pause : {0.2f, 0.7f}) {
    play().Wait(pause);
    play().Click(closing);
    play().Click(hint);
  }
  EXPECT_EQ(hints, 0);
  play().Settle();
  EXPECT_FALSE(page().clear_of_hud && OnHud(closing)) << "the closing press lies on the HUD";

  // The button itself still works.
  play().Wait(1);
  Click(kHint);
  EXPECT_EQ(hints, 1);
}

INSTANTIATE_TEST_SUITE_P(Pages, PagesOverHudTest,
                         testing::Combine(testing::ValuesIn(kPages),
                                          testing::Values(kWideFieldWidth, kFieldSize.x)),
                         [](const auto& info) {
                           const float width = std::get<1>(info.param);
                           return std::string(std::get<0>(info.param).name) +
                                  (width == kWideFieldWidth ? "Wide" : "Narrow");
                         });

// A HUD button pressed while an item is carried puts the item home and acts at once.
class ItemCarriedOntoTheHudTest : public StoryTest, public testing::WithParamInterface<const char*> {
 protected:
  template <class Message>
  void Count(const std::string& button) {
    heard_.push_back(engine().bus.Subscribe<Message>([this, button](const auto&) { ++presses[button]; }));
  }

  std::map<std::string, int> presses;

 private:
  std::vector<Subscription> heard_;
};

TEST_P(ItemCarriedOntoTheHudTest, PutsTheItemHomeAndActs) {
  const std::string button = GetParam();
  StartAt("use_hotcocoa", kYard);
  Count<Event_ButtonHint_Click>(kHint);
  Count<Event_ButtonMap_Click>("obj_int_button_map");
  Count<Event_ButtonMenu_Click>("obj_int_button_menu");
  BringIntoReach("hotcocoa");
  Click("inv_hotcocoa");
  ASSERT_EQ(engine().GetInput().Dragged(), "inv_hotcocoa");

  play().Click(button);
  EXPECT_EQ(engine().GetInput().Dragged(), "");
  EXPECT_EQ(presses[button], 1);
}

INSTANTIATE_TEST_SUITE_P(Buttons, ItemCarriedOntoTheHudTest,
                         testing::Values(kHint, "obj_int_button_map", "obj_int_button_menu"),
                         [](const auto& info) { return std::string(NamePart(info.param, 4)); });

}  // namespace
}  // namespace sb
