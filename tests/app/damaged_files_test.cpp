#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "app/command_line.h"
#include "engine/assets/codec.h"
#include "engine/assets/scene_data.h"
#include "game/core/module_registry.h"
#include "game/core/story_shortcuts.h"
#include "game/game_modules.h"
#include "game/hubs.h"
#include "levels/levelexp/expedition_places.h"
#include "levels/make_game.h"
#include "platform/files/asset_folder.h"
#include "platform/files/folders.h"
#include "tests/levels/menu/menu_fixture.h"
#include "tests/support/scene_game.h"
#include "tools/playtest/begin_chapter.h"
#include "tools/playtest/play_to.h"

namespace sb {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr char kGarbage[] = "not a baked file";
constexpr char kCrowd[] = "assets/fixtures/crowd";
constexpr char kNoPicture[] = "assets/strings.table";  // A file that is there, but no picture.

// The baked files of the build, but for some that are damaged or taken away.
class DamagedAssets : public AssetSource {
 public:
  using Files = std::map<std::string, std::optional<std::string>>;
  explicit DamagedAssets(Files replaced) : replaced_(std::move(replaced)) {}

  bool Exists(const std::string& path) const override { return Read(path).has_value(); }
  std::optional<std::string> Read(const std::string& path) const override {
    const auto found = replaced_.find(path);
    return found == replaced_.end() ? baked_.Read(path) : found->second;
  }

 private:
  AssetFolder baked_{FindAssetRoot()};
  Files replaced_;
};

std::string Contents(const Path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream contents;
  contents << in.rdbuf();
  return contents.str();
}

// The first half of a baked file, as a copy cut short leaves it.
std::string Truncated(const std::string& file) {
  const std::string whole = AssetFolder(FindAssetRoot()).Read(file).value();
  return whole.substr(0, whole.size() / 2);
}

// The baked files of the build, noting the scenes that are read.
class NotedScenes : public AssetSource {
 public:
  bool Exists(const std::string& path) const override { return baked_.Exists(path); }
  std::optional<std::string> Read(const std::string& path) const override {
    std::optional<std::string> bytes = baked_.Read(path);
    if (bytes && path.ends_with(kSceneExtension)) scenes_.insert(path);
    return bytes;
  }
  const std::set<std::string>& Scenes() const { return scenes_; }

