// What opening the map costs in memory, in a chapter whose places have had time to get their pictures ready.
// It needs a display.

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "bench/memory_use.h"
#include "bench/timed_game.h"
#include "game/hubs.h"
#include "game/interface/map/int_map.h"
#include "levels/levelext/places.h"

namespace sb {
namespace {

// Long enough for the forecast to fill the picture cache.
constexpr double kSettleSeconds = 4;
constexpr double kOpenSeconds = 2;
constexpr double kMegabyte = 1e6;

// Where the map is opened in each chapter, in the order of `BenchChapters`.
constexpr std::array kMapRooms = {"rm_toystoreyard1", "rm_townsquare2", "rm_mayusapartment3",
                                  kBonusStartRoom};
constexpr char kMap[] = "int_map";

// The peak of resident memory, and how far it rose above what the chapter held just before the press; the
// picture cache's largest size meanwhile, the late pictures of the opening and how long it waited for them.
void MapOpening(benchmark::State& state) try {
  const auto chapter = static_cast<std::size_t>(state.range(0));
  const char* const room = kMapRooms.at(chapter);
  const TemporaryFolder saves;
  WriteChapterFirstVisits(saves.path(), BenchChapters().at(chapter), room);
  for (auto _ : state) {
    TimedGame game(saves.path());
    ResumeChapter(game, room);
    game.Settle();
    game.Play(kSettleSeconds);

    ForgetPeakMemory();
    const double before_mb = ResidentMegabytes();
    const double cache_before_mb = static_cast<double>(game.Pictures().Bytes()) / kMegabyte;
    WorstFrame opening;
    game.Watch(&opening, "map");
    game.Frame([&] { game.Level().interface.MapShow(); });
    double cache_most_mb = cache_before_mb;
    const Stopwatch watch;
    while (watch.Milliseconds() < kOpenSeconds * 1000) {
      game.Frame();
      cache_most_mb = std::max(cache_most_mb, static_cast<double>(game.Pictures().Bytes()) / kMegabyte);
    }
    game.Watch(nullptr);
    if (!game.Level().scene[kMap].IsShown())
      throw std::runtime_error("the map did not open in " + std::string(room));
    state.counters["resident_before_mb"] = before_mb;
    state.counters["peak_resident_mb"] = PeakResidentMegabytes();
    state.counters["peak_rise_mb"] = PeakResidentMegabytes() - before_mb;
    state.counters["cache_before_mb"] = cache_before_mb;
    state.counters["cache_most_mb"] = cache_most_mb;
    state.counters["late_pictures"] = opening.late_pictures;
    const PictureHold::Record& waits = game.Level().modules.Find<IntMapImpl>()->PictureWaits();
    state.counters["waited_s"] = waits.longest_seconds;
    state.SetLabel(fmt::format("{}: worst frame {:.1f} ms ({:.1f} ms CPU)", room, opening.milliseconds,
                               opening.cpu_milliseconds));
  }
} catch (const std::exception& error) {
  state.SkipWithError(error.what());
}
BENCHMARK(MapOpening)->DenseRange(0, kMapRooms.size() - 1)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace sb
