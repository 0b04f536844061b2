#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/assets/asset_library.h"
#include "game/script/hidden_object_scene.h"
#include "tools/bake/picture_source.h"
#include "tools/bake/project.h"

namespace sb::bake {
namespace {

using testing::IsEmpty;

const fs::path kSources = SNOWBOUND_SOURCE_DIR;

// A search's small picture, which the menu shows for a game saved in it and the replays list for the search,
// is drawn from the search's own scene. It must give away no find, found or not, and show nothing that lies
// hidden until the player uncovers it.
class SearchMiniatureTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::vector<std::string> errors;
    library_ = new ArtLibrary(LoadLibrary(kSources, errors));
    ASSERT_THAT(errors, IsEmpty());
  }
  static void TearDownTestSuite() { delete library_; }

  static const ArtLibrary* library_;
};

const ArtLibrary* SearchMiniatureTest::library_ = nullptr;

std::optional<Element> FindMiniature(const SvgFile& file) {
  for (const pugi::xpath_node found : file.root().select_nodes("//*[@data-res]")) {
    if (std::string_view(found.node().attribute("data-res").value()).ends_with("/miniback"))
      return Element{&file, found.node()};
  }
  return std::nullopt;
}

TEST_F(SearchMiniatureTest, ShowsNoFindAndNothingThatStartsHidden) {
  // The scene's finds as its code names them: "spr_<word>_<task>" for each task of the list, in the forms
  // that the scene gives a find, and the finds that some scenes have beyond the list.
  struct Search {
    const char* folder;
    const char* word;
    std::vector<std::string> forms;
    std::vector<std::string> more_finds;
  };
  const std::vector<Search> searches = {
      {"level", "nicksstuff1", {"", "_sh"}, {}},
      {"level", "toys1", {""}, {"mmm"}},
      {"level", "route1", {""}, {}},
      {"level", "forgottenstuff2", {"", "_sh"}, {}},
      {"level", "fabrics2", {""}, {}},
      {"level", "secretdoor2", {"_1", "_2"}, {}},
      {"level", "startfax3", {""}, {}},
      {"level", "indarkness3", {""}, {}},
      {"level", "unusuallock3", {"", "2"}, {}},
      {"levelext", "frostext", {"", "_double"}, {}},
      {"levelext", "sophisticatedlockext", {""}, {"eee2", "ggg2", "ggg3", "opn_arrow_key"}},
      {"levelext", "grisellostoryext", {""}, {}},
      {"levelext", "basementext", {""}, {}},
  };
  AssetLibrary assets([](const std::string& path) { return ReadFile(path); });
  for (const Search& search : searches) {
    const std::string word = search.word;
    const std::string place = "ho_" + word;
    SCOPED_TRACE(place);
    const fs::path folder = kSources / "levels" / search.folder / place;
    const auto file = LoadSvg(kSources, folder / (word + ".svg"));
    const std::optional<Element> miniature = FindMiniature(*file);
    ASSERT_TRUE(miniature);

    std::set<std::string> finds;
    for (const char* task : kTaskKeys) {
      for (const std::string& form : search.forms) finds.insert("spr_" + word + "_" + task + form);
    }
    for (const std::string& task : search.more_finds) finds.insert("spr_" + word + "_" + task);
    std::set<std::string> start_hidden;
    const SceneData* scene =
        assets.FindScene("assets/levels/" + std::string(search.folder) + "/" + place + "/mod_" + word);
    ASSERT_TRUE(scene);
    for (const ObjectData& object : scene->objects) {
      if (!object.visible || object.pose.alpha == 0) start_hidden.insert(object.name);
    }

    const std::vector<Element> drawing = miniature->Children();
    const LeftOut left_out(miniature->Get("data-without"));
    const std::vector<std::string> drawn = DrawnObjects(drawing, *library_, left_out);
    EXPECT_GT(drawn.size(), 0U) << "draws the scene";
    for (const std::string& name : drawn) {
      EXPECT_FALSE(finds.contains(name)) << "draws the find " << name;
      EXPECT_FALSE(start_hidden.contains(name)) << "draws " << name << ", which starts hidden";
    }
  }
}

}  // namespace
}  // namespace sb::bake
