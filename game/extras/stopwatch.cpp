#include "game/extras/stopwatch.h"

#include "engine/scene/scene.h"

namespace sb {
namespace {

// The timer counts down from this, so that what has gone is the time played. Far beyond any run, and small
// enough to count hundredths.
constexpr float kSpan = 1e5f;

}  // namespace

void Stopwatch::Create(const std::string& parent) const {
  scene_->Create(timer_, ObjectKind::kTimer, parent);
}

void Stopwatch::Start(float seconds) {
  base_ = seconds;
  running_ = true;
  (*scene_)[timer_].StartTimer(kSpan, {});
}

float Stopwatch::Stop() {
  base_ = Elapsed();
  running_ = false;
  (*scene_)[timer_].SetPlaying(false);
  return base_;
}

void Stopwatch::Hold(float seconds) {
  Stop();
  base_ = seconds;
}

float Stopwatch::Elapsed() const {
  return running_ ? base_ + (kSpan - (*scene_)[timer_].Number(Prop::kTime)) : base_;
}

}  // namespace sb
