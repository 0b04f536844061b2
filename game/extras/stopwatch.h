#pragma once

#include <string>

#include "game/context.h"

namespace sb {

// A watch that counts seconds up, kept by a timer object of the scene: it stands still while that object or
// one above it is inactive, as during a pause of the level.
class Stopwatch {
 public:
  Stopwatch(Scene& scene, std::string timer) : scene_(&scene), timer_(std::move(timer)) {}

  // Makes the timer object under `parent`.
  void Create(const std::string& parent) const;
  void Start(float seconds);
  // Stops the watch and answers its time.
  float Stop();
  // Stops it at `seconds`.
  void Hold(float seconds);
  float Elapsed() const;
  bool Running() const { return running_; }

 private:
  Scene* scene_;
  std::string timer_;
  float base_ = 0;
  bool running_ = false;
};

}  // namespace sb
