// How long the player's record of a whole game takes to write, and to read back and check. A Continue reads
// it once, and every place left writes it.

#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>

#include "bench/timed_game.h"
#include "game/core/story_sense.h"
#include "levels/levelext/places.h"

namespace sb {
namespace {

// Both stories finished, each step with what it saves.
std::string WholeGameRecord() {
  const TemporaryFolder saves;
  const ChapterSteps& bonus = BenchChapters().back();
  WriteChapterGame(saves.path(), bonus, kBonusStartRoom, [](const std::string&) { return true; });
  std::ostringstream text;
  text << std::ifstream(saves.path() / "player-1.json", std::ios::binary).rdbuf();
  return text.str();
}

// Must stay within 10 ms.
void ReadRecord(benchmark::State& state) {
  const std::string record = WholeGameRecord();
  state.SetLabel(std::to_string(record.size() / 1024) + " KB");
  for (auto _ : state) {
    std::optional<ProfileState> read = ResumableRecord(record);
    if (!read) return state.SkipWithError("the record was refused");
    benchmark::DoNotOptimize(read);
  }
}
BENCHMARK(ReadRecord)->Unit(benchmark::kMillisecond);

void WriteRecord(benchmark::State& state) {
  const std::optional<ProfileState> record = ResumableRecord(WholeGameRecord());
  if (!record) return state.SkipWithError("the record was refused");
  for (auto _ : state) {
    std::string written = record->ToJson();
    benchmark::DoNotOptimize(written);
  }
}
BENCHMARK(WriteRecord)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sb
