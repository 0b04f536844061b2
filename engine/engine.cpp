/*
 * Runs the frame and the life of a level. Update first reports display changes and late save
 * failures, then steps clock, audio and scene, and only at its end carries out a level switch that
 * was requested meanwhile. A switch replaces the scene and its input, so references to them must
 * not be kept across it. The changing state sits in Engine::State, and game callbacks run through
 * Guard, which turns a script's exception into a log entry and a message.
 */
#include "engine/engine.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

#include "engine/assets/asset_library.h"
#include "engine/draw/draw_list.h"
#include "engine/game.h"
#include "engine/platform/asset_source.h"
#include "engine/platform/display.h"
#include "engine/platform/process_memory.h"
#include "engine/platform/profile_store.h"
#include "engine/scene/scene.h"

namespace sb {
namespace {

// A fast clock is cut into steps no longer than this, so that things still end in their true order.
constexpr float kLongestStep = 1.f / 20;
// How quickly the frame-rate figure follows the last frames.
constexpr float kFrameRateSmoothing = 0.05f;

void ReportLateSaveFailure(Engine& engine) {
  const std::optional<std::string> reason = engine.platform.profiles.TakeLateFailure();
  if (!reason) return;
  engine.log.Trace("ERROR! The game could not be saved: " + *reason);
  engine.Guard([&] { engine.bus.Send(Event_Save_Failed{*reason}); });
}

}  // namespace

// Keeps the scene, asset and drawing types out of the header. The scene is declared after the
// assets and so is destroyed before them.
struct Engine::State {
  struct LevelRequest {
    std::string level;
    std::optional<std::string> param;
  };

  explicit State(const AssetSource& source)
      : assets([&source](const std::string& path) { return source.Read(path); }) {}

  AssetLibrary assets;
  std::unique_ptr<Scene> scene;
  DrawList draw_list;
  Game* game = nullptr;

  std::optional<LevelRequest> next_level;
  bool loading = false;
  bool paused = false;
  // True while a script error is being announced, so that a failing handler cannot announce its
  // own failure in turn.
  bool reporting_error = false;
  std::optional<int> exit_code;

  double now = 0;
  float speed = 1;
  float frame_seconds = 1.f / 60;

