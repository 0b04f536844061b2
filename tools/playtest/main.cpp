/*
 * Plays the game by commands from standard input and writes the answers to standard output. It
 * supplies the three story functions that `RunCommands` cannot have itself, because they need the
 * game's own code.
 */
#include "app/command_line.h"
#include "game/core/story_shortcuts.h"
#include "levels/make_game.h"
#include "tools/playtest/begin_chapter.h"
#include "tools/playtest/commands.h"
#include "tools/playtest/play_to.h"
#include "tools/playtest/size_flag.h"

namespace {

constexpr char kPlayer[] = "Player";

void BeginChapter(sb::Driver& driver, const std::string& chapter) {
  // Returns early because this start does its own settling.
  if (chapter == sb::kBonusChapterWord) return sb::BeginBonusChapter(driver, kPlayer);
  if (!chapter.empty())
    throw sb::PlayError("there is no chapter " + chapter + "; there is " + sb::kBonusChapterWord);
  sb::BeginStory(LevelOf(driver), kPlayer);
  driver.Settle();
}

void PlayToStep(sb::Driver& driver, const std::string& step) {
  sb::PlayTo(driver, step);
  driver.Settle();
}

// Drops the result, so a restart with no story to resume is not an error.
void ResumeStory(sb::Driver& driver) { sb::ResumeStory(LevelOf(driver)); }

}  // namespace

int main(int argc, char** argv) {
  sb::CommandLine flags("playtest", "Plays Snowbound without a window, from commands on standard input.");
  sb::DriverOptions options;
  flags.add_option("--seed", options.seed, "Seed of the random numbers")->type_name("N");
  sb::AddSizeFlag(flags, options.screen_size);

  return flags.Run(argc, argv, [&] {
    // Copied inside the callback, when the command line has been read.
    options.data_dir = flags.data_dir;
    options.config = flags.config;
    options.log_sink = flags.LogSink();
    sb::Driver driver(sb::MakeGame, options);
    const sb::StoryCommands story{.begin = BeginChapter, .play_to = PlayToStep, .resume = ResumeStory};
    // One failed command is enough for 1.
    return sb::RunCommands(driver, story, std::cin, std::cout) ? 0 : 1;
  });
}
