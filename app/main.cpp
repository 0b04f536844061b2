/*
 * Turns the command line into one run of the game. `main` declares its own flags and hands `Play`
 * to `CommandLine::Run`, which parses first and then calls it. `Play` picks the save folders and
 * opens the SDL platform, and `PlayOn` runs the engine on that until the main loop returns, so the
 * exit code travels back the same way.
 */
#include <random>

#include "app/command_line.h"
#include "engine/engine.h"
#include "levels/make_game.h"
#include "platform/sdl/main_loop.h"
#include "platform/sdl/sdl_platform.h"

namespace sb {
namespace {

int PlayOn(SdlPlatform& platform, const CommandLine& flags, std::optional<bool> fullscreen) {
  Engine engine(platform.Services(), flags.config, std::random_device()());
  engine.log.SetSink(flags.LogSink());
  if (SimulatedPhone* phone = platform.Phone()) {
    phone->SetLog([&engine](const std::string& line) { engine.log.Trace(line); });
  }
  // The subscription is kept in a named variable so that it lasts until this function returns,
  // past `Shutdown`.
  const Subscription save_failures = engine.bus.Subscribe<Event_Save_Failed>(
      [](const Event_Save_Failed& failure) { std::cerr << "snowbound: " << failure.reason << '\n'; });
  if (fullscreen) engine.SetFullscreenForThisRun(*fullscreen);

  const std::unique_ptr<Game> game = MakeGame(engine);
  engine.Start(*game);
  RunMainLoop(engine, platform);
  engine.Shutdown();
  return engine.ExitCode();
}

int Play(const CommandLine& flags, std::optional<bool> fullscreen) {
  const UserFolders folders =
      flags.data_dir.empty() ? UserFolders::Standard() : UserFolders::Below(flags.data_dir);
  SdlPlatform platform(folders, flags.config);
  return PlayOn(platform, flags, fullscreen);
}

}  // namespace
}  // namespace sb

int main(int argc, char** argv) {
  sb::CommandLine flags("snowbound", "Snowbound, a hidden-object puzzle adventure.");
#ifdef SNOWBOUND_DEVTOOLS
  // Set before the flags are parsed, so a `--set debug=...` on the command line is applied after
  // it.
  flags.config.Set("debug", "1");
#endif
  // Stays empty when neither flag is given, and `PlayOn` then leaves the screen mode alone.
  std::optional<bool> fullscreen;
  CLI::Option* full = flags.add_flag_callback(
      "--fullscreen", [&] { fullscreen = true; }, "Start on the full screen");
  flags
      .add_flag_callback(
          "--windowed", [&] { fullscreen = false; }, "Start in a window")
      ->excludes(full);
  return flags.Run(
      argc, argv, [&] { return sb::Play(flags, fullscreen); }, sb::ShowStartFailure);
}