  Settings settings;
  std::optional<Event_Fullscreen_Toggled> toggle_result;
  std::optional<bool> stored_fullscreen;    // While a start flag overrides it.
  std::pair<float, bool> announced_layout;  // The application width and the wide-screen setting.
  std::vector<CursorShape> cursors;
  int cursor = -1;
  int resting_cursor = -1;
};

Engine::Engine(const Platform& services, Config values, std::uint64_t seed)
    : platform(services),
      config(std::move(values)),
      random(seed),
      strings(services.assets),
      audio(services.audio, log),
      state_(std::make_unique<State>(services.assets)) {
  // Read at once, so that a missing or damaged one stops the game before its window shows anything.
  state_->assets.RequireScene(std::string(kResourcesPath));
  state_->scene = std::make_unique<Scene>(*this);
  Settings& settings = state_->settings = platform.profiles.LoadSettings();
  // The display may refuse; the setting then goes off, in line with what is on screen.
  if (settings.fullscreen) settings.fullscreen = platform.display.SetFullscreen(true);
  ApplySettings();
  state_->announced_layout = {ApplicationWidth(), settings.widescreen};
}

// Defined here because State must be complete for its unique_ptr to delete it. state_ is the
// engine's last member, so the scene goes while the bus, log and audio still exist.
Engine::~Engine() = default;

void Engine::Start(Game& game) {
  state_->game = &game;
  StartLevel(std::nullopt, std::nullopt);
}

void Engine::StartLevel(const std::optional<std::string>& level, const std::optional<std::string>& param) {
  state_->loading = true;
  if (state_->game) Guard([&] { state_->game->StartLevel(level, param); });
  state_->loading = false;
  // What the last level and the loading of this one freed, the loading screen still covers.
  platform.memory.ReturnFreedHeap();
  state_->scene->Defer([this] { bus.Send<Event_Loading_Complete>(); });
}

void Engine::EndLevel() {
  if (state_->game) Guard([this] { state_->game->EndLevel(); });
  audio.StopAll();
  // Cleared before the scene goes, since the list holds views into data that need not outlive it.
  state_->draw_list.Clear();
  state_->scene = std::make_unique<Scene>(*this);
  state_->paused = false;
  state_->cursors.clear();
  // ApplySettings looks the cursor up in the list just emptied, so the index must be reset first.
  state_->cursor = -1;
  ApplySettings();  // Undoes any ducking that the level left behind.
}

void Engine::Update(float real_seconds) {
  // Moves a twentieth of the way to the latest frame. From 1/60 s, one frame of 0.1 s gives about
  // 0.0208 s, which FrameRate reports as 48.
  state_->frame_seconds += (real_seconds - state_->frame_seconds) * kFrameRateSmoothing;
  TrackDisplay();
  ReportLateSaveFailure(*this);

  const float seconds = real_seconds * state_->speed;
  // 0.12 s becomes three steps of 0.04 s. At speed 0 there is still one step, of no length, so
  // audio and scene are updated even then.
  const int steps = std::max(1, static_cast<int>(std::ceil(seconds / kLongestStep)));
  const float step = seconds / static_cast<float>(steps);
  for (int i = 0; i < steps && !IsLevelSwitchPending(); ++i) {
    state_->now += step;
    const auto ended_sounds = audio.Update(step);
    state_->scene->Update(step);
    // End callbacks run after the scene has taken the same step, and stop as soon as one of them
    // requests a switch.
    for (const Callback& on_end : ended_sounds) {
      if (!IsLevelSwitchPending()) Guard(on_end);
    }
  }

  // The request is taken out first, so that one made while the next level starts survives until
  // the following update.
  if (const auto request = std::exchange(state_->next_level, std::nullopt)) {
    Draw();  // This frame, with the game's loading screen, stays up while the next level loads.
    // The input goes with the old scene; the pointer's place is carried over before the new level
    // starts.
    const Vec2 pointer = GetInput().Pointer();
    EndLevel();
    GetInput().Move(pointer);
    StartLevel(request->level, request->param);
  }
}

void Engine::Draw() {
  state_->draw_list.Clear();
  state_->scene->Draw(state_->draw_list);
  platform.display.Present(state_->draw_list, ApplicationWidth());
  ReportUnreadablePictures();
}

void Engine::ReportUnreadablePictures() {
  for (const std::string& file : platform.display.TakeUnreadablePictures())
    log.Error("ERROR! cannot decode the picture " + file + ", which is drawn black");
}

bool Engine::SaveScreenshot(const std::string& file) {
  DrawList list;
  state_->scene->Draw(list);
  const bool saved = platform.display.SaveScreenshot(list, ApplicationWidth(), file);
  ReportUnreadablePictures();
  state_->scene->Defer([this, file, saved] { bus.Send(Event_Screenshot_Saved{file, saved}); });
  return saved;
}

void Engine::Shutdown() {
  if (!state_->game) return;
  Guard([this] { bus.Send<Event_Application_Closing>(); });
  Guard([this] { state_->game->Save(); });
  SaveSettings();
  EndLevel();
  state_->game = nullptr;
  // Comes after the game's record and the settings have been handed over; a failure that shows up
  // only now is still reported below.
  platform.profiles.FinishSaving();
  ReportLateSaveFailure(*this);
}

Scene& Engine::GetScene() const { return *state_->scene; }
Input& Engine::GetInput() const { return state_->scene->GetInput(); }
AssetLibrary& Engine::Assets() const { return state_->assets; }

void Engine::SwitchLevel(const std::string& level, const std::optional<std::string>& param) {
  state_->next_level = State::LevelRequest{level, param};
}

bool Engine::IsLevelSwitchPending() const { return state_->next_level.has_value(); }
bool Engine::IsLevelLoading() const { return state_->loading; }
bool Engine::IsLevelPaused() const { return state_->paused; }

void Engine::SetLevelPaused(bool paused) {
  if (std::exchange(state_->paused, paused) == paused) return;
  state_->scene->SetLevelPaused(paused);
  bus.Send(Event_Level_Pause{paused});
}

void Engine::RequestQuit(int exit_code) { state_->exit_code = exit_code; }
bool Engine::IsQuitRequested() const { return state_->exit_code.has_value(); }
int Engine::ExitCode() const { return state_->exit_code.value_or(0); }

// Empty callbacks are skipped. Exceptions that do not derive from std::exception are not caught
// here.
void Engine::Guard(const Callback& callback) {
  try {
    if (callback) callback();
  } catch (const SharedAssetFailure&) {
    throw;  // No level can run without it.
  } catch (const std::exception& error) {
    log.Error(std::string("ERROR! Script failed: ") + error.what());
    // A failure while reporting a failure is only logged.
    if (std::exchange(state_->reporting_error, true)) return;
    // If a handler throws here, the inner Guard logs it, finds the flag set and returns, and the
    // flag is cleared below.
    Guard([&] { bus.Send(Event_Script_Error{error.what()}); });
    state_->reporting_error = false;
  }
}

double Engine::Now() const { return state_->now; }
float Engine::Speed() const { return state_->speed; }
void Engine::SetSpeed(float factor) { state_->speed = std::max(factor, 0.f); }
float Engine::FrameRate() const { return state_->frame_seconds > 0 ? 1 / state_->frame_seconds : 0; }
int Engine::DrawCalls() const { return static_cast<int>(state_->draw_list.commands.size()); }

const Settings& Engine::GetSettings() const { return state_->settings; }

void Engine::ChangeSettings(const Settings& settings) {
  const Settings before = state_->settings;
  Settings& now = state_->settings = settings;
  if (now.fullscreen != before.fullscreen || now.widescreen != before.widescreen) {
    // A refused change is rolled back, so the answer below then says that the full screen did not
    // change.
    if (now.fullscreen != before.fullscreen && !platform.display.SetFullscreen(now.fullscreen)) {
      now.fullscreen = before.fullscreen;
    }
    // A real change replaces the choice kept aside by SetFullscreenForThisRun, and so is what gets
    // saved.
    if (now.fullscreen != before.fullscreen) state_->stored_fullscreen.reset();
    state_->toggle_result = {now.fullscreen != before.fullscreen, now.widescreen != before.widescreen};
  }
  ApplySettings();
}

void Engine::SetFullscreenForThisRun(bool fullscreen) {
  const bool stored = state_->settings.fullscreen;
  Settings settings = state_->settings;
  settings.fullscreen = fullscreen;
  ChangeSettings(settings);
  // Set last, because ChangeSettings discards it when the screen mode changes.
  state_->stored_fullscreen = stored;
}

void Engine::SaveSettings() {
  Settings settings = state_->settings;
  // With a window stored and a start flag for full screen, this writes the window.
  settings.fullscreen = state_->stored_fullscreen.value_or(settings.fullscreen);
  if (platform.profiles.SaveSettings(settings)) return;
  log.Error("ERROR! The settings could not be saved");
  Guard([this] { bus.Send(Event_Save_Failed{platform.profiles.LastError()}); });
}

void Engine::ApplySettings() {
  for (int channel = 0; channel < kAudioChannelCount; ++channel) {
    audio.SetVolume(static_cast<AudioChannel>(channel), state_->settings.volumes[channel]);
  }
  platform.display.SetGamma(state_->settings.gamma);
  const bool loaded = state_->cursor >= 0;
  platform.display.SetCursor(loaded ? state_->cursors[state_->cursor] : CursorShape{},
                             state_->settings.system_cursor);
}

void Engine::TrackDisplay() {
  const std::pair layout{ApplicationWidth(), state_->settings.widescreen};
  // The new layout is stored before the message goes out, so each change is announced once. Going
  // from 1920 by 1080 to 1280 by 720 keeps the width at 1366 and sends nothing.
  if (std::exchange(state_->announced_layout, layout) != layout)
    Guard([this] { bus.Send<Event_Display_Changed>(); });
  if (const auto result = std::exchange(state_->toggle_result, std::nullopt))
    Guard([&] { bus.Send(*result); });
}

Vec2 Engine::ScreenSize() const { return platform.display.ScreenSize(); }

float Engine::ApplicationWidth() const {
  const Vec2 screen = ScreenSize();
  if (!state_->settings.widescreen || screen.y <= 0) return kFieldSize.x;
  // An even width keeps both edges on whole units, and takes 16:9 (1365.3) to the full 1366.
  const float width = 2 * std::round(kFieldSize.y * screen.x / screen.y / 2);
  // 16:10 gives 2 * round(614.4) = 1228; 4:3 gives exactly 1024, and narrower screens are held
  // there.
  return std::clamp(width, kFieldSize.x, kWideFieldWidth);
}

int Engine::LoadCursor(const std::string& picture, int system_cursor) {
  CursorShape shape{.system = system_cursor};
  if (const PictureData* data = picture.empty() ? nullptr : Assets().FindPicture(picture)) {
    shape.picture = data->file;
    shape.area = Rect::Around(data->offset, data->size);
  } else if (!picture.empty()) {
    // A missing picture still takes a number, so that the cursors after it keep theirs.
    log.ReportMissing(Missing::kPicture, picture);
  }
  state_->cursors.push_back(std::move(shape));
  return static_cast<int>(state_->cursors.size()) - 1;
}

void Engine::SetCursor(int cursor) {
  // An index of -1 is ignored as well, so ShowRestingCursor does nothing until a resting cursor is
  // set.
  if (cursor == state_->cursor || cursor < 0 || cursor >= std::ssize(state_->cursors)) return;
  state_->cursor = cursor;
  platform.display.SetCursor(state_->cursors[cursor], state_->settings.system_cursor);
}

int Engine::Cursor() const { return state_->cursor; }

void Engine::SetRestingCursor(int cursor) { state_->resting_cursor = cursor; }

int Engine::RestingCursor() const { return state_->resting_cursor; }

}  // namespace sb
