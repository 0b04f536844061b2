#include "game/devtools/content/search_lists.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <set>
#include <string>

namespace sb {
namespace {

namespace fs = std::filesystem;
using testing::UnorderedElementsAre;

// The checkout this test was built from, whichever folder it runs in.
fs::path Levels() { return fs::path(SNOWBOUND_SOURCE_DIR) / "levels"; }

// No thing stands in more than two searches of the whole game, by its name or by its drawing, and none lies
// about as a decoy where it is listed. The lists are printed for whoever reads the log.
TEST(SearchLists, ListEachThingInTwoSearchesAtMostAndNeverAsADecoyBeside) {
  const std::vector<content::ListedThing> things =
      content::ReadSearchLists(Levels(), Levels().parent_path() / "art");
  std::cout << content::DescribeSearchLists(things);
  EXPECT_GT(things.size(), 100u);
  EXPECT_THAT(content::CheckSearchLists(things), testing::IsEmpty());
}

void Write(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path) << text;
}

// Five small searches: a thing that four list, once as "Acorns" and once by its silhouette alone; a twin
// of a find, a panel picture and the win picture, which are the find itself; a decoy drawn three times beside
// its find, once in what the win opens; a counter's line, which is no thing; and a present beside a red one,
// a small plum one of the library and a toy one, drawn otherwise, which all read as presents too, where a red
// paint pot does not.
TEST(SearchLists, ReportEachCrowdedThingAndEachDecoyOfAFind) {
  const fs::path root = fs::temp_directory_path() / "search_lists_test";
  fs::remove_all(root);
  Write(root / "ho_a/a.strings", "tsk_a_aaa = Acorn\ntsk_a_bbb = Key\ntsk_a_ccc = Finds left: {0}\n");
  Write(root / "ho_b/b.strings", "tsk_b_aaa = Acorns\ntsk_b_bbb = Bell\n");
  Write(root / "ho_c/c.strings", "# notes\ntsk_c_aaa = acorn\n");
  Write(root / "ho_a/a.svg",
        R"svg(<svg><g id="ho_a"><!-- <use href="#thing-bell"/> -->
             <g id="spr_a_aaa" transform="translate(1 2)"><ellipse rx="3"/><use href="#thing-acorn"/></g>
             <g id="spr_a_aaa_double"><use href="#thing-acorn"/></g>
             <use id="spr_a_bbb" href="#thing-key"/>
             <g><use href="#thing-key"/><use href="#thing-key" x="4"/></g><g id="obj_a_win_a_root"><use href="#thing-key"/></g>
             <use id="spr_a_win" href="#thing-key"/></g></svg>)svg");
  Write(
      root / "ho_b/b.svg",
      R"svg(<svg><g><g id="spr_b_aaa_1"><use href="#thing-oak"/></g><use id="spr_b_bbb" href="#thing-bell"/><use id="spr_b_panel_bbb" href="#thing-bell"/></g></svg>)svg");
  Write(root / "ho_c/c.svg", R"svg(<svg><use id="spr_c_aaa" href="#thing-acorn"/></svg>)svg");
  Write(
      root / "rm_d/zz_d.svg",
      R"svg(<svg><defs><use href="#thing-acorn" data-res="assets/levels/level/rm_d/zz_d/layers/aaa_shadow"/></defs>
             <g id="zz_d"><use id="spr_d_aaa" href="#thing-acorn"/></g></svg>)svg");

  Write(root / "ho_e/e.strings", "tsk_e_aaa = Presents\n");
  Write(root / "ho_e/e.svg",
        R"svg(<svg><g id="ho_e"><g id="spr_e_aaa"><use href="#thing-gift-green"/></g>
             <use href="#thing-gift-red"/><g transform="scale(2)"><use href="#small-gift"/></g>
             <use href="#toy-gift"/><use href="#thing-red"/><use href="#stock-paint-tin-red"/></g></svg>)svg");
  Write(root / "art/gifts.svg",
        R"svg(<svg><defs><g id="small-gift">
             <use href="#thing-gift-plum" transform="scale(.5)"/>
             </g></defs></svg>)svg");

  const std::vector<content::ListedThing> things = content::ReadSearchLists(root, root / "art");
  EXPECT_EQ(things.size(), 7u);
  EXPECT_THAT(content::CheckSearchLists(things),
              UnorderedElementsAre("name: acorn: listed in 4 searches: a b c d",
                                   "picture: thing-acorn: listed in 3 searches: a c d",
                                   "a: bbb: Key also lies about 3 times",
                                   "e: aaa: Presents also lies about 3 times"));
  EXPECT_THAT(content::DescribeSearchLists(things),
              testing::StartsWith("Acorn (thing-acorn thing-oak): 4: a b c d\n"));
  fs::remove_all(root);
}

std::string ReadScene(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The library's drawings that take the colour they are given.
std::set<std::string> ColouredThings() {
  std::set<std::string> coloured;
  for (const fs::directory_entry& entry :
       fs::recursive_directory_iterator(Levels().parent_path() / "art" / "props")) {
    if (entry.path().extension() == ".svg")
      coloured.merge(content::DrawingsTakingAColour(ReadScene(entry.path())));
  }
  return coloured;
}

// In a search of pairs nothing but the pairs comes in twos: no jar or kettle of the dressing is drawn twice.
TEST(SearchLists, ShowNoThingTwiceBesideThePairsOfAPairsSearch) {
  const std::set<std::string> coloured = ColouredThings();
  ASSERT_TRUE(coloured.contains("plaything-ball"));
  ASSERT_FALSE(coloured.contains("plaything-horn"));
  for (const char* scene : {"level/ho_secretdoor2/secretdoor2.svg", "level/rm_mainstreet1/zz_toycar1.svg",
                            "levelext/rm_entrypointext/zz_wallwithwindowext.svg"}) {
    const fs::path path = Levels() / scene;
    ASSERT_TRUE(fs::exists(path)) << path;
    EXPECT_THAT(content::ThingsLyingAboutTwice(ReadScene(path), coloured), testing::IsEmpty()) << scene;
  }
}

// A pair's two halves, the fittings of the place (the holes of its doors) and a drawing that takes two
// colours may come twice; a jar may not, nor a horn that is gold whatever colour it is given.
TEST(SearchLists, ReportEachThingDrawnTwiceOutsideTheFinds) {
  const std::set<std::string> coloured = content::DrawingsTakingAColour(R"svg(<svg><defs>
      <g id="toy-ball"><circle r="9" fill="currentColor"/></g>
      <g id="toy-horn"><path d="M0 0h9" fill="url(#gold)"/></g>
      <g id="toy-bell"><g><path d="M0 0h9" stroke="currentColor"/></g></g></defs></svg>)svg");
  EXPECT_THAT(coloured, UnorderedElementsAre("toy-ball", "toy-bell"));
  const std::string svg = R"svg(<svg><g id="ho_a">
      <use href="#hatch-hole"/><use href="#hatch-hole" x="90"/>
      <g id="spr_a_aaa_1"><use href="#thing-acorn"/></g><g id="spr_a_aaa_2"><use href="#thing-acorn"/></g>
      <g><use href="#stock-sweet-jar"/></g><use href="#stock-sweet-jar" x="60"/><use href="#thing-kettle"/>
      <!-- <use href="#thing-kettle"/> --><use href="#toy-ball" color="#d6403f"/><use href="#toy-ball" color="#3568c4"/>
      <use href="#toy-horn" color="#d6403f"/><use href="#toy-horn" color="#3568c4"/>
      </g></svg>)svg";
  EXPECT_THAT(content::ThingsLyingAboutTwice(svg, coloured),
              testing::ElementsAre("stock-sweet-jar", "toy-horn"));
}
}  // namespace
}  // namespace sb