 private:
  AssetFolder baked_{FindAssetRoot()};
  mutable std::set<std::string> scenes_;
};

// The first minutes of a player: the menu, then the story's first level.
void PlayIntoTheStory(AssetSource& assets) {
  Driver copy(MakeGame, {.assets = &assets});
  for (int frame = 0; frame < 60; ++frame) copy.Step();
  BeginStory(LevelOf(copy), "Player");
  for (int frame = 0; frame < 60; ++frame) copy.Step();
}

// Plays them as the program runs the game, which stops with one line, `said`, on standard error and in a box,
// and a failing exit.
void ExpectTheGameToStop(AssetSource& assets, const std::string& said) {
  CommandLine flags("snowbound", "");
  std::array<const char*, 1> argv{"snowbound"};
  std::ostringstream errors;
  std::string box;
  std::streambuf* const standard_error = std::cerr.rdbuf(errors.rdbuf());
  const int code = flags.Run(
      1, const_cast<char**>(argv.data()),
      [&] {
        PlayIntoTheStory(assets);
        return 0;
      },
      [&box](const std::string& text) { box += text; });
  std::cerr.rdbuf(standard_error);
  EXPECT_NE(code, 0) << said;
  EXPECT_EQ(errors.str(), "snowbound: " + said + "\n");
  EXPECT_EQ(box, CommandLine::AsSentence(said));
}

// A file that every level needs stops the game at once with one line that names it, and a failing exit, as a
// missing font does, instead of leaving a black window running: the core's and the widgets' scenes, which the
// story's first level shows, and the menu's screens, to which a damaged place leads.
TEST(DamagedFiles, ASharedFileThatIsMissingOrDamagedStopsTheGameNamingIt) {
  const struct {
    std::string file;
    std::optional<std::string> contents;
    std::string said;
  } cases[] = {
      {"assets/resources.scene", kGarbage, "assets/resources.scene is damaged"},
      {"assets/resources.scene", std::nullopt, "assets/resources.scene is missing"},
      {"assets/strings.table", std::nullopt, "assets/strings.table is missing"},
      {"assets/strings_ce.table", kGarbage, "assets/strings_ce.table is damaged"},
      {"assets/levels/common/mod_common_impl.scene", kGarbage,
       "assets/levels/common/mod_common_impl.scene is damaged"},
      {"assets/interface/int_inventory_impl.scene", Truncated("assets/interface/int_inventory_impl.scene"),
       "assets/interface/int_inventory_impl.scene is damaged"},
      {"assets/shared/interface/int_window.scene", Truncated("assets/shared/interface/int_window.scene"),
       "assets/shared/interface/int_window.scene is damaged"},
      {"assets/levels/menu/rm_menu/mod_menu.scene", Truncated("assets/levels/menu/rm_menu/mod_menu.scene"),
       "assets/levels/menu/rm_menu/mod_menu.scene is damaged"},
      {"assets/levels/menu/rm_extra/mod_extra.scene", std::nullopt,
       "assets/levels/menu/rm_extra/mod_extra.scene is missing"},
      // A widget's scene taken away: the widget cannot draw without it, as a damaged one cannot.
      {"assets/interface/int_inventory_impl.scene", std::nullopt,
       "assets/interface/int_inventory_impl.scene is missing"},
      {"assets/interface/int_pause_impl.scene", std::nullopt,
       "assets/interface/int_pause_impl.scene is missing"},
      {"assets/interface/int_popup_impl.scene", std::nullopt,
       "assets/interface/int_popup_impl.scene is missing"},
      {"assets/shared/interface/int_window.scene", std::nullopt,
       "assets/shared/interface/int_window.scene is missing"},
      {"assets/shared/interface/int_inventory.scene", std::nullopt,
       "assets/shared/interface/int_inventory.scene is missing"},
      {"assets/levels/common/mod_common_impl.scene", std::nullopt,
       "assets/levels/common/mod_common_impl.scene is missing"},
      {"assets/levels/common/mod_ld_impl.scene", std::nullopt,
       "assets/levels/common/mod_ld_impl.scene is missing"},
      {"assets/levels/common/mod_room_impl.scene", std::nullopt,
       "assets/levels/common/mod_room_impl.scene is missing"},
      {"assets/levels/common/mod_subroom_impl.scene", std::nullopt,
       "assets/levels/common/mod_subroom_impl.scene is missing"},
  };
  for (const auto& damage : cases) {
    DamagedAssets assets(DamagedAssets::Files{{damage.file, damage.contents}});
    ExpectTheGameToStop(assets, "the game's file " + damage.said +
                                    (damage.contents ? " or belongs to another version of the game" : ""));
  }
}

// Every scene besides the chapters' places that the menu and the story's first level read is one that every
// level needs: taken away, any of them stops the game, a scene added later too.
TEST(DamagedFiles, EverySharedSceneTheGameReadsStopsItWhenMissing) {
  NotedScenes noted;
  PlayIntoTheStory(noted);
  const auto is_place = [](const std::string& file) {
    return file.starts_with("assets/levels/") && !file.starts_with("assets/levels/common/") &&
           !file.starts_with("assets/levels/menu/");
  };
  int shared = 0;
  for (const std::string& file : noted.Scenes()) {
    if (is_place(file)) continue;
    ++shared;
    DamagedAssets assets(DamagedAssets::Files{{file, std::nullopt}});
    ExpectTheGameToStop(assets, "the game's file " + file + " is missing");
  }
  EXPECT_GT(shared, 30);
}

// The widgets and the phone's screens that are drawn from a scene say so, as the game must know to stop when
// one is missing: a scene baked for any of them, a new one too, is one that the module expects.
TEST(DamagedFiles, EveryWidgetOrPhoneScreenWithABakedSceneExpectsIt) {
  ModuleRegistry registry;
  RegisterGameModules(registry);
  const Path root = FindAssetRoot();
  int modules = 0;
  for (const char* folder : {"assets/interface", "assets/shared/interface", "assets/levels/common/port"}) {
    for (const auto& file : std::filesystem::recursive_directory_iterator(root / folder)) {
      if (file.path().extension() != kSceneExtension) continue;
      const std::string path = file.path().lexically_relative(root).replace_extension().string();
      const ModuleRegistry::Entry* entry = registry.Find(path);
      if (!entry) continue;
      ++modules;
      EXPECT_TRUE(entry->has_scene) << path << " is drawn from its scene, but does not state kHasScene";
    }
  }
  EXPECT_GT(modules, 40);
}

// A room that cannot be read says so and leads back to the menu, where the game can be played on, and the
// saved game stays as it was.
TEST(DamagedFiles, APlaceThatCannotBeReadSaysSoAndReturnsToTheMenuWithTheRecordUntouched) {
  const TemporaryFolder folder;
  {
    Driver first(MakeGame, {.data_dir = folder.path()});
    PassLevelSwitch(first);
    BeginStory(LevelOf(first), "Player");
    first.Settle();
  }
  const Path record = folder.path() / "player-1.json";
  const std::string saved = Contents(record);
  ASSERT_THAT(saved, HasSubstr("rm_entrypoint"));

  DamagedAssets assets(
      DamagedAssets::Files{{"assets/levels/level/rm_entrypoint/mod_entrypoint.scene", kGarbage}});
  {
    Driver play(MakeGame, {.data_dir = folder.path(), .assets = &assets});
    PassLevelSwitch(play);
    ASSERT_TRUE(ResumeStory(LevelOf(play)));
    SettleAfterSwitch(play);
    EXPECT_TRUE(play["wnd_dialog_common"].IsShown());
    EXPECT_EQ(play["txt_dialog_common"].Text(), "str_dialog_common_damagedplace");
    EXPECT_THAT(play.Problems(), Contains(HasSubstr("mod_entrypoint.scene is damaged")));
    play.Click("dialog_common_button_center");
    SettleAfterSwitch(play);
    EXPECT_EQ(play.Room(), "rm_menu");
    // A menu that works: its screens are files that stop the game when damaged.
    play.Click("menu_but_play");
    play.Settle();
    EXPECT_NO_THROW(play.PointOf("dialog_playchoice_std_button_play"));
  }
  EXPECT_EQ(Contents(record), saved);
}

// A replayed game or a place of the expedition, entered from the extras hub, that cannot be read.
struct DamagedExtrasPlace {
  std::string place;
  std::string folder;
  std::vector<std::string> presses;  // From the hub, up to the one that would lead in.
  std::string back_in;               // Where the notice's button leads.
};

void PrintTo(const DamagedExtrasPlace& damaged, std::ostream* out) { *out << damaged.place; }

class DamagedExtrasPlaceTest : public MenuFixture, public testing::WithParamInterface<DamagedExtrasPlace> {
 protected:
  DamagedExtrasPlaceTest() { options.assets = &assets_; }

