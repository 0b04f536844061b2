/*
 * Runs the real game under a test, with levels and places whose scripts the test supplies. The
 * constructor registers the game's modules and then its own "menu" and "level", whose scripts call
 * back into the fixture. `Start` makes the driver; by default the menu leads on to the chapter,
 * and `StartChapter` hands over the steps and places, so a test fills those fields before `Start`.
 * Problems gather in the driver, and each take gives only those that came after the last.
 */
#include "tests/support/game_fixture.h"

#include <gmock/gmock.h>

#include <utility>

#include "game/core/level_module.h"
#include "game/core/story_shortcuts.h"
#include "game/game_modules.h"
#include "levels/levels.h"

namespace sb {
namespace {

using LevelScript = std::function<void(const std::optional<std::string>&)>;

constexpr float kFrameLayer = 8;
constexpr float kPopupLayer = 100;

// A level whose start is the fixture's own script.
class ScriptedLevel : public LevelModule {
 public:
  ScriptedLevel(const Context& context, LevelScript start) : LevelModule(context), start_(std::move(start)) {}
  void Start(const std::optional<std::string>& param) override { start_(param); }

 private:
  LevelScript start_;
};

}  // namespace

GameFixture::GameFixture() {
  RegisterGameModules(registry);
  RegisterLevels(registry);
  set_up_menu = [this] { SkipMenu(); };
  // Looks up `set_up_menu` when the menu starts, so a test can still replace it after the
  // constructor has run.
  AddLevel("menu", [this](const auto&) { set_up_menu(); });
  AddLevel("level", [this](const auto& param) { StartChapter(param); });
}

GameFixture::~GameFixture() = default;

// The game ends here, while the members that its scripts refer to are still alive.
void GameFixture::TearDown() {
  // There is no driver in a test that never called `Start`.
  if (driver_) {
    EXPECT_THAT(TakeProblems(), testing::IsEmpty());
  }
  driver_.reset();
}

void GameFixture::AddLevel(const std::string& name, LevelScript start) {
  const auto make = [start = std::move(start)](const Context& context) {
    // The script is copied, not moved, so the same maker can build the level again.
    return std::make_unique<ScriptedLevel>(context, start);
  };
  registry.Add(LevelModulePath(name), {name, make});
}

void GameFixture::AddPlace(const std::string& name, ScriptedPlace::Script init) {
  const auto make = [name, init = std::move(init)](const Context& context) {
    if (!context.scene[name].Exists()) context.scene.Create(name);
    return std::make_unique<ScriptedPlace>(context, init);
  };
  registry.Add(PlaceModulePath("level", name), {name, make});
  places.push_back(name);
}

void GameFixture::SkipMenu() {
  common().is_inmenunow = true;
  if (common().LoadProfile()) {
    common().LevelSwitch("level");
  } else {
    BeginStory(level(), kPlayer);
  }
}

void GameFixture::StartChapter(const std::optional<std::string>& debug_key) {
  interface().LockAdd();
  interface().WidgetAdd(InterfaceWidget_Window);
  interface().WidgetAdd(InterfaceWidget_FrameSubroom, kFrameLayer);
  interface().WidgetAdd(InterfaceWidget_Popup, kPopupLayer);
  level().game.progress_names = steps;
  // A replay loads its one place by itself.
  if (progress_type != ProgressType::kScr) level().game.room_names = places;
  Invoke(set_up_level);
  common().LevelLoad(places_level, progress_type, places.front(), debug_key);
}

void GameFixture::Start() {
  if (places.empty()) AddPlace("rm_hall");
  const auto make_game = [this](Engine& engine) {
    auto game = std::make_unique<Snowbound>(engine, registry);
    // The driver takes over ownership, so a plain pointer is kept for `level()`; it is set anew
    // whenever this function makes a game.
    game_ = game.get();
    return game;
  };
  driver_ = std::make_unique<Driver>(make_game, options);
  driver_->Settle();
}

void GameFixture::Restart(const Callback& while_closed) {
  driver_->Restart(while_closed);
  driver_->Settle();
}

int GameFixture::TakeWarnings() {
  int warnings = 0;
  for (const std::string& problem : TakeProblems()) {
    if (problem.starts_with("WARNING:")) {
      ++warnings;
    } else {
      // This does not stop the test, so the remaining problems are still reported and the warnings
      // still counted.
      ADD_FAILURE() << problem;
    }
  }
  return warnings;
}

std::vector<std::string> GameFixture::TakeProblems() {
  std::vector<std::string> problems = driver_->Problems();
  problems.erase(problems.begin(), problems.begin() + static_cast<std::ptrdiff_t>(earlier_problems_taken_));
  driver_->GetEngine().log.ClearProblems();
  // Whatever the driver still lists after the clear has been handed out already, so its size is
  // what the next take skips. With 2 left here and 5 listed next time, the last 3 are given.
  earlier_problems_taken_ = driver_->Problems().size();
  return problems;
}

const Context& GameFixture::level() const { return *game_->GetContext(); }

bool GameFixture::CanClick(const std::string& object) const {
  return engine().GetInput().FindHitPoint(object).has_value();
}

void GameFixture::Click(const Target& target) {
  play().Click(target);
  play().Settle();
}

}  // namespace sb
