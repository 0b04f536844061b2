// How long the player waits for the game, a saved game and a track, and whether loading leaves anything
// behind. All but the track need a display.

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <set>
#include <thread>

#include "bench/memory_use.h"
#include "bench/timed_game.h"
#include "game/core/story_shortcuts.h"
#include "game/hubs.h"
#include "levels/levelext/places.h"

namespace sb {
namespace {

constexpr int kRepeats = 5;
constexpr int kLevelSwitches = 50;
constexpr int kWarmUpSwitches = 6;
constexpr char kLastRoom[] = "rm_toystoreyard1";

void WriteFinishedChapter(const Path& data_dir) {
  WriteSavedGame(data_dir, kLastRoom, [](const std::string&) { return true; });
}

// A player near the end of a chapter, in one of its places, in the order of `BenchChapters`.
struct ChapterSave {
  const char* room;
  const char* last_done;  // Of the chapter's steps; what comes after it waits.
};
constexpr std::array kChapterSaves = {
    ChapterSave{kLastRoom, "use_box"},
    ChapterSave{"rm_townsquare2", "use_ringingbell"},
    ChapterSave{"rm_mayusapartment3", "get_daddysandwiches"},
    ChapterSave{kBonusStartRoom, "use_travelerskitext"},
};

// Every step up to `last` is done.
std::function<bool(const std::string&)> DoneThrough(const std::vector<std::string>& steps, const char* last) {
  const auto end = std::ranges::find(steps, last);
  if (end == steps.end()) throw std::invalid_argument(std::string(last) + " is not a step of its chapter");
  std::set<std::string> done(steps.begin(), end + 1);
  return [done](const std::string& step) { return done.contains(step); };
}

const ChapterSave& WriteChapterSave(benchmark::State& state, const Path& data_dir) {
  const auto number = static_cast<std::size_t>(state.range(0));
  const ChapterSave& save = kChapterSaves.at(number);
  const ChapterSteps& chapter = BenchChapters().at(number);
  state.SetLabel(chapter.name);
  WriteChapterGame(data_dir, chapter, save.room, DoneThrough(StepsOf(chapter), save.last_done));
  return save;
}

void ReportTimes(benchmark::State& state, std::vector<double> milliseconds) {
  std::ranges::sort(milliseconds);
  state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
  state.counters["worst_ms"] = milliseconds.back();
}

void RunToFirstFrame(std::string data_dir) {
  std::string program = "/proc/self/exe";
  std::string flag = kFirstFrameFlag;
  char* const arguments[] = {program.data(), flag.data(), data_dir.data(), nullptr};
  pid_t child = 0;
  int status = 0;
  if (posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0 ||
      waitpid(child, &status, 0) != child || status != 0) {
    throw std::runtime_error("the game did not start");
  }
}

// Must stay within 500 ms, on a save from each chapter.
void StartToFirstFrame(benchmark::State& state) try {
  const TemporaryFolder saves;
  WriteChapterSave(state, saves.path());
  std::vector<double> times;
  for (auto _ : state) {
    const Stopwatch watch;
    RunToFirstFrame(saves.path());
    times.push_back(watch.Milliseconds());
  }
  ReportTimes(state, times);
} catch (const std::exception& error) {
  state.SkipWithError(error.what());
}
BENCHMARK(StartToFirstFrame)
    ->DenseRange(0, kChapterSaves.size() - 1)
    ->Iterations(kRepeats)
    ->Unit(benchmark::kMillisecond);

// From the end of the menu's fade until the room's first frame is on screen, each time in a game just
// started, on a save from each chapter. Must stay within 300 ms.
void ContinueToFirstFrame(benchmark::State& state) try {
  const TemporaryFolder saves;
  const ChapterSave& save = WriteChapterSave(state, saves.path());
  std::vector<double> times;
  for (auto _ : state) {
    TimedGame game(saves.path());
    game.Settle();
    const Stopwatch watch;
    bool resumed = false;
    game.Frame([&] { resumed = ResumeStory(game.Level()); });
    if (!resumed) throw std::runtime_error("there is no saved game to go on with");
    game.PlayUntil([&] { return game.Level().room.GetCurrent() == save.room; });
    times.push_back(watch.Milliseconds());
  }
  ReportTimes(state, times);
} catch (const std::exception& error) {
  state.SkipWithError(error.what());
}
BENCHMARK(ContinueToFirstFrame)
    ->DenseRange(0, kChapterSaves.size() - 1)
    ->Iterations(kRepeats)
    ->Unit(benchmark::kMillisecond);

// Between the menu and the chapter's end. Memory must not grow.
void LevelSwitches(benchmark::State& state) try {
  const TemporaryFolder saves;
  WriteFinishedChapter(saves.path());
  TimedGame game(saves.path());
  // Each switch must have come to pass: one that went nowhere would leave nothing to grow.
  const auto switch_level = [&] {
    const bool from_menu = game.Level().common.is_inmenunow;
    bool resumed = true;
    game.Frame([&level = game.Level(), from_menu, &resumed] {
      if (from_menu) {
        resumed = ResumeStory(level);
      } else {
        level.common.LevelSwitch("menu", "game");
      }
    });
    if (!resumed) throw std::runtime_error("there is no saved game to go on with");
    game.Play(0.2);
    game.PlayUntil([&] {
      return !game.GetEngine().IsLevelSwitchPending() && game.Level().common.is_inmenunow != from_menu;
    });
  };
  // What is in the picture cache at any one moment depends on the decoders' luck, and so does what the heap
  // has freed but not yet given back: growth is what stays once both are let go.
  const auto drop_pictures = [&] {
    game.Settle();
    for (int frame = 0; frame < 30; ++frame) {
      game.GetEngine().platform.display.ReleaseUnusedPictures();
      game.GetEngine().Draw();
    }
    game.GetEngine().platform.memory.ReturnFreedHeap();
  };
  for (int i = 0; i < kWarmUpSwitches; ++i) switch_level();
  drop_pictures();
  const MemoryShares before = MeasureMemory(0);
  const ResidentByMapping mappings = MeasureMappings();
  for (auto _ : state) switch_level();
  drop_pictures();
  const MemoryShares after = MeasureMemory(0);
  state.counters["resident_growth_mb"] = after.resident_mb - before.resident_mb;
  state.counters["heap_growth_mb"] = after.heap_mb - before.heap_mb;
  state.counters["files_growth_mb"] = after.files_mb - before.files_mb;
  state.counters["neither_growth_mb"] = after.unused_mb - before.unused_mb;
  state.SetLabel("grew most: " + DescribeGrowth(mappings, MeasureMappings()));
} catch (const std::exception& error) {
  state.SkipWithError(error.what());
}
BENCHMARK(LevelSwitches)->Iterations(kLevelSwitches)->Unit(benchmark::kMillisecond);

// What a game just resumed holds, and how much of it is pictures: the menu's, then the chapter's after
// Continue. Resident memory beyond the heap is the program, its libraries and the driver's buffers.
void MemoryInAChapter(benchmark::State& state) try {
  const TemporaryFolder saves;
  WriteFinishedChapter(saves.path());
  for (auto _ : state) {
    TimedGame game(saves.path());
    const auto note = [&](const std::string& when) {
      game.Settle();
      game.Play(1);
      const MemoryShares shares = MeasureMemory(game.Pictures().Bytes());
      state.counters[when + "_resident_mb"] = shares.resident_mb;
      state.counters[when + "_heap_mb"] = shares.heap_mb;
      state.counters[when + "_pictures_mb"] = shares.pictures_mb;
      state.counters[when + "_files_mb"] = shares.files_mb;
      state.counters[when + "_unused_mb"] = shares.unused_mb;
    };
    note("menu");
    ResumeChapter(game, kLastRoom);
    note("chapter");
  }
} catch (const std::exception& error) {
  state.SkipWithError(error.what());
}
BENCHMARK(MemoryInAChapter)->Iterations(1)->Unit(benchmark::kMillisecond);

// Starts each of the longest tracks for the first time, while the one before still plays. Must be a small
// part of a frame.
void StartTrack(benchmark::State& state) {
  constexpr std::uintmax_t kSmallestTrackBytes = 200'000;
  const Path root = FindAssetRoot();
  SdlAudio device(root);
  if (device.IsMissing())
    return state.SkipWithError("no sound device; SDL_AUDIODRIVER=dummy stands in for one");
  Log log;
  Audio audio(device, log);
  std::vector<double> times;
  std::string playing;
  for (auto _ : state) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "assets/audio")) {
      if (entry.path().extension() != ".ogg" || entry.file_size() < kSmallestTrackBytes) continue;
      const std::string track = entry.path().lexically_relative(root);
      const Stopwatch watch;
      audio.Play(AudioChannel::kSfx, track, {.loop = true});
      audio.Stop(std::exchange(playing, track));
      times.push_back(watch.Milliseconds());
      if (!audio.IsPlaying(track)) return state.SkipWithError((track + " did not play").c_str());
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
  }
  state.counters["tracks"] = static_cast<double>(times.size());
  if (times.empty()) return state.SkipWithError("no track was started");
  ReportTimes(state, times);
}
BENCHMARK(StartTrack)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sb