  std::string File() const { return PlaceModulePath(GetParam().folder, GetParam().place) + ".scene"; }

 private:
  DamagedAssets assets_{DamagedAssets::Files{{File(), kGarbage}}};
};

// It says so where the player pressed, is never entered, and the notice leads away from it: a replay back
// to the hub, as its end does, the expedition to the main menu.
TEST_P(DamagedExtrasPlaceTest, SaysSoAndIsNeverEntered) {
  StartInExtras();
  for (const std::string& press : GetParam().presses) {
    play().WaitUntil([&] { return CanClick(press); }, press);
    Click(press);
  }
  play().Settle();
  EXPECT_TRUE(Shows("damagedplace"));
  EXPECT_NE(play().Room(), GetParam().place);
  // Nothing went on to look for the place that is not there.
  EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr(File() + " is damaged")));
  Click("dialog_common_button_center");
  WaitForRoom(GetParam().back_in);
  EXPECT_FALSE(Shows("damagedplace"));
}

INSTANTIATE_TEST_SUITE_P(
    DamagedFiles, DamagedExtrasPlaceTest,
    testing::Values(DamagedExtrasPlace{.place = "mg_hotwater1",
                                       .folder = "level",
                                       .presses = {"spr_extra_button_mg", "spr_extra_button_playmg"},
                                       .back_in = "rm_extra"},
                    DamagedExtrasPlace{.place = ExpeditionPlaces().front().room,
                                       .folder = ExpeditionPlaces().front().Folder(),
                                       .presses = {"spr_extra_button_exp", "spr_expeditionexp_room_back_1"},
                                       .back_in = "rm_menu"}));

// A picture that cannot be decoded is drawn black; the log names it, and so playtest's problems do.
TEST(DamagedFiles, APictureThatCannotBeDecodedIsNamedInTheProblems) {
  const std::string scene_file = std::string(kCrowd) + ".scene";
  SceneData scene = Decode<SceneData>(AssetFolder(FindAssetRoot()).Read(scene_file).value()).value();
  for (ObjectData& object : scene.objects) {
    if (object.picture) object.picture->file = kNoPicture;
  }
  DamagedAssets assets(DamagedAssets::Files{{scene_file, Encode(scene)}});
  Driver play(
      [](Engine& engine) {
        return std::make_unique<SceneGame>([&engine] {
          engine.GetScene().Load(kCrowd);
          engine.GetScene()["obj_crowd"].AttachTo(kLevelRoot);
        });
      },
      {.assets = &assets});
  const TemporaryFolder folder;
  play.Shot((folder.path() / "shot.png").string());
  EXPECT_THAT(play.Problems(), Contains(HasSubstr("cannot decode the picture " + std::string(kNoPicture))));
}

}  // namespace
}  // namespace sb
