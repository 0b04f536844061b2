/*
 * Runs the benchmarks, or, when started with `kFirstFrameFlag` and a data folder, only builds one
 * `TimedGame` there.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "bench/timed_game.h"

int main(int argc, char** argv) {
  if (argc == 3 && std::string_view(argv[1]) == sb::kFirstFrameFlag) {
    const sb::TimedGame game(argv[2]);
    // Ends without running destructors, so that whoever times this process does not time the
    // game's closing.
    std::_Exit(EXIT_SUCCESS);
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
