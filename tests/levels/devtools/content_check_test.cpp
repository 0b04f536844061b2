#include "game/devtools/content/content_check.h"
#include "game/devtools/content/play_order.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/math/geometry.h"
#include "game/core/names.h"
#include "game/hints/hint_table.h"
#include "game/places/navigation.h"
#include "game/script/hidden_object_scene.h"
#include "game/script/location.h"
#include "game/script/row_check.h"
#include "levels/level/inventory/level_inv.h"
#include "levels/level/places.h"
#include "levels/level/walkthrough.h"
#include "levels/levelext/inventory/levelext_inv.h"
#include "levels/levelext/places.h"
#include "levels/levelext/walkthrough.h"
#include "tests/levels/first_chapter_remarks.h"
#include "tests/support/game_fixture.h"

namespace sb {
namespace {

using content::Findings;
using content::Names;
using content::PlaceContent;
using testing::UnorderedElementsAreArray;

// The part of a list up to the first entry of the next chapter.
Names UpTo(Names list, const std::string& next_chapter) {
  list.erase(std::ranges::find(list, next_chapter), list.end());
  return list;
}

// The part of a list up to and with `last`.
Names Through(Names list, const std::string& last) {
  list.erase(std::ranges::find(list, last) + 1, list.end());
  return list;
}

void Append(Findings& findings, const Findings& more) {
  findings.insert(findings.end(), more.begin(), more.end());
}

// Loads places one by one, each in a level of its own, so that a row can only find what its own scene has.
class ContentCheck : public GameFixture {
 protected:
  // What the player takes or finds in each place that lies beyond the part of the field a 4:3 screen shows,
  // as "place: object".
  Names CutByANarrowScreen(const Names& places, const std::string& chapter = "level") {
    Start();
    Names cut;
    for (const std::string& place : places) {
      const PlaceContent content = LoadAlone(chapter, place);
      Names pressed;
      for (const auto& [step, row] : content.steps) {
        if (row.type == HintType::kGet && !row.get_obj.empty()) pressed.push_back(row.get_obj);
      }
      if (place.starts_with("ho_")) {
        for (const char* task : kTaskKeys) pressed.push_back("spr_" + place.substr(3) + "_" + task);
      }
      for (const std::string& name : pressed) {
        const Obj object = obj(name);
        if (!object.Exists()) continue;
        const std::string zone = ZoneAround(name);
        // One still at the origin is placed later: a conversation puts it into a hand.
        if (zone.empty() && object.PosIn() == Vec2{}) continue;
        const Rect box = zone.empty() ? object.BoundsIn() : AsOpened(object.BoundsIn(zone));
        if (box.x < 0 || box.x + box.w > kFieldSize.x) cut.push_back(place + ": " + name);
      }
    }
    return cut;
  }

  // The finds of each search that lie under its way out, as "place: object".
  Names UnderTheWayOut(const Names& places, const std::string& chapter = "level") {
    Start();
    Names covered;
    for (const std::string& place : places) {
      if (!place.starts_with("ho_")) continue;
      const PlaceContent content = LoadAlone(chapter, place);
      const std::string word = place.substr(3);
      for (const std::string& name : obj(place).Children()) {
        if (!name.starts_with("grm_" + word + "_")) continue;
        const Obj way_out = obj(name);
        const std::optional<Rect> gate = way_out.InputRect();
        if (!gate) continue;
        const Vec2 corner = way_out.ToField({gate->x, gate->y});
        const Rect area{corner.x, corner.y, gate->w, gate->h};
        for (const char* task : kTaskKeys) {
          const Obj find = obj("spr_" + word + "_" + task);
          if (find.Exists() && !find.BoundsIn().Intersection(area).Empty())
            covered.push_back(place + ": " + task);
        }
      }
    }
    return covered;
  }

  // The zone that holds an object, or "" when it lies in the place itself.
  std::string ZoneAround(const std::string& name) {
    for (std::string up = obj(name).Parent(); !up.empty(); up = obj(up).Parent()) {
      if (up.starts_with("zz_")) return up;
    }
    return "";
  }

  // A zone is drawn round its own middle and opens, at its full size, a little above the middle of the
  // screen, wherever its gate is.
  static Rect AsOpened(const Rect& in_zone) {
    const Vec2 middle = kFieldCentre + kZoneRestPoint;
    return {in_zone.x + middle.x, in_zone.y + middle.y, in_zone.w, in_zone.h};
  }

  std::vector<PlaceContent> LoadEach(const Names& places, const std::string& chapter = "level") {
    Start();
    std::vector<PlaceContent> loaded;
    for (const std::string& place : places) loaded.push_back(LoadAlone(chapter, place));
    return loaded;
  }

