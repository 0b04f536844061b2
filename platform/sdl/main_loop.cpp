/*
 * Runs the game's frames until quitting is requested: drain SDL's events, update by the time
 * elapsed, draw, then sleep off most of the frame. Input is translated on the way, with mouse
 * positions turned into field coordinates and keys into virtual keys or special actions. While the
 * window is minimised a separate wait loop replaces updating and drawing, but still handles
 * events.
 */
#include "platform/sdl/main_loop.h"

#include <chrono>
#include <thread>

#include "engine/engine.h"
#include "platform/sdl/sdl_platform.h"
#include "platform/sdl/virtual_keys.h"

namespace sb {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

// After a stall the game loses the time rather than jump over an animation.
constexpr float kLongestStep = 0.1f;
// Frames per second in performance mode, used in place of the display's refresh rate.
constexpr int kPerformanceModeRate = 30;
// The sleep only matters where presenting does not wait for the screen. It ends a little early so that it
// cannot cost a refresh where presenting does.
constexpr float kSleptShareOfFrame = 0.98f;
// The longest wait before the minimised state and the quit request are looked at again when no
// event arrives.
constexpr int kMinimisedPollMilliseconds = 250;

void ToggleFullscreen(Engine& engine) {
  Settings settings = engine.GetSettings();
  settings.fullscreen = !settings.fullscreen;
  engine.ChangeSettings(settings);
}

// On the simulated phone, Escape is the phone's back key.
void HandleKey(Engine& engine, SimulatedPhone* phone, const SDL_KeyboardEvent& event) {
  // The order of the branches matters: a key taken by an earlier one does not reach the game's
  // input. Holding a shortcut acts once, as its repeats are swallowed.
  const bool alt = (event.keysym.mod & KMOD_ALT) != 0;
  if (event.keysym.sym == SDLK_RETURN && alt) {
    if (!event.repeat) ToggleFullscreen(engine);
  } else if (event.keysym.sym == SDLK_F1 && alt && engine.config.IsDebugBuild()) {
    // Not a key as well: F1 alone is a debug jump.
    if (!event.repeat) engine.bus.Send(Event_Alt_F1{});
  } else if (phone && event.keysym.sym == SDLK_ESCAPE) {
    if (!event.repeat) phone->PressBackKey();
  } else if (!event.repeat || event.keysym.sym == SDLK_BACKSPACE) {
    if (const std::optional<int> key = VirtualKey(event.keysym)) engine.GetInput().Key(*key);
  }
}

void HandleEvent(Engine& engine, const SdlDisplay& display, SimulatedPhone* phone, const SDL_Event& event) {
  Input& input = engine.GetInput();
  switch (event.type) {
    case SDL_QUIT:
      return engine.RequestQuit();
    case SDL_MOUSEMOTION:
      return input.Move(display.ToField(event.motion.x, event.motion.y));
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT)
        input.Press(display.ToField(event.button.x, event.button.y));
      return;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT)
        input.Release(display.ToField(event.button.x, event.button.y));
      return;
    case SDL_KEYDOWN:
      return HandleKey(engine, phone, event.key);
    case SDL_TEXTINPUT:
      return input.Type(event.text.text);
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_LEAVE) input.Leave();
      return;
  }
}

void HandleEvents(Engine& engine, const SdlDisplay& display, SimulatedPhone* phone) {
  // Empties the queue, with a Guard call for each event rather than one around them all.
  for (SDL_Event event; SDL_PollEvent(&event);)
    engine.Guard([&] { HandleEvent(engine, display, phone, event); });
}

void WaitWhileMinimised(Engine& engine, SdlPlatform& platform) {
  engine.Guard([&] { engine.bus.Send(Event_Application_Paused{}); });
  engine.Guard([&] { engine.bus.Send(Event_Pause_Show{}); });
  platform.GetAudio().SetSuspended(true);
  while (platform.GetDisplay().IsMinimised() && !engine.IsQuitRequested()) {
    // Given a null event, SDL waits without taking anything from the queue, so HandleEvents still
    // finds what woke it.
    SDL_WaitEventTimeout(nullptr, kMinimisedPollMilliseconds);
    HandleEvents(engine, platform.GetDisplay(), platform.Phone());
  }
  // Also reached when quitting ends the wait, so the pause is undone in that case too.
  platform.GetAudio().SetSuspended(false);
  engine.Guard([&] { engine.bus.Send(Event_Application_Unpaused{}); });
  engine.Guard([&] { engine.bus.Send(Event_Pause_Hide{}); });
}

}  // namespace

void RunMainLoop(Engine& engine, SdlPlatform& platform) {
  const SdlDisplay& display = platform.GetDisplay();
  Clock::time_point last_frame = Clock::now();
  while (!engine.IsQuitRequested()) {
    const Clock::time_point now = Clock::now();
    HandleEvents(engine, display, platform.Phone());
    if (display.IsMinimised()) {
      WaitWhileMinimised(engine, platform);
      // The time spent minimised must not count as part of the next step.
      last_frame = Clock::now();
      continue;
    }
    // A stall of 2 seconds advances the game by 0.1.
    engine.Update(std::min(Seconds(now - last_frame).count(), kLongestStep));
    engine.Draw();
    // Taken from the start of this frame, so the next step includes the drawing and the sleep
    // below.
    last_frame = now;

    const int rate = engine.GetSettings().performance_mode ? kPerformanceModeRate : display.RefreshRate();
    // The work already done is subtracted: at 30 frames a second the target is about 32.7 ms, so
    // 10 ms of work leaves 22.7 ms of sleep. A frame that overran gives a negative duration, which
    // returns at once.
    std::this_thread::sleep_for(Seconds(kSleptShareOfFrame / rate) - (Clock::now() - now));
  }
}

}  // namespace sb
