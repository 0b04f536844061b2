#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "game/hubs.h"
#include "game/interface/panels/int_itempanel.h"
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
// A picture stands in the middle of its slot, give or take a little of its own lopsidedness; a slot is about
// a hundred wide.
constexpr float kOffTheMiddleAtMost = 24;
// The list comes up as its search opens.
constexpr float kPanelSlidesIn = 1;

// How a search lists its finds.
enum class List { kWords, kPictures };

// A search of the game, and how a player comes to it: a hidden-object scene through its owner's gate, or a
// small search in a close-up of a room.
struct Search {
  const char* name;
  const char* win;             // Every step before it done.
  const char* room;            // A scene is entered from its owner; a close-up is opened in its room.
  const char* gate = nullptr;  // The close-up's; none for a scene.
  // "<objects><key>..." are its finds; by default "spr_<scene or close-up>_".
  const char* objects = nullptr;
  bool bonus = false;
  List list = List::kWords;
  // A scene some of whose finds an action of its own frees: in the other order the test bot does all of them
  // first, finding what it finds on the way.
  bool frees_finds = false;
  // The steps of the close-up that a player can also do before the search's win, in another order than
  // the walkthrough's: each changes what the close-up shows around the finds.
  std::vector<const char*> other_orders;
};

const Search kSearches[] = {
    {.name = "NicksStuff", .win = "win_nicksstuff1", .room = "entrypoint", .frees_finds = true},
    {.name = "Route", .win = "win_route1", .room = "mainstreet1"},
    {.name = "Toys", .win = "win_toys1", .room = "busstop1"},
    {.name = "Fabrics", .win = "win_fabrics2", .room = "tailorshop2", .list = List::kPictures},
    {.name = "ForgottenStuff", .win = "win_forgottenstuff2", .room = "townsquare2", .frees_finds = true},
    {.name = "SecretDoor", .win = "win_secretdoor2", .room = "kiosk2", .objects = "obj_secretdoor2_"},
    {.name = "StartFax", .win = "win_startfax3", .room = "reception3"},
    {.name = "InDarkness", .win = "win_indarkness3", .room = "mayusapartment3", .frees_finds = true},
    {.name = "UnusualLock", .win = "win_unusuallock3", .room = "jacobshouse3"},
    {.name = "Basement", .win = "win_basementext", .room = "outsidehouseext", .bonus = true},
    {.name = "Frost", .win = "win_frostext", .room = "entrypointext", .bonus = true},
    {.name = "GrisellosStory", .win = "win_grisellostoryext", .room = "caveext", .bonus = true},
    // Its key is freed last, once the other finds are made: its actions cannot all come first.
    {.name = "SophisticatedLock", .win = "win_sophisticatedlockext", .room = "outsideparkext", .bonus = true},
    {.name = "DecoratedTree",
     .win = "win_decoratedchristmastree1",
     .room = "toystoreyard1",
     .gate = "gzz_toystoreyard1_decoratedchristmastree1",
     .list = List::kPictures},
    {.name = "ToyCar", .win = "win_toycar1", .room = "mainstreet1", .gate = "gzz_mainstreet1_toycar1"},
    // The ruler opens the window above the sack, in either order.
    {.name = "BasementWindow",
     .win = "win_basementwindow2",
     .room = "sewingstreet2",
     .gate = "gzz_sewingstreet2_basementwindow2",
     .list = List::kPictures,
     .other_orders = {"use_ruler"}},
    {.name = "ChristmasTree",
     .win = "win_christmastree2",
     .room = "townpark2",
     .gate = "gzz_townpark2_christmastree2"},
    // The line can go on the rod before the fifth lollipop is found; the hook only comes after the search.
    {.name = "SweetStand",
     .win = "win_stand3",
     .room = "reception3",
     .gate = "gzz_reception3_stand3",
     .list = List::kPictures,
     .other_orders = {"use_fishingline"}},
    {.name = "Windowsill",
     .win = "win_widewindowsill3",
     .room = "kitchen3",
     .gate = "gzz_kitchen3_widewindowsill3",
     .list = List::kPictures},
    {.name = "WallPicture",
     .win = "win_mhowallpictureext",
     .room = "outsideparkext",
     .gate = "gzz_outsideparkext_wallpictureext",
     .bonus = true,
     .list = List::kPictures},
    {.name = "RopeHookShelf",
     .win = "win_mhoropehookext",
     .room = "entrypointext",
     .gate = "gzz_entrypointext_wallwithwindowext",
     .objects = "spr_wallwithwindowext_root_",
     .bonus = true},
};

