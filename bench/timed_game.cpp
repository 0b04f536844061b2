/*
 * Plays the game against the wall clock and books what its frames cost. Everything goes through
 * Frame, which runs an input, updates, draws and then adds its figures to whatever Watch and
 * WatchMemory last pointed at. Play, PlayUntil and Settle repeat it, and EnterLevel and
 * ResumeChapter combine those to bring the game to a known place. The helpers above the class turn
 * a late picture's file into the names of the objects that show it.
 */
#include "bench/timed_game.h"

#include <fmt/core.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <thread>

#include "engine/assets/asset_library.h"
#include "game/core/snowbound.h"
#include "game/core/story_shortcuts.h"
#include "game/hubs.h"
#include "levels/make_game.h"

namespace sb {
namespace {

constexpr double kFrameMilliseconds = 1000.0 / 60;
constexpr double kLongestStepSeconds = 0.1;

// Counts the calling thread alone, so neither sleeping nor work on other threads adds to it.
double ThreadMilliseconds() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

const Context& LevelOf(const Game& game) { return *dynamic_cast<const Snowbound&>(game).GetContext(); }

// A data object without a name of its own is told by its nearest ancestor that has one.
std::string NamedAncestry(const Scene& scene, const std::string& name) {
  std::string path = name;
  // Climbs until a name without '~' leads the path: "~b" in "~a" in "door" becomes "door/~a/~b".
  // Without such an ancestor the path ends at the topmost one.
  for (std::string above = scene[name].Parent(); path.starts_with('~') && !above.empty();
       above = scene[above].Parent()) {
    path = above + "/" + path;
    if (!above.starts_with('~')) break;
  }
  return path;
}

// The objects on screen whose picture is `file`, found by walking the tree: a late picture is rare. An
// object that shows a named resource is found through it; one with clips or particles is not found.
std::string ObjectsShowing(const Context& level, const std::string& file) {
  const std::string stem = std::filesystem::path(file).stem().string();
  const auto shows = [&](const std::string& res) {
    // A match on part of the name is enough, so the stem "lamp" also finds "lamp_lit".
    if (res.find(stem) != std::string::npos) return true;
    const PictureData* named = level.engine.Assets().FindPicture(res);
    return named && named->file.find(stem) != std::string::npos;
  };
  std::string names;
  std::vector<std::string> waiting{kScreenRoot};
  while (!waiting.empty()) {
    const Obj object = level.scene[waiting.back()];
    waiting.pop_back();
    if (shows(object.Res())) names += (names.empty() ? "" : ",") + NamedAncestry(level.scene, object.Name());
    for (std::string& child : object.Children()) waiting.push_back(std::move(child));
  }
  return names.empty() ? file : names;
}

}  // namespace

std::string DescribeWorstFrames(const std::map<std::string, WorstFrame>& worst_of_kind) {
  std::string lines;
  for (const auto& [kind, worst] : worst_of_kind) {
    lines += fmt::format(
        "\n  {:<10}  worst frame outside drawing {:5.1f} ms (on the CPU {:4.1f}), in {}; {} late pictures",
        kind, worst.milliseconds, worst.cpu_milliseconds, worst.where, worst.late_pictures);
    for (const std::string& late : worst.late) lines += "\n    late: " + late;
  }
  return lines;
}

TimedGame::TimedGame(const Path& data_dir)
    : platform_(UserFolders::Below(data_dir)),
      engine_(platform_.Services(), Config(), 1),
      game_(MakeGame(engine_)) {
  engine_.Start(*game_);
  Frame();
}

// Runs before any member is destroyed, so the engine shuts down while the game and the platform
// still exist.
TimedGame::~TimedGame() { engine_.Shutdown(); }

void TimedGame::Frame(const Callback& input) {
  // A frame with input starts at once; others wait out the rest of a sixtieth of a second. 10 ms
  // after the last start that is about 6.7 ms, and a negative rest does not sleep.
  if (!input) {
    std::this_thread::sleep_for(
        std::chrono::duration<double, std::milli>(kFrameMilliseconds - since_last_frame_.Milliseconds()));
  }
  // Reads the old stopwatch and starts a new one in one go: `seconds` runs from the last frame's
  // start to this one's, and the new watch times this frame.
  const double seconds = std::exchange(since_last_frame_, {}).Milliseconds() / 1000;
  const PictureCache::Waits& waits = platform_.GetDisplay().Pictures().GetWaits();
  // `waits` is a reference to running totals, so they are copied here for the differences taken
  // after drawing.
  const int earlier_pictures = waits.pictures;
  const double earlier_seconds = waits.seconds;
  const double cpu_start = ThreadMilliseconds();

  SDL_PumpEvents();
  Invoke(input);
  engine_.Update(static_cast<float>(std::min(seconds, kLongestStepSeconds)));
  const double cpu = ThreadMilliseconds() - cpu_start;
  const double update = since_last_frame_.Milliseconds();
  engine_.Draw();
  const PictureCache& pictures = platform_.GetDisplay().Pictures();
  most_picture_bytes_ = std::max(most_picture_bytes_, pictures.Bytes() + pictures.BytesOnTheirWay());
  if (memory_peak_ && ResidentMegabytes() > memory_peak_->shares.resident_mb) {
    *memory_peak_ = {where_.empty() ? "after " + last_where_ : where_,
                     MeasureMemory(pictures.Bytes(), pictures.BytesOnTheirWay())};
  }

  if (!worst_) return;
  // Drawing itself is left out, but the frame's waits for pictures are added: 9 ms up to drawing
  // and 0.004 s of waiting make 13 ms.
  const double outside_drawing = update + (waits.seconds - earlier_seconds) * 1000;
  if (outside_drawing > worst_->milliseconds) {
    worst_->milliseconds = outside_drawing;
    worst_->where = where_;
  }
  // A maximum of its own, which may come from another frame than `where` names.
  worst_->cpu_milliseconds = std::max(worst_->cpu_milliseconds, cpu);
  worst_->late_pictures += waits.pictures - earlier_pictures;
  // The frame's own, at the end of the latest frame's names.
  const auto late = static_cast<size_t>(waits.pictures - earlier_pictures);
  // With five names and two late pictures it starts at index 3. The min keeps the unsigned
  // subtraction from wrapping where there are fewer names than late pictures.
  for (size_t i = waits.files.size() - std::min(late, waits.files.size()); i < waits.files.size(); ++i) {
    const Context& level = Level();
    worst_->late.push_back(fmt::format("{} (in {} {}, towards {})", ObjectsShowing(level, waits.files[i]),
                                       level.room.GetCurrent(), level.cmn.current_zz, where_));
    fmt::print(stderr, "late picture: {}\n", worst_->late.back());
  }
}

void TimedGame::Play(double seconds) {
  // Zero or negative seconds play no frame.
  for (const double end = engine_.Now() + seconds; engine_.Now() < end;) Frame();
}

void TimedGame::PlayUntil(const std::function<bool()>& is_done, double patience_seconds) {
  // Asked before each frame, so a condition that already holds costs none, and one met by the last
  // frame wins over the timeout.
  for (const double end = engine_.Now() + patience_seconds; !is_done(); Frame()) {
    if (engine_.Now() > end)
      throw std::runtime_error("the game is stuck in " + game_->CurrentRoom() + " " + where_);
  }
}

void TimedGame::Settle(double patience_seconds) {
  PlayUntil([this] { return game_->IsSettled(); }, patience_seconds);
}

void TimedGame::EnterLevel(const std::string& level) {
  // Keeps the switch's own frames out of the figures of the last change.
  Watch(nullptr);
  Frame([&] { Level().common.LevelSwitch(level); });
  PlayUntil([&] { return !engine_.IsLevelSwitchPending() && !Level().common.is_inmenunow; });
  Settle();
}

void TimedGame::Watch(WorstFrame* worst, std::string where) {
  worst_ = worst;
  where_ = std::move(where);
  if (!where_.empty()) last_where_ = where_;
}

const Context& TimedGame::Level() const { return LevelOf(*game_); }

void ResumeChapter(TimedGame& game, const std::string& room) {
  game.Settle();
  bool resumed = false;
  game.Frame([&] { resumed = ResumeStory(game.Level()); });
  if (!resumed) throw std::runtime_error("there is no saved game to go on with");
  const auto is_there = [&] {
    return !game.Level().common.is_inmenunow && game.Level().room.GetCurrent() == room;
  };
  try {
    game.Settle();
    game.PlayUntil(is_there);
  } catch (const std::runtime_error& error) {
    throw std::runtime_error("the saved game never reached " + room + ": " + error.what());
  }
}

}  // namespace sb
