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

struct MapPlace {
  const char* room;
  bool is_bonus = false;
};
constexpr std::array kMapPlaces = {
    MapPlace{"rm_toystoreyard1"},
    MapPlace{"rm_townsquare2"},
    MapPlace{"rm_mayusapartment3"},
    MapPlace{kBonusStartRoom, true},
};

// The peak of resident memory, and how far it rose above what the chapter held just before the press; the
// picture cache's largest size meanwhile, the late pictures of the opening and how long it waited for them.
void MapOpening(benchmark::State& state) try {
  const MapPlace& place = kMapPlaces.at(static_cast<std::size_t>(state.range(0)));
  const TemporaryFolder saves;
  WriteFirstVisits(saves.path(), place.room, place.is_bonus);
  for (auto _ : state) {
    TimedGame game(saves.path());
    ResumeChapter(game);
    game.PlayUntil([&] { return game.Level().room.GetCurrent() == place.room; });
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
    state.counters["resident_before_mb"] = before_mb;
    state.counters["peak_resident_mb"] = PeakResidentMegabytes();
    state.counters["peak_rise_mb"] = PeakResidentMegabytes() - before_mb;
    state.counters["cache_before_mb"] = cache_before_mb;
    state.counters["cache_most_mb"] = cache_most_mb;
    state.counters["late_pictures"] = opening.late_pictures;
    const PictureHold::Record& waits = game.Level().modules.Find<IntMapImpl>()->PictureWaits();
    state.counters["waited_s"] = waits.longest_seconds;
    state.SetLabel(fmt::format("{}: worst frame {:.1f} ms ({:.1f} ms CPU)", place.room, opening.milliseconds,
                               opening.cpu_milliseconds));
  }
} catch (const std::exception& error) {
  state.SkipWithError(error.what());
}
BENCHMARK(MapOpening)->DenseRange(0, kMapPlaces.size() - 1)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace sb
