#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "game/script/hidden_object_scene.h"
#include "tests/support/chapter_search_fixture.h"

namespace sb {
namespace {

// Of the points of a find's drawn shape, this share at least must give the find to a press: a player aims
// anywhere at what they see, and what lies over a find is only ever a small part of it.
constexpr float kShareReached = 0.6f;
// The shape is sampled on a grid of this many columns and rows over its box.
constexpr int kGrid = 14;
// The names that a task's objects take after its key: a find of its own, the two halves of a pair, a page's
// copy of it, the two little doors that hide a pair.
constexpr const char* kObjectSuffixes[] = {"", "1", "2", "_1", "_2", "_double", "_1_click", "_2_click"};
// A find may lie under a part of its search that a press moves away for good, such as a bough or a box's
// lid: a player presses what they see, and then the find. No more covers than this lie over one find.
constexpr int kCoversAtMost = 2;
constexpr int kKeys = 12;

// A search of the game, and how a player comes to it: a hidden-object scene through its owner's gate, or a
// small search in a close-up of a room.
struct Search {
  const char* name;
  bool bonus;
  const char* win;      // Every step before it done.
  const char* room;     // A scene is entered from its owner; a close-up is opened in its room.
  const char* gate;     // The close-up's; none for a scene.
  const char* objects;  // "<objects><key>..." are its finds.
  // The steps of the close-up that a player can also do before the search's win, in another order than
  // the walkthrough's: each changes what the close-up shows around the finds. A scene's own actions that
  // free a find are done first by the test bot.
  std::vector<const char*> other_orders;
};
void PrintTo(const Search& search, std::ostream* out) { *out << search.name; }

const Search kSearches[] = {
    {"NicksStuff", false, "win_nicksstuff1", "entrypoint", nullptr, "spr_nicksstuff1_", {}},
    {"Route", false, "win_route1", "mainstreet1", nullptr, "spr_route1_", {}},
    {"Toys", false, "win_toys1", "busstop1", nullptr, "spr_toys1_", {}},
    {"Fabrics", false, "win_fabrics2", "tailorshop2", nullptr, "spr_fabrics2_", {}},
    {"ForgottenStuff", false, "win_forgottenstuff2", "townsquare2", nullptr, "spr_forgottenstuff2_", {}},
    {"SecretDoor", false, "win_secretdoor2", "kiosk2", nullptr, "obj_secretdoor2_", {}},
    {"StartFax", false, "win_startfax3", "reception3", nullptr, "spr_startfax3_", {}},
    {"InDarkness", false, "win_indarkness3", "mayusapartment3", nullptr, "spr_indarkness3_", {}},
    {"UnusualLock", false, "win_unusuallock3", "jacobshouse3", nullptr, "spr_unusuallock3_", {}},
    {"Basement", true, "win_basementext", "outsidehouseext", nullptr, "spr_basementext_", {}},
    {"Frost", true, "win_frostext", "entrypointext", nullptr, "spr_frostext_", {}},
    {"GrisellosStory", true, "win_grisellostoryext", "caveext", nullptr, "spr_grisellostoryext_", {}},
    {"SophisticatedLock",
     true,
     "win_sophisticatedlockext",
     "outsideparkext",
     nullptr,
     "spr_sophisticatedlockext_",
     {}},
    {"DecoratedTree",
     false,
     "win_decoratedchristmastree1",
     "toystoreyard1",
     "gzz_toystoreyard1_decoratedchristmastree1",
     "spr_decoratedchristmastree1_",
     {}},
    {"ToyCar", false, "win_toycar1", "mainstreet1", "gzz_mainstreet1_toycar1", "spr_toycar1_", {}},
    // The ruler opens the window above the sack, in either order.
    {"BasementWindow",
     false,
     "win_basementwindow2",
     "sewingstreet2",
     "gzz_sewingstreet2_basementwindow2",
     "spr_basementwindow2_",
     {"use_ruler"}},
    {"ChristmasTree",
     false,
     "win_christmastree2",
     "townpark2",
     "gzz_townpark2_christmastree2",
     "spr_christmastree2_",
     {}},
    // The line can go on the rod before the fifth lollipop is found; the hook only comes after the search.
    {"SweetStand",
     false,
     "win_stand3",
     "reception3",
     "gzz_reception3_stand3",
     "spr_stand3_",
     {"use_fishingline"}},
    {"Windowsill",
     false,
     "win_widewindowsill3",
     "kitchen3",
     "gzz_kitchen3_widewindowsill3",
     "spr_widewindowsill3_",
     {}},
    {"WallPicture",
     true,
     "win_mhowallpictureext",
     "outsideparkext",
     "gzz_outsideparkext_wallpictureext",
     "spr_wallpictureext_",
     {}},
    {"RopeHookShelf",
     true,
     "win_mhoropehookext",
     "entrypointext",
     "gzz_entrypointext_wallwithwindowext",
     "spr_wallwithwindowext_root_",
     {}},
};

// How a search is come to: as the walkthrough's player arrives, or with the other steps done first.
enum class Order { kWalkthrough, kOthersFirst };

class FindsTakeThePressTest : public StorySearchTest,
                              public testing::WithParamInterface<std::tuple<Search, Order>> {
 protected:
  const Search& Row() const { return std::get<0>(GetParam()); }
  bool OthersFirst() const { return std::get<1>(GetParam()) == Order::kOthersFirst; }
  bool IsScene() const { return Row().gate == nullptr; }
  std::string Word() const { return std::string(Row().win).substr(4); }

  // False where the other order is the walkthrough's own.
  bool Arrive() {
    if (Row().bonus) PlayChapter(BonusChapter());
    if (!IsScene()) {
      if (OthersFirst() && Row().other_orders.empty()) return false;
      if (OthersFirst()) also_done.assign(Row().other_orders.begin(), Row().other_orders.end());
      StartAt(Row().win, std::string("rm_") + Row().room);
      Click(Row().gate);
      return true;
    }
    Enter(Row().room, Word());
    if (!OthersFirst()) return true;
    // The scene's own actions first: the bot plays on until none is left, finding what it finds on the way.
    if (!WaitsOnAnAction()) return false;
    PlayTo(Row().win, {.interrupt = [this] { return !WaitsOnAnAction(); }});
    return true;
  }

  // The bot plays on, as a player who turns the search's rings or sliders, frees a find or waits for the next
  // ones, until the search offers a find not pressed yet. False once it is won instead.
  bool PlayOnToMoreFinds(const std::set<std::string>& seen) {
    if (Done(Row().win)) return false;
    return !PlayTo(Row().win, {.interrupt = [&] { return !OfferedFinds(seen).empty(); }});
  }

  // One object of a find: a press on any object of its task finds it.
  struct Find {
    std::string key;
    std::string object;
  };
  // A find that the search offers now: shown, taking the press, and not waiting on an action of the scene.
  bool Offered(const Find& find) const {
    const Obj object = obj(find.object);
    if (!object.Exists() || !object.IsShown() || !object.IsInputEnabled()) return false;
    const ProgressEntry* win = cmn().FindEntry(Row().win);
    if (win == nullptr) return true;
    const auto mark = win->unmark.find(find.key);
    return mark == win->unmark.end() || mark->second.done;
  }
  bool WaitsOnAnAction() const {
    const ProgressEntry* win = cmn().FindEntry(Row().win);
    return win && std::ranges::any_of(win->unmark, [](const auto& mark) { return !mark.second.done; });
  }
  std::vector<Find> ObjectsOf(const std::string& key) const {
    std::vector<Find> objects;
    for (const char* suffix : kObjectSuffixes) objects.push_back({key, Row().objects + key + suffix});
    return objects;
  }
  std::vector<Find> OfferedFinds(const std::set<std::string>& seen) const {
    std::vector<Find> finds;
    for (int index = 0; index < kKeys; ++index) {
      for (const Find& find : ObjectsOf(std::string(3, static_cast<char>('a' + index)))) {
        if (!seen.contains(find.object) && Offered(find)) finds.push_back(find);
      }
    }
    return finds;
  }

  // Presses through the hit test at points spread over the find's drawn shape. "" when enough reach it;
  // else the message, and what took most of the presses instead.
  std::string Miss(const Find& find, std::string& cover) const {
    const Obj shape = obj(find.object);
    const Rect box = shape.BoundsIn();
    int points = 0;
    int reached = 0;
    std::map<std::string, int> takers;
    for (int row = 0; row < kGrid; ++row) {
      for (int column = 0; column < kGrid; ++column) {
        const Vec2 point{box.x + box.w * (column + 0.5f) / kGrid, box.y + box.h * (row + 0.5f) / kGrid};
        if (!shape.ContainsPoint(point)) continue;
        ++points;
        const std::string hit = engine().GetInput().HitTest(point);
        const auto finds_it = [&](const Find& object) { return obj(hit).IsInside(object.object); };
        if (!hit.empty() && std::ranges::any_of(ObjectsOf(find.key), finds_it)) {
          ++reached;
        } else {
          ++takers[hit.empty() ? "nothing" : hit];
        }
      }
    }
    if (points > 0 && static_cast<float>(reached) >= kShareReached * static_cast<float>(points)) return "";
    const auto most = std::ranges::max_element(takers, {}, [](const auto& taker) { return taker.second; });
    cover = most != takers.end() && most->first != "nothing" ? most->first : "";
    std::string message =
        find.object + ": " + std::to_string(reached) + " of " + std::to_string(points) + " points;";
    for (const auto& [taker, count] : takers) message += " " + taker + " " + std::to_string(count);
    return message;
  }
  // What covers most of a missed find is pressed, as a player would, and the find tried again, where the
  // press moves the cover away without putting anything in the bar.
  std::string MissPastCovers(const Find& find, std::string miss, std::string cover) {
    for (int covers = 0; !miss.empty() && !cover.empty() && covers < kCoversAtMost; ++covers) {
      if (!MovesAway(cover) || !Offered(find)) break;
      miss = Miss(find, cover);
    }
    return miss;
  }
  bool MovesAway(const std::string& cover) {
    const std::size_t held = play().Items().size();
    Click(cover);
    play().Settle();
    const bool gone = !obj(cover).Exists() || !obj(cover).IsShown() || !obj(cover).IsInputEnabled();
    return gone && play().Items().size() == held;
  }
};

// Every find of every search, as the search offers it, on to the last: what a find's drawn shape covers, a
// press takes for the find, whatever the rest of its close-up or room shows in any order of play.
TEST_P(FindsTakeThePressTest, AtMostPointsOfItsShape) {
  if (!Arrive()) GTEST_SKIP() << "nothing else to do there before the search";
  std::set<std::string> seen;
  std::vector<std::string> misses;
  for (;;) {
    const std::vector<Find> finds = OfferedFinds(seen);
    if (finds.empty() && !PlayOnToMoreFinds(seen)) break;
    // All are tried as the search offers them before any cover is pressed.
    struct Missed {
      Find find;
      std::string miss;
      std::string cover;
    };
    std::vector<Missed> missed;
    for (const Find& find : finds) {
      seen.insert(find.object);
      std::string cover;
      if (std::string miss = Miss(find, cover); !miss.empty()) missed.push_back({find, miss, cover});
    }
    for (const Missed& entry : missed) {
      if (std::string miss = MissPastCovers(entry.find, entry.miss, entry.cover); !miss.empty())
        misses.push_back(miss);
    }
    // On to what the search brings next, as a player finds these.
    for (const Find& find : finds) {
      play().Settle();
      if (obj(find.object).IsInputEnabled() && CanClick(find.object)) Click(find.object);
    }
  }
  EXPECT_THAT(misses, testing::IsEmpty());
  EXPECT_TRUE(Done(Row().win)) << seen.size() << " finds offered";
}

INSTANTIATE_TEST_SUITE_P(EverySearch, FindsTakeThePressTest,
                         testing::Combine(testing::ValuesIn(kSearches),
                                          testing::Values(Order::kWalkthrough, Order::kOthersFirst)),
                         [](const testing::TestParamInfo<std::tuple<Search, Order>>& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) == Order::kWalkthrough ? "AsTheWalkthroughComes"
                                                                                  : "OthersFirst");
                         });

}  // namespace
}  // namespace sb
