#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/base/config.h"
#include "engine/base/log.h"
#include "engine/base/message_bus.h"
#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/messages.h"
#include "engine/platform/platform.h"
#include "engine/platform/settings.h"
#include "engine/text/string_table.h"

namespace sb {

class AssetLibrary;
class Game;
class Scene;

// What lasts as long as the process: the services, the clock, and the life cycle of levels.
//
//   Engine engine(platform, config, seed);
//   SomeGame game(engine);
//   engine.Start(game);
//   while (!engine.IsQuitRequested()) { feed engine.GetInput(); engine.Update(dt); engine.Draw(); }
//   engine.Shutdown();
class Engine {
 public:
  Engine(const Platform& platform, Config config, std::uint64_t seed);
  ~Engine();

  const Platform platform;
  Config config;
  Log log;
  MessageBus bus;
  Random random;
  StringTable strings;
  Audio audio;

  void Start(Game& game);
  // One frame: advances the clock by `real_seconds` times the speed factor, then makes a pending level
  // switch.
  void Update(float real_seconds);
  void Draw();
  // Sends the closing message, saves and ends the level. The game must still be alive.
  void Shutdown();

  // Both are replaced at a level switch.
  Scene& GetScene() const;
  Input& GetInput() const;
  AssetLibrary& Assets() const;

  // Ends the level when this frame ends, and starts the named one.
  void SwitchLevel(const std::string& level, const std::optional<std::string>& param = {});
  bool IsLevelSwitchPending() const;
  bool IsLevelLoading() const;
  // Freezes the rooms and script timers; the interface runs on. Sends Event_Level_Pause on a change.
  void SetLevelPaused(bool paused);
  bool IsLevelPaused() const;
  void RequestQuit(int exit_code = 0);
  bool IsQuitRequested() const;
  int ExitCode() const;

  // Runs game code. If it throws, the script-error message is sent and play goes on.
  void Guard(const Callback& callback);

  double Now() const;  // Game seconds since the start.
  float Speed() const;
  void SetSpeed(float factor);
  float FrameRate() const;
  int DrawCalls() const;

  // Changing the settings applies them (volumes, gamma, cursor, screen); saving is a separate step.
  // A change of full screen or wide screen is answered by Event_Fullscreen_Toggled at the next update.
  const Settings& GetSettings() const;
  void ChangeSettings(const Settings& settings);
  void SaveSettings();
  // Starts on the full screen or in a window for this run only: the stored choice is saved back unless the
  // player changes the screen mode meanwhile.
  void SetFullscreenForThisRun(bool fullscreen);

  Vec2 ScreenSize() const;
  // How much of the field is on screen: 1024, and up to 1366 on a wide screen with that setting on.
  // A change is announced by Event_Display_Changed.
  float ApplicationWidth() const;

  // Cursors are numbered from 0 in the order they are loaded, anew in every level.
  int LoadCursor(const std::string& picture, int system_cursor);
  void SetCursor(int cursor);
  int Cursor() const;
  // The cursor over nothing in particular, which shows where the thing under the pointer is deleted and so
  // can no longer put its own cursor away. None (-1) until a level sets it.
  void SetRestingCursor(int cursor);
  void ShowRestingCursor() { SetCursor(RestingCursor()); }
  int RestingCursor() const;

  // Answered at the next update by Event_Screenshot_Saved, whether the picture could be written or not.
  bool SaveScreenshot(const std::string& file);

 private:
  struct State;
  void StartLevel(const std::optional<std::string>& level, const std::optional<std::string>& param);
  void EndLevel();
  void ApplySettings();
  void TrackDisplay();
  void ReportUnreadablePictures();

  std::unique_ptr<State> state_;
};

}  // namespace sb
