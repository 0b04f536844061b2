#include "app/command_line.h"
#include "levels/make_game.h"
#include "tools/gallery/tours.h"
#include "tools/playtest/size_flag.h"

int main(int argc, char** argv) {
  sb::CommandLine flags("gallery",
                        "Takes a screenshot of every place, cut-scene, screen and dialog of Snowbound.");
  sb::DriverOptions options;
  std::string folder;
  std::string filter;
  std::string last_step = "clk_outro1";
  flags.add_option("folder", folder, "Where the pictures go")->required();
  flags.add_option("--only", filter, "Write only the pictures whose names contain this")->type_name("TEXT");
  flags.add_option("--until", last_step, "Stop after this step of the walkthrough")->type_name("STEP");
  sb::AddSizeFlag(flags, options.screen_size);

  return flags.Run(argc, argv, [&] {
    options.config = flags.config;
    options.log_sink = flags.LogSink();
    sb::Driver driver(sb::MakeGame, options);
    sb::Album album(driver, folder, filter);
    sb::TourMenu(driver, album);
    sb::TourStory(driver, album, last_step);
    return 0;
  });
}
