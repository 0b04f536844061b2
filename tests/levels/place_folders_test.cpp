#include <gmock/gmock.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "game/core/module_registry.h"
#include "game/core/names.h"
#include "game/interface/map/map_locations.h"
#include "levels/level/places.h"
#include "levels/level/walkthrough.h"
#include "levels/levelext/places.h"
#include "levels/levelext/walkthrough.h"

namespace sb {
namespace {

namespace fs = std::filesystem;

// A chapter level whose places each have a folder: "levels/<level>/<place>".
struct Chapter {
  std::string level;
  void (*register_places)(ModuleRegistry&);
  std::vector<std::string> (*walkthrough)();
};

void PrintTo(const Chapter& chapter, std::ostream* out) { *out << chapter.level; }

// The project's levels folder, above the build folder that the tests run in.
fs::path LevelsFolder() {
  for (fs::path folder = fs::current_path(); !folder.empty(); folder = folder.parent_path()) {
    if (fs::exists(folder / "levels" / "levels.h")) return folder / "levels";
    if (folder == folder.parent_path()) break;
  }
  return {};
}

fs::path ChapterFolder(const std::string& level) {
  const fs::path levels = LevelsFolder();
  return !levels.empty() && fs::exists(levels / level / "places.cpp") ? levels / level : fs::path{};
}

std::string Read(const fs::path& path) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// Exits that the story's lists give, though chapter 1 draws no gate for them.
const std::set<std::string> kUndrawnExits = {"grm_entrypoint_townsquare2", "grm_toystoreyard1_entrypointalt"};

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

bool IsPlaceFolder(const std::string& name) {
  return std::regex_match(name, std::regex("(rm|ho|mg)_[a-z0-9]+"));
}

// What a place's folder may hold besides its code, by the kind of place. `<word>` is its name without
// the kind.
bool IsConventionalFile(const std::string& kind, const std::string& word, const std::string& file) {
  if (file == word + ".strings" || file.starts_with("zz_")) return true;
  if (kind == "rm") return file == "room.svg" || file == "talks.svg" || file.starts_with("vid_");
  return file == word + ".svg";
}

// The places of one chapter, registered without a game, beside their folders.
class PlaceFoldersTest : public testing::TestWithParam<Chapter> {
 protected:
  void SetUp() override {
    folder_ = ChapterFolder(GetParam().level);
    ASSERT_FALSE(folder_.empty());
    GetParam().register_places(registry_);
  }

  // Every scene of the place, one text.
  std::string Scenes(const std::string& place) const {
    std::string all;
    for (const auto& file : fs::directory_iterator(folder_ / place)) {
      if (file.path().extension() == ".svg") all += Read(file.path());
    }
    return all;
  }

