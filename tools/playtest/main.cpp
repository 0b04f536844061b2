#include <cstdio>

#include "app/command_line.h"
#include "game/core/story_shortcuts.h"
#include "levels/make_game.h"
#include "tools/playtest/commands.h"
#include "tools/playtest/play_to.h"

namespace {

constexpr int kLargestSide = 8192;

sb::Vec2 ParseSize(const std::string& text) {
  int width = 0;
  int height = 0;
  char surplus = 0;
  if (std::sscanf(text.c_str(), "%5dx%5d%c", &width, &height, &surplus) != 2 || std::min(width, height) < 1 ||
      std::max(width, height) > kLargestSide) {
    throw CLI::ValidationError("--size", text + " is not a size such as 1366x768");
  }
  return sb::Vec2(width, height);
}

void BeginStory(sb::Driver& driver) {
  sb::BeginStory(LevelOf(driver), "Player");
  driver.Settle();
}

void PlayToStep(sb::Driver& driver, const std::string& step) {
  sb::PlayTo(driver, step);
  driver.Settle();
}

void ResumeStory(sb::Driver& driver) { sb::ResumeStory(LevelOf(driver)); }

}  // namespace

int main(int argc, char** argv) {
  sb::CommandLine flags("playtest", "Plays Snowbound without a window, from commands on standard input.");
  sb::DriverOptions options;
  flags.add_option("--seed", options.seed, "Seed of the random numbers")->type_name("N");
  flags
      .add_option_function<std::string>(
          "--size", [&](const std::string& text) { options.screen_size = ParseSize(text); },
          "Size of the screen")
      ->type_name("WxH");

  return flags.Run(argc, argv, [&] {
    options.data_dir = flags.data_dir;
    options.config = flags.config;
    options.log_sink = flags.LogSink();
    sb::Driver driver(sb::MakeGame, options);
    const sb::StoryCommands story{.begin = BeginStory, .play_to = PlayToStep, .resume = ResumeStory};
    return sb::RunCommands(driver, story, std::cin, std::cout) ? 0 : 1;
  });
}
