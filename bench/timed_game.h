#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bench/memory_use.h"
#include "bench/saves/saved_games.h"
#include "engine/engine.h"
#include "engine/game.h"
#include "game/context.h"
#include "platform/sdl/sdl_platform.h"

namespace sb {

// `bench --first-frame DIR` starts the game on the saves in DIR and ends as soon as a frame is on screen.
inline constexpr char kFirstFrameFlag[] = "--first-frame";

// Wall time since it was made, for the figures that a benchmark reports beside its own timing.
class Stopwatch {
 public:
  double Milliseconds() const {
    return std::chrono::duration<double, std::milli>(Clock::now() - start_).count();
  }

 private:
  using Clock = std::chrono::steady_clock;
  Clock::time_point start_ = Clock::now();
};

// The most that any one frame spent outside drawing. Waiting for a picture to be decoded counts as outside.
struct WorstFrame {
  double milliseconds = 0;
  double cpu_milliseconds = 0;  // Without the waits; all that can be trusted on a busy machine.
  int late_pictures = 0;        // Of all frames.
  std::string where;
  // Each late picture: the object that showed it, and where the change went.
  std::vector<std::string> late;
};

// The end of the frame at which resident memory was highest, and what it held there.
struct MemoryPeak {
  std::string where;
  MemoryShares shares;
};

// A line for each kind of change: its worst frame, where that was, and its late pictures.
std::string DescribeWorstFrames(const std::map<std::string, WorstFrame>& worst_of_kind);

// The real game in its window and in real time, since what is decoded in the background is a race against
// the clock. Whatever does not come to pass throws.
class TimedGame {
 public:
  static constexpr double kPatienceSeconds = 30;

  // Returns after the first frame.
  explicit TimedGame(const Path& data_dir);
  ~TimedGame();

  // `input` stands for what a click does, and counts towards the frame.
  void Frame(const Callback& input = {});
  void Play(double seconds);
  void PlayUntil(const std::function<bool()>& is_done, double patience_seconds = kPatienceSeconds);
  void Settle(double patience_seconds = kPatienceSeconds);
  // As the menu's Continue does, with the record's own place in the level: "level" for the story, "levelext"
  // for the bonus chapter.
  void EnterLevel(const std::string& level);

  // The frames from here on count towards `worst`, or towards nothing.
  void Watch(WorstFrame* worst, std::string where = "");
  // Each frame from here on measures memory after drawing, into `peak` where it is the highest yet.
  void WatchMemory(MemoryPeak* peak) { memory_peak_ = peak; }

  // The most that the picture cache held and had on its way together at the end of a frame, since the last
  // call.
  size_t TakeMostPictureBytes() { return std::exchange(most_picture_bytes_, 0); }

  const Context& Level() const;
  Engine& GetEngine() { return engine_; }
  const PictureCache& Pictures() { return platform_.GetDisplay().Pictures(); }

 private:
  SdlPlatform platform_;
  Engine engine_;
  std::unique_ptr<Game> game_;
  Stopwatch since_last_frame_;
  WorstFrame* worst_ = nullptr;
  std::string where_;
  std::string last_where_;  // So that a frame between two watched changes can still be placed.
  MemoryPeak* memory_peak_ = nullptr;
  size_t most_picture_bytes_ = 0;
};

// Goes on with the chapter of the saves from the menu, as Continue does, and waits for it to come to rest in
// `room`. Throws where it does not get there, as where the saves were set aside.
void ResumeChapter(TimedGame& game, const std::string& room);

}  // namespace sb