  fs::path folder_;
  ModuleRegistry registry_;
};

TEST_P(PlaceFoldersTest, EachFolderIsARegisteredPlaceWhoseFilesFollowTheNaming) {
  int places = 0;
  for (const auto& entry : fs::directory_iterator(folder_)) {
    const std::string place = entry.path().filename().string();
    if (!entry.is_directory() || !IsPlaceFolder(place)) continue;
    SCOPED_TRACE(place);
    ++places;
    const std::string kind = NamePart(place, 1);
    const std::string word = GetObjectName(place);
    const ModuleRegistry::Entry* module = registry_.Find(PlaceModulePath(GetParam().level, place));
    ASSERT_NE(module, nullptr) << "a line in places.cpp";
    EXPECT_EQ(module->name, place) << "its kName";
    const auto stated = std::ranges::find(registry_.Facts(), place, &NamedPlaceFacts::place);
    ASSERT_NE(stated, registry_.Facts().end()) << "its kFacts";
    EXPECT_FALSE(stated->facts.exits.empty()) << "its exits";
    EXPECT_TRUE(kind != "rm" || stated->facts.map.page > 0) << "its map entry";

    const std::string module_path = "data-module=\"" + PlaceModulePath(GetParam().level, place) + "\"";
    bool has_texts = false;
    bool has_scene = false;
    for (const auto& file : fs::directory_iterator(entry.path())) {
      const std::string name = file.path().filename().string();
      const std::string extension = file.path().extension().string();
      if (extension == ".cpp" || extension == ".h") continue;
      EXPECT_TRUE(IsConventionalFile(kind, word, name)) << name;
      has_texts |= name == word + ".strings";
      has_scene |= name == (kind == "rm" ? "room.svg" : word + ".svg");
      if (extension != ".svg") continue;
      const std::string scene = Read(file.path());
      EXPECT_TRUE(Has(scene, module_path)) << name;
      const std::string stem = file.path().stem().string();
      if (kind != "rm") continue;
      const std::string named =
          stem.starts_with("vid_") ? "id=\"vid_" + word + "_" + stem : "id=\"" + stem + "\"";
      EXPECT_TRUE(name == "room.svg" || name == "talks.svg" || Has(scene, named)) << name;
    }
    EXPECT_TRUE(has_texts) << word << ".strings";
    EXPECT_TRUE(has_scene);
  }
  EXPECT_GT(places, 0);
}

// A misspelt fact would leave the map, a light, a collectible, a video or a remark quietly without its place.
TEST_P(PlaceFoldersTest, EachStatedFactNamesWhatThePlaceHas) {
  std::set<std::string> map_keys;
  for (const MapRoom& room : MakeMapRooms(registry_.Facts())) map_keys.insert(room.key);
  std::set<int> pieces;
  std::set<int> miniatures;
  for (const auto& [place, facts] : registry_.Facts()) {
    SCOPED_TRACE(place);
    ASSERT_TRUE(fs::is_directory(folder_ / place));
    const std::string scenes = Scenes(place);
    if (!facts.map.back.empty()) {
      EXPECT_TRUE(map_keys.contains(facts.map.back)) << facts.map.back;
    }
    for (const PlaceFacts::ExitLight& exit : facts.exits) {
      const std::string gate = "grm_" + GetObjectName(place) + "_" + exit.destination;
      EXPECT_TRUE(kUndrawnExits.contains(gate) || Has(scenes, "id=\"" + gate + "\"")) << gate;
    }
    if (const PlaceFacts::Collectibles& hidden = facts.collectibles; hidden.piece != 0) {
      EXPECT_TRUE(pieces.insert(hidden.piece).second) << "piece " << hidden.piece;
      EXPECT_TRUE(fs::exists(folder_ / place / (hidden.piece_zone + ".svg"))) << hidden.piece_zone;
    }
    if (const int miniature = facts.collectibles.miniature; miniature != 0) {
      EXPECT_TRUE(miniatures.insert(miniature).second) << "miniature " << miniature;
    }
    for (const PlaceFacts::ResizedVideo& video : facts.videos) {
      EXPECT_TRUE(Has(scenes, "id=\"" + video.video + "\"")) << video.video;
    }
    if (const std::string& asked = facts.opening_remark_asks_for; !asked.empty()) {
      const std::string word = GetObjectName(place);
      EXPECT_TRUE(Has(Read(folder_ / place / (word + ".strings")), "bbt_opn_" + word + " =")) << "its remark";
      const std::vector<std::string> steps = GetParam().walkthrough();
      const auto opening = std::ranges::find(steps, "opn_" + word);
      EXPECT_TRUE(std::find(opening, steps.end(), asked) != steps.end()) << asked << " after the opening";
    }
  }
}

// A place whose class would take a name that the game gives to something else.
const std::set<std::string> kOwnClassNames = {"rm_collectibles"};  // `Collectibles` is the tracker

// "rm_snowplowmg2" -> "snowplowmg": without the kind and, in the story, without the chapter's number.
std::string PlaceWord(const std::string& level, const std::string& place) {
  std::string word = place.substr(place.find('_') + 1);
  if (level == "level") {
    while (!word.empty() && std::isdigit(static_cast<unsigned char>(word.back()))) word.pop_back();
  }
  return word;
}

// "snowplow_mg" -> "SnowplowMg"
std::string ClassOfFile(const std::string& stem) {
  std::string name;
  bool capital = true;
  for (const char letter : stem) {
    if (letter == '_') {
      capital = true;
      continue;
    }
    name += capital ? static_cast<char>(std::toupper(static_cast<unsigned char>(letter))) : letter;
    capital = false;
  }
  return name;
}

// Every test file below `tests/` by its name, and every test suite that one of them declares.
struct TestNames {
  std::set<std::string> files;
  std::set<std::string> suites;
};

TestNames ReadTestNames(const fs::path& tests) {
  TestNames names;
  const std::regex suite(R"(\bTEST(?:_F|_P)?\(\s*(\w+)\s*,)");
  for (const auto& file : fs::recursive_directory_iterator(tests)) {
    if (file.path().extension() != ".cpp") continue;
    names.files.insert(file.path().filename().string());
    const std::string text = Read(file.path());
    for (std::sregex_iterator found(text.begin(), text.end(), suite), end; found != end; ++found) {
      names.suites.insert((*found)[1].str());
    }
  }
  return names;
}

// A place's folder names its main files, its class and its tests, in every level, so that one finds the
// others: its play tests are `<word>_test.cpp`, and `ctest -R <Class>` runs a suite of them.
TEST(PlaceNamesTest, EachPlaceWithCodeHasItsFolderWordsFilesAndClass) {
  const fs::path levels = LevelsFolder();
  ASSERT_FALSE(levels.empty());
  const TestNames tests = ReadTestNames(levels.parent_path() / "tests");
  ASSERT_FALSE(tests.suites.empty());
  int places = 0;
  for (const auto& level : fs::directory_iterator(levels)) {
    if (!level.is_directory()) continue;
    for (const auto& entry : fs::directory_iterator(level.path())) {
      const std::string place = entry.path().filename().string();
      if (!entry.is_directory() || !IsPlaceFolder(place) || kOwnClassNames.contains(place)) continue;
      std::vector<std::string> stems;
      for (const auto& file : fs::directory_iterator(entry.path())) {
        if (file.path().extension() == ".h") stems.push_back(file.path().stem().string());
      }
      if (stems.empty()) continue;  // a room drawn only, played by its level's code
      SCOPED_TRACE(level.path().filename().string() + "/" + place);
      ++places;
      const std::string word = PlaceWord(level.path().filename().string(), place);
      const auto main = std::ranges::find_if(stems, [&](std::string stem) {
        std::erase(stem, '_');
        return stem == word;
      });
      if (main == stems.end()) {
        ADD_FAILURE() << "no header named " << word << " with its words apart";
        continue;
      }
      const std::string name = ClassOfFile(*main);
      EXPECT_TRUE(fs::exists(entry.path() / (*main + ".cpp"))) << *main << ".cpp";
      EXPECT_TRUE(Has(Read(entry.path() / (*main + ".h")), "class " + name + " ")) << *main << ".h";
      EXPECT_TRUE(tests.files.contains(*main + "_test.cpp")) << "no " << *main << "_test.cpp";
      EXPECT_TRUE(
          std::ranges::any_of(tests.suites, [&](const std::string& suite) { return Has(suite, name); }))
          << "no test suite named after " << name;
    }
  }
  EXPECT_GT(places, 0);
}

// The bar names each item as a title, as the main story's do: "Bronze Sun Disc: 1 of 3 pieces", "Bag of
// Corn". The words that join a name stay small; what follows a colon counts the pieces.
TEST_P(PlaceFoldersTest, EachItemGoesByANameInTitleCase) {
  const std::set<std::string> joining = {"a",  "an", "and", "at", "by",  "for", "from",
                                         "in", "of", "on",  "or", "the", "to",  "with"};
  std::istringstream lines(Read(folder_ / "inventory" / "items.strings"));
  int names = 0;
  for (std::string line; std::getline(lines, line);) {
    if (!line.starts_with("pop_inv_")) continue;
    const std::string label = line.substr(line.find(" = ") + 3);
    std::istringstream words(label.substr(0, label.find(':')));
    ++names;
    bool first = true;
    for (std::string word; words >> word; first = false) {
      const bool small = std::islower(static_cast<unsigned char>(word.front()));
      EXPECT_TRUE(!small || (!first && joining.contains(word))) << "\"" << word << "\" in " << line;
    }
  }
  EXPECT_GT(names, 0);
}

INSTANTIATE_TEST_SUITE_P(Chapters, PlaceFoldersTest,
                         testing::Values(Chapter{"level", RegisterStoryPlaces, StoryWalkthrough},
                                         Chapter{"levelext", RegisterBonusPlaces, BonusWalkthrough}),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace sb