  // The faults of the places themselves, of the list of steps, and of the order in which `played` plays them.
  static Findings Check(const std::vector<PlaceContent>& places, const Names& walkthrough,
                        const Names& played) {
    Findings findings;
    for (const PlaceContent& place : places) Append(findings, place.findings);
    Append(findings, content::CheckListed(places, walkthrough, played));
    Append(findings, content::CheckPlayOrder(played, content::PlayFactsOf(places)));
    return findings;
  }

 private:
  PlaceContent LoadAlone(const std::string& chapter, const std::string& place) {
    Restart();
    TakeProblems();
    const bool is_inventory = place == LevelInv::kName || place == LevelExtInv::kName;
    const std::string path = place == LevelInv::kName      ? LevelInv::kPath
                             : place == LevelExtInv::kName ? LevelExtInv::kPath
                                                           : PlaceModulePath(chapter, place);
    cmn().LoadStandalone([&] {
      if (is_inventory) {
        modules().Load(path);
        modules().Find<InventoryModule>(place)->Init();
      } else {
        common().InitPlaceModule(chapter, place);
      }
    });
    return content::ReadPlace(level(), place, path, TakeProblems());
  }
};

TEST_F(ContentCheck, FindsNothingAmissInTheStory) {
  Names places = StoryPlaceNames();
  places.insert(places.begin(), LevelInv::kName);
  const std::vector<PlaceContent> loaded = LoadEach(places);
  const Names walkthrough = StoryWalkthrough();
  // A line for each chapter: its steps are all registered, and the story plays in order up to the chapter's
  // end.
  EXPECT_THAT(Check(loaded, walkthrough, UpTo(walkthrough, "opn_townsquare2")), testing::IsEmpty());
  EXPECT_THAT(Check(loaded, walkthrough, Through(walkthrough, "clk_outro2")), testing::IsEmpty());
  EXPECT_THAT(Check(loaded, walkthrough, walkthrough), testing::IsEmpty());
}

// In the first chapter only the steps that have something to say after them have a remark for it, and each
// use among them has its words: a use that works answers whatever was said about it before.
TEST_F(ContentCheck, GivesTheFirstChaptersRemarksAfterOnlyToStepsThatSpeak) {
  Start();
  Names unasked;
  Names unanswered;
  for (const std::string& step : UpTo(StoryWalkthrough(), "opn_townsquare2")) {
    const bool speaks = SpeaksAfter(step);
    const bool has_words = engine().strings.Has("bbt_after_" + step);
    if (has_words && !speaks) unasked.push_back(step);
    if (speaks && !has_words && step.starts_with("use_")) unanswered.push_back(step);
  }
  EXPECT_THAT(unasked, testing::IsEmpty());
  EXPECT_THAT(unanswered, testing::IsEmpty());
}

// A step that another runs is caught up after a quit between the two, in every chapter.
TEST_F(ContentCheck, CatchesUpEveryChainedStep) {
  Names places = StoryPlaceNames();
  places.insert(places.begin(), LevelInv::kName);
  EXPECT_THAT(content::CheckChainedCatchUps(LoadEach(places)), testing::IsEmpty());
  Names bonus = BonusPlaceNames();
  bonus.insert(bonus.begin(), LevelExtInv::kName);
  EXPECT_THAT(content::CheckChainedCatchUps(LoadEach(bonus, "levelext")), testing::IsEmpty());
}

// Every take and find of the story and the bonus chapter lies where a 4:3 screen shows it too, those in a
// zone where the open zone shows them.
TEST_F(ContentCheck, PutsNothingToTakeOrFindBeyondANarrowScreen) {
  EXPECT_THAT(CutByANarrowScreen(StoryPlaceNames()), testing::IsEmpty());
  EXPECT_THAT(CutByANarrowScreen(BonusPlaceNames(), "levelext"), testing::IsEmpty());
}

// What is in view as its place is first seen, though a step shows it: each is put out of sight by
// something before, or only for a moment within, the step that shows it again.
constexpr const char* kInViewFromTheStart[] = {
    // The bullfinch sits on the feeder; asked for corn, it flies off and comes back.
    "anm_feeder2_bird_static",
    // The paper lies on the flower bed; pressed without the pen, it is lifted aside and laid back.
    "anm_flowerbed3_paper",
    // The lit shop lies under the dark one, which fades away as the lights come on.
    "spr_autopartsstore1_back",
    // The tray stands on the counter, waiting for the sandwiches.
    "anm_makesandwich3_tray",
    // The garage lamp burns as the house is first seen; the short circuit puts it out and the fuse lights it.
    "spr_jacobshouse3_garagelamp",
    "spr_garage3_lamplit",
    // The bucket stands by the boiler from the start; the running water lets it be taken.
    "spr_hotwater1_waterbucket",
};

// What a step shows or fades in starts hidden, so that the player meets it as the step brings it.
TEST_F(ContentCheck, DrawsNothingBeforeTheStepThatShowsIt) {
  Findings drawn;
  for (const PlaceContent& place : LoadEach(StoryPlaceNames())) Append(drawn, place.drawn_before_shown);
  for (const PlaceContent& place : LoadEach(BonusPlaceNames(), "levelext"))
    Append(drawn, place.drawn_before_shown);
  std::erase_if(drawn, [](const std::string& line) {
    return std::ranges::any_of(kInViewFromTheStart, [&line](const char* thing) {
      return line.ends_with(std::string(" shows ") + thing + ", drawn from the start");
    });
  });
  EXPECT_THAT(drawn, testing::IsEmpty());
}

// The way out of a search never lies over one of its finds.
TEST_F(ContentCheck, LeavesEveryFindClearOfTheWayOut) {
  EXPECT_THAT(UnderTheWayOut(StoryPlaceNames()), testing::IsEmpty());
  EXPECT_THAT(UnderTheWayOut(BonusPlaceNames(), "levelext"), testing::IsEmpty());
}

// Chapter 3's first places, each with the rows of its own texts.
TEST_F(ContentCheck, FindsNothingAmissInTheThirdChaptersBuiltPlaces) {
  const std::vector<PlaceContent> loaded =
      LoadEach({"rm_outsideentrance3", "mg_intercomlock3", "rm_mayusapartment3", "ho_indarkness3"});
  Findings findings;
  for (const PlaceContent& place : loaded) Append(findings, place.findings);
  Append(findings, content::CheckListed(loaded, StoryWalkthrough(), {}));
  // Sam's bedroom names itself in its own texts, which come with it.
  std::erase(findings, "rm_mayusapartment3: grm_mayusapartment3_samsbedroom3: no text pop_samsbedroom3");
  EXPECT_THAT(findings, testing::IsEmpty());
}

// Jacob's house with its ring lock, and the kitchen with its sandwich counter and the recipe's close-up: each
// one's rows against its own scene, texts and sounds; their steps are listed, and the stretch plays in order
// once the screws from the reception are at hand.
TEST_F(ContentCheck, FindsNothingAmissInTheKitchen) {
  const std::vector<PlaceContent> loaded =
      LoadEach({LevelInv::kName, "rm_jacobshouse3", "ho_unusuallock3", "rm_kitchen3", "mg_makesandwich3"});
  Findings findings;
  for (const PlaceContent& place : loaded) Append(findings, place.findings);
  Append(findings, content::CheckListed(loaded, StoryWalkthrough(), {}));
  Names stretch = StoryWalkthrough();
  stretch.erase(stretch.begin(), std::ranges::find(stretch, "opn_jacobshouse3"));
  std::erase(stretch, "use_screws");  // The screws come from the reception.
  Append(findings, content::CheckPlayOrder(stretch, content::PlayFactsOf(loaded)));
  EXPECT_THAT(findings, testing::IsEmpty());
}

// Sam's bedroom and the office reception, in the same way.
// The chapter plays in order from its first street to Sam's going home.
TEST_F(ContentCheck, FindsNothingAmissInSamsBedroomAndTheReception) {
  const std::vector<PlaceContent> loaded =
      LoadEach({LevelInv::kName, "rm_outsideentrance3", "rm_mayusapartment3", "ho_indarkness3",
                "rm_samsbedroom3", "rm_reception3", "mg_parrot3", "ho_startfax3"});
  Findings findings;
  for (const PlaceContent& place : loaded) Append(findings, place.findings);
  Append(findings, content::CheckListed(loaded, StoryWalkthrough(), {}));
  Names stretch = StoryWalkthrough();
  stretch.erase(stretch.begin(), std::ranges::find(stretch, "opn_outsideentrance3"));
  stretch.erase(std::ranges::find(stretch, "opn_jacobshouse3"), stretch.end());
  // The snow spray and the fountain pen come from the second chapter.
  std::erase(stretch, "use_fakesnow");
  std::erase(stretch, "use_fountainpen");
  Append(findings, content::CheckPlayOrder(stretch, content::PlayFactsOf(loaded)));
  EXPECT_THAT(findings, testing::IsEmpty());
}

// The bonus chapter's places: each one's rows against its own scene, texts and sounds; every registered step
// is listed, and the chapter plays in order to its end.
TEST_F(ContentCheck, FindsNothingAmissInTheBonusChapter) {
  Names places = BonusPlaceNames();
  places.insert(places.begin(), LevelExtInv::kName);
  const std::vector<PlaceContent> loaded = LoadEach(places, "levelext");
  const Names walkthrough = BonusWalkthrough();
  EXPECT_THAT(Check(loaded, walkthrough, walkthrough), testing::IsEmpty());
}

// In the bonus chapter a step's end says something of its own only where its frame has it speak (a
// conversation, a close-up's first opening and the few clicks that say so): a text for any other step would
// never be read. And each use that ends with a remark has one, so that a success replaces the refusal said
// before it.
TEST_F(ContentCheck, GivesTheBonusChaptersStepsTheRemarksTheirEndsShow) {
  Names places = BonusPlaceNames();
  places.insert(places.begin(), LevelExtInv::kName);
  std::set<std::string> spoken;
  for (const PlaceContent& place : LoadEach(places, "levelext")) {
    for (const DeclaredRow& row : place.rows) {
      if (!row.after_remark.empty()) spoken.insert(row.after_remark);
    }
  }
  Names unread;
  Names unsaid;
  for (const std::string& step : BonusWalkthrough()) {
    const std::string remark = steps::AfterRemarkOf(step);
    const bool has_text = engine().strings.Has(remark);
    if (has_text && !spoken.contains(remark)) unread.push_back(remark);
    if (!has_text && spoken.contains(remark) && step.starts_with("use_")) unsaid.push_back(remark);
  }
  EXPECT_THAT(unread, testing::IsEmpty());
  EXPECT_THAT(unsaid, testing::IsEmpty());
  EXPECT_TRUE(spoken.contains("bbt_after_dlg_caveext_griselloext2"));
  EXPECT_TRUE(spoken.contains("bbt_after_clk_brokenhookextopn"));
}

TEST(PlayOrder, WantsEachGiverBeforeEveryUseAndAnOpenerBeforeEachStep) {
  const content::PlayFacts facts = {
      {"get_valve1", {.gives = {"inv_valve"}}},
      {"get_valve2", {.gives = {"inv_valve"}}},
      {"use_valve", {.uses = {"inv_valve"}}},
      // Either of two rows opens the lever, and the ornament only once the valve is in and the lever pulled.
      {"clk_lever", {.opened_by = {{Names{"use_valve"}, Names{"get_valve2"}}}}},
      {"get_ornament", {.opened_by = {{Names{"use_valve", "clk_lever"}}}}},
      {"use_rope", {.uses = {"inv_rope"}}},
  };
  const struct {
    Names walkthrough;
    Findings expected;
  } cases[] = {
      {{"get_valve1", "get_valve2", "use_valve", "clk_lever"}, {}},
      {{"get_valve1", "use_valve", "get_valve2"},
       {"walkthrough: use_valve: comes before get_valve2, which gives inv_valve"}},
      {{"get_valve2", "clk_lever", "get_valve1", "use_valve"}, {}},
      {{"clk_lever", "get_valve1", "get_valve2", "use_valve"},
       {"walkthrough: clk_lever: comes before get_valve2, which opens it"}},
      {{"get_valve1", "get_valve2", "use_valve", "get_ornament", "clk_lever"},
       {"walkthrough: get_ornament: comes before clk_lever, which opens it"}},
      {{"use_rope"}, {"walkthrough: use_rope: no step gives inv_rope"}},
  };
  for (const auto& [walkthrough, expected] : cases) {
    EXPECT_EQ(content::CheckPlayOrder(walkthrough, facts), expected) << testing::PrintToString(walkthrough);
  }
}

// A study with one slip of each kind; its scene is tests/fixtures/content.
class TypoRoom : public Location {
 public:
  static constexpr char kName[] = "rm_typos";
  using Location::Location;

