#include <gmock/gmock.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "game/hubs.h"
#include "game/interface/panels/int_taskpanel.h"
#include "game/interface/part_names.h"
#include "tests/support/chapter_fixture.h"

namespace sb {
namespace {

// A screen the game is played on, and the device behind it.
struct ScreenShape {
  std::string name;
  Vec2 size;
  bool notched_phone = false;
};

struct ListsOnAScreen {
  const Chapter& (*chapter)();
  // The searches of the chapter that show a word list, by their word.
  std::vector<std::string> searches;
  ScreenShape screen;
};

void PrintTo(const ListsOnAScreen& lists, std::ostream* out) { *out << lists.screen.name; }

// The keys a word list can hold: twelve and a last one.
const std::vector<std::string> kListKeys = {"aaa", "bbb", "ccc", "ddd", "eee", "fff", "ggg",
                                            "hhh", "iii", "jjj", "kkk", "lll", "mmm"};

// Words closer than this on one line read as one entry: "Inkwell Key".
constexpr float kClearGap = 20;
// The widest count a line shows, "Holly (3)".
constexpr int kWidestCount = 3;

// Every search's list, all its words at once, each with a count, drawn by the panel as the search shows it:
// no two words' drawn boxes overlap or touch, and words on one line stand clearly apart, whatever the screen.
class WordListsOnEveryScreen : public ChapterFixture, public testing::WithParamInterface<ListsOnAScreen> {
 protected:
  WordListsOnEveryScreen()
      : ChapterFixture(GetParam().chapter(),
                       &GetParam().chapter() == &BonusChapter() ? WayIn::kThroughMenu : WayIn::kStraight) {}
};

TEST_P(WordListsOnEveryScreen, KeepEveryWordClearOfTheOthers) {
  struct NotchedPhone : PhoneBridge {
    std::string DeviceModel() const override { return "iPhone X"; }
  };
  static NotchedPhone phone;  // It must outlive the game.
  if (GetParam().screen.notched_phone) {
    options.bridge = &phone;
    options.config.Set("platform", "ios");
  }
  options.screen_size = GetParam().screen.size;
  StartAt(chapter().opening_step, chapter().start_room);
  IntTaskpanel& panel = *modules().Find<IntTaskpanel>();
  for (const std::string& search : GetParam().searches) {
    std::vector<TaskPanelEntry> list;
    for (const std::string& key : kListKeys) {
      const std::string id = interface().TaskPanelGetTaskId(search, key);
      if (engine().strings.Has(id)) list.push_back({id, kWidestCount});
    }
    ASSERT_GT(list.size(), 1) << search;
    panel.Show(list);
    play().Wait(1);
    std::vector<std::pair<std::string, Rect>> boxes;
    for (int position = 1; position <= std::ssize(list); ++position) {
      const Obj text = obj(TaskText(position));
      ASSERT_TRUE(text.IsShown()) << search << " " << position;
      boxes.emplace_back(text.ShownText(), text.BoundsIn());
    }
    for (size_t first = 0; first < boxes.size(); ++first) {
      for (size_t second = first + 1; second < boxes.size(); ++second) {
        const Rect& a = boxes[first].second;
        const Rect& b = boxes[second].second;
        const bool one_above_the_other = a.y + a.h < b.y || b.y + b.h < a.y;
        const bool apart =
            one_above_the_other || a.x + a.w + kClearGap <= b.x || b.x + b.w + kClearGap <= a.x;
        EXPECT_TRUE(apart) << search << ": \"" << boxes[first].first << "\" and \"" << boxes[second].first
                           << "\" on " << GetParam().screen.name;
      }
    }
    panel.Hide();
    play().Wait(1);
  }
}

const std::vector<ScreenShape> kScreens = {{"4:3", {1024, 768}},  {"16:10", {1280, 800}},
                                           {"16:9", {1366, 768}}, {"full HD", {1920, 1080}},
                                           {"phone", {375, 667}}, {"notched phone", {375, 812}, true}};

std::vector<ListsOnAScreen> EveryChapterOnEveryScreen() {
  const std::vector<std::string> story = {"nicksstuff1", "route1",    "forgottenstuff2",
                                          "secretdoor2", "toycar1",   "christmastree2",
                                          "indarkness3", "startfax3", "unusuallock3"};
  const std::vector<std::string> bonus = {"basementext",          "frostext",       "grisellostoryext",
                                          "sophisticatedlockext", "mhoropehookext", "mhowallpictureext"};
  std::vector<ListsOnAScreen> all;
  for (const ScreenShape& screen : kScreens) {
    all.push_back({StoryChapter, story, screen});
    all.push_back({BonusChapter, bonus, screen});
  }
  return all;
}

std::string NameOf(const testing::TestParamInfo<ListsOnAScreen>& info) {
  std::string name = (info.param.chapter == StoryChapter ? "Story_" : "Bonus_") + info.param.screen.name;
  for (char& letter : name) {
    if (!std::isalnum(static_cast<unsigned char>(letter))) letter = '_';
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(Screens, WordListsOnEveryScreen, testing::ValuesIn(EveryChapterOnEveryScreen()),
                         NameOf);

}  // namespace
}  // namespace sb
