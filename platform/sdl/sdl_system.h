/*
 * Ties an SDL subsystem to an object's life; SDL counts starts and stops, so copying is barred and
 * a failed start is not stopped.
 */
#pragma once

#include <SDL.h>

namespace sb {

// Keeps one of SDL's subsystems running.
class SdlSystem {
 public:
  explicit SdlSystem(Uint32 system) : system_(system), is_running_(SDL_InitSubSystem(system) == 0) {}
  SdlSystem(const SdlSystem&) = delete;
  SdlSystem& operator=(const SdlSystem&) = delete;
  ~SdlSystem() {
    if (is_running_) SDL_QuitSubSystem(system_);
  }

  bool IsRunning() const { return is_running_; }

 private:
  Uint32 system_;
  bool is_running_;
};

}  // namespace sb