// How a search is come to: as the walkthrough's player arrives, or with the other steps done first.
enum class Order { kWalkthrough, kOthersFirst };
struct Case {
  const Search* search;
  Order order;
};
void PrintTo(const Case& row, std::ostream* out) { *out << row.search->name; }

// Every search as the walkthrough comes to it, and again in the other order where it has one.
std::vector<Case> Cases() {
  std::vector<Case> cases;
  for (const Search& search : kSearches) {
    cases.push_back({&search, Order::kWalkthrough});
    if (search.frees_finds || !search.other_orders.empty()) cases.push_back({&search, Order::kOthersFirst});
  }
  return cases;
}
std::vector<Case> PictureLists() {
  std::vector<Case> cases;
  for (const Search& search : kSearches) {
    if (search.list == List::kPictures) cases.push_back({&search, Order::kWalkthrough});
  }
  return cases;
}
std::string CaseName(const testing::TestParamInfo<Case>& info) {
  return std::string(info.param.search->name) +
         (info.param.order == Order::kWalkthrough ? "AsTheWalkthroughComes" : "OthersFirst");
}

class FindsTest : public StorySearchTest, public testing::WithParamInterface<Case> {
 protected:
  const Search& Row() const { return *GetParam().search; }
  bool OthersFirst() const { return GetParam().order == Order::kOthersFirst; }
  bool IsScene() const { return Row().gate == nullptr; }
  std::string Word() const { return std::string(Row().win).substr(std::string("win_").size()); }
  std::string Objects() const {
    if (Row().objects) return Row().objects;
    if (IsScene()) return "spr_" + Word() + "_";
    const std::string gate = Row().gate;
    return "spr_" + gate.substr(("gzz_" + std::string(Row().room) + "_").size()) + "_";
  }

  void Arrive() {
    if (Row().bonus) PlayChapter(BonusChapter());
    if (!IsScene()) {
      if (OthersFirst()) also_done.assign(Row().other_orders.begin(), Row().other_orders.end());
      StartAt(Row().win, std::string("rm_") + Row().room);
      Click(Row().gate);
      return;
    }
    Enter(Row().room, Word());
    if (!OthersFirst()) return;
    ASSERT_TRUE(WaitsOnAnAction()) << "no find waits on an action of the scene";
    PlayTo(Row().win, {.interrupt = [this] { return !WaitsOnAnAction(); }});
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
    for (const char* suffix : kObjectSuffixes) objects.push_back({key, Objects() + key + suffix});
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
TEST_P(FindsTest, TakeThePressOverMostOfTheirShape) {
  ASSERT_NO_FATAL_FAILURE(Arrive());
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
  RecordProperty("objects_pressed", static_cast<int>(seen.size()));
  EXPECT_THAT(misses, testing::IsEmpty());
  EXPECT_TRUE(Done(Row().win)) << seen.size() << " finds offered";
  EXPECT_FALSE(seen.empty()) << "the other order left nothing to find";
}

// A list of pictures draws each find's picture in the find's own slot, wherever its drawing stands in the
// sheet it comes from.
class PictureListTest : public FindsTest {};

TEST_P(PictureListTest, ShowsEachFindInItsOwnSlot) {
  Arrive();
  play().Wait(kPanelSlidesIn);
  play().Settle();
  const std::string scene = interface().GetPictureSceneName();
  int pictures = 0;
  for (int index = 0; index < kKeys; ++index) {
    const std::string picture = "itm_" + scene + "_" + std::string(3, static_cast<char>('a' + index));
    const Obj slot = obj(IntItempanel::Slot(picture));
    if (!slot.Exists() || !obj(picture).IsShown()) continue;
    ++pictures;
    const Vec2 off = obj(picture).BoundsIn().Centre() - slot.BoundsIn().Centre();
    EXPECT_LT(off.Length(), kOffTheMiddleAtMost) << picture;
  }
  EXPECT_GT(pictures, 0);
}

INSTANTIATE_TEST_SUITE_P(EverySearch, FindsTest, testing::ValuesIn(Cases()), CaseName);
INSTANTIATE_TEST_SUITE_P(EverySearch, PictureListTest, testing::ValuesIn(PictureLists()), CaseName);

}  // namespace
}  // namespace sb
