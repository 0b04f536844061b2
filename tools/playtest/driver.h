#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "engine/engine.h"
#include "engine/game.h"
#include "engine/scene/scene.h"
#include "platform/headless/headless_platform.h"

namespace sb {

// Something that a player could not have done, or that did not happen in time.
struct PlayError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A point of the field, or the name of an object.
using Target = std::variant<Vec2, std::string>;

struct DriverOptions {
  Path data_dir;  // Empty for a temporary folder.
  std::uint64_t seed = 1;
  Vec2 screen_size{kWideFieldWidth, kFieldSize.y};
  Config config;
  PhoneBridge* bridge = nullptr;            // Null for the desktop's.
  SimulatedPhone::Calendar phone_calendar;  // Empty for the system's.
  AssetSource* assets = nullptr;            // Null for the baked files of the build; a test may damage some.
  Log::Sink log_sink;
  // Runs before the first start, to put saves in place or to take the sound device away.
  std::function<void(HeadlessPlatform&)> prepare;
};

// Plays a game with no window, on a stepped clock, as fast as it can. Input goes through the hit test, as a
// player's does, and each piece of it takes one frame. Whatever cannot be done throws `PlayError`.
//
//   Driver play([](Engine& engine) { return std::make_unique<SomeGame>(engine); });
//   play.Click("spr_door");
//   play.Settle();
//   EXPECT_EQ(play.Room(), "rm_hall");
class Driver {
 public:
  using GameFactory = std::function<std::unique_ptr<Game>(Engine&)>;
  static constexpr float kFrameSeconds = 1.f / 60;
  static constexpr float kPatienceSeconds = 60;

  explicit Driver(GameFactory make_game, DriverOptions options = {});
  ~Driver();

  void Move(const Target& target);
  void Press(const Target& target);
  void Release(const Target& target);
  void Click(const Target& target);
  // An object as the second target stands for its position, whatever lies over it.
  void Drag(const Target& from, const Target& to);
  void Key(int key);
  // Alt+F1, which the window sends as a message of its own in debug builds.
  void AltF1();
  void Type(const std::string& text);
  // A point where the hit test gives the object or one of its children.
  Vec2 PointOf(const Target& target) const;

  void Step();
  void Wait(float seconds);
  // `what` completes the error "still waiting for ...".
  void WaitUntil(const std::function<bool()>& is_done, const std::string& what,
                 float seconds = kPatienceSeconds);
  // Until no lock, transition or flight is left.
  void Settle();

  // Quits as the close button would, and starts anew from disk. `while_closed` runs in between, to move a
  // test's calendar on.
  void Restart(const std::function<void()>& while_closed = {});
  void Shot(const std::string& file);

  Obj operator[](const std::string& name) const { return GetScene()[name]; }
  std::string Room() const { return game_->CurrentRoom(); }
  std::vector<std::string> Items() const { return game_->HeldItems(); }
  // Those from before a restart included.
  std::vector<std::string> Problems() const;

  // All but the platform are replaced by a restart.
  HeadlessPlatform& GetPlatform() { return platform_; }
  Engine& GetEngine() const { return *engine_; }
  Scene& GetScene() const { return engine_->GetScene(); }
  Game& GetGame() const { return *game_; }

 private:
  void Start();
  void Quit();

  GameFactory make_game_;
  DriverOptions options_;
  HeadlessPlatform platform_;
  std::unique_ptr<Engine> engine_;
  std::unique_ptr<Game> game_;
  std::vector<std::string> earlier_problems_;
};

}  // namespace sb