  void Init() override {
    using namespace steps;
    const Section desk = Room();
    desk.Take({.item = "lamp"});
    desk.Take({.item = "key"});
    desk.Take({.item = "pebble"});
    desk.Take({.item = "ring"});
    desk.Take({.item = "pen", .pick_zone = "gfx_typos_pne"});
    desk.Use({.item = "key", .enables = {"spr_typos_cupp"}});
    desk.Use({.item = "pebble"});
    desk.Click({.name = "bell", .then = {Run("clk_bel")}});
    desk.Click({.name = "door",
                .clip = {"anm_typos_dor", "open", ""},
                .end = {When({"get_kye"}, {Hide("spr_typos_key")})},
                .enables = {"gfx_typos_clk_lid_zone"}});
    desk.Click({.name = "lid", .clip = {"anm_typos_door", "opne", ""}});
    desk.Click({.name = "box", .show = {Play("spr_typos_box", "open")}});
    // The key lies in view from the start: the drawer that shows it again later is no opener of its take.
    desk.Click({.name = "drawer", .clip = {"anm_typos_door", "open"}, .enables = {"spr_typos_key"}});
    desk.Talk({.id = "owl1", .count = 3});
  }
};

// The clock's win swings the study's door open and shows the key: pictures of its owner room, one of them
// misspelt and the door without the clip that is named.
void NameTheStudysPictures(const Context& level, ScriptedPlace& clock) {
  steps::DeclareRow({level, clock, "win_typosclock"}, "win_typosclock",
                    InPlace(TypoRoom::kName, {{Ref::kObject, "spr_typos_key"},
                                              {Ref::kObject, "spr_typos_kye"},
                                              {Ref::kAnimation, "anm_typos_door", "open"},
                                              {Ref::kAnimation, "anm_typos_door", "swing"}}));
}

TEST_F(ContentCheck, ReportsEachSlipWithItsPlaceAndRow) {
  registry.Add<TypoRoom>(PlaceModulePath("level", TypoRoom::kName));
  for (const std::string name : {"ho_typoscrate", "mg_typosclock"}) {
    const auto make = [name](const Context& context) {
      if (!context.scene[name].Exists()) context.scene.Create(name);
      ScriptedPlace::Script init;
      if (name.starts_with("mg_"))
        init = [context](ScriptedPlace& clock) { NameTheStudysPictures(context, clock); };
      auto place = std::make_unique<ScriptedPlace>(context, init);
      place->AddAction("TaskComplete", [] {});
      return place;
    };
    registry.Add(PlaceModulePath("level", name), {name, make});
  }
  const std::vector<PlaceContent> loaded = LoadEach({TypoRoom::kName, "ho_typoscrate", "mg_typosclock"});
  const Names walkthrough = {"opn_typos", "get_key",    "use_key",        "get_lmap",       "get_lamp",
                             "get_pen",   "use_pebble", "get_pebble",     "clk_bell",       "clk_lid",
                             "clk_door",  "clk_drawer", "dlg_typos_owl1", "opn_typoscrate", "get_ring"};

  EXPECT_THAT(Check(loaded, walkthrough, walkthrough),
              UnorderedElementsAreArray({
                  "rm_typos: get_lamp: no object spr_typos_lamp",
                  "rm_typos: get_pen: no object gfx_typos_pne",
                  "rm_typos: use_key: no object spr_typos_cupp",
                  "rm_typos: use_pebble: no object gfx_typos_pebble_zone",
                  "rm_typos: need_pebble: no text bbt_need_pebble",
                  "rm_typos: clk_bell: no object gfx_typos_clk_bell_zone",
                  "rm_typos: clk_bell: no action clk_bel",
                  "rm_typos: clk_door: no object anm_typos_dor",
                  "rm_typos: clk_door: no step get_kye",
                  "rm_typos: clk_lid: anm_typos_door has no clip opne",
                  "rm_typos: clk_box: spr_typos_box is not an animation or a video",
                  "rm_typos: clk_box: not in the walkthrough",
                  "rm_typos: clk_drawer: no sound aud_clk_drawer_typos",
                  "rm_typos: dlg_typos_owl1: no text str_typos_owl1_2",
                  "rm_typos: rm_typos: no sound aud_typos_env",
                  "rm_typos: obj_typos_sign: no text pop_typos_sing",
                  "rm_typos: obj_typos_bell: no action clk_bel",
                  "rm_typos: spr_typos_zz_shelf_pen: drawn at 260,530, beside its gate gzz_typos_shelf",
                  "rm_typos: spr_typos_zz_shelf_pebble: drawn at 230,540, beside its gate gzz_typos_shelf",
                  "rm_typos: get_ring: spr_typos_ring is not taken at its middle",
                  "rm_typos: get_ring: spr_typos_ring is taken over less than most of its box",
                  "ho_typoscrate: spr_typoscrate_bell: no text tsk_typoscrate_bell",
                  "mg_typosclock: mg_typosclock: no text ifo_typosclock_long",
                  "mg_typosclock: win_typosclock: no object spr_typos_kye in rm_typos",
                  "mg_typosclock: win_typosclock: anm_typos_door in rm_typos has no clip swing",
                  "walkthrough: get_lmap: no place registers it",
                  "walkthrough: use_pebble: comes before get_pebble, which gives inv_pebble",
                  "walkthrough: clk_lid: comes before clk_door, which opens it",
              }));
}

}  // namespace
}  // namespace sb
