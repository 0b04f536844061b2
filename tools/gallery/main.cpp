/*
 * Reads the command line and runs the chosen screenshot tours. Up to four of them share one driver
 * and one album, so each starts from the game state the one before it left. The phone tour comes
 * last and gets only the options, folder and filter, because it builds a game of its own.
 */
#include <iostream>
#include <set>

#include "app/command_line.h"
#include "levels/make_game.h"
#include "tools/gallery/tours.h"
#include "tools/playtest/size_flag.h"

namespace {

constexpr char kAllTours[] = "menu,story,bonus,extras,phone";

std::set<std::string> Words(const std::string& list) {
  std::set<std::string> words;
  for (std::size_t start = 0; start <= list.size();) {
    // Without a further comma, find gives npos and the minimum turns it into the list's size, so
    // the last word ends there and the next start lies past the loop's bound. For "menu,,story"
    // the second pass has start and comma both at 5, and the empty word is dropped.
    const std::size_t comma = std::min(list.find(',', start), list.size());
    if (comma > start) words.insert(list.substr(start, comma - start));
    start = comma + 1;
  }
  return words;
}

}  // namespace

int main(int argc, char** argv) {
  sb::CommandLine flags("gallery",
                        "Takes a screenshot of every place, cut-scene, screen and dialog of Snowbound.");
  sb::DriverOptions options;
  std::string folder;
  std::string filter;
  std::string last_step = "clk_outro3";
  std::string last_bonus_step = "clk_outroext";
  std::string tours = kAllTours;
  flags.add_option("folder", folder, "Where the pictures go")->required();
  flags.add_option("--only", filter, "Write only the pictures whose names contain this")->type_name("TEXT");
  flags.add_option("--until", last_step, "Stop the story after this step of its walkthrough")
      ->type_name("STEP");
  flags.add_option("--until-bonus", last_bonus_step, "Stop the bonus chapter after this step")
      ->type_name("STEP");
  flags.add_option("--tours", tours, std::string("Which tours to take, of ") + kAllTours)->type_name("LIST");
  sb::AddSizeFlag(flags, options.screen_size);

  return flags.Run(argc, argv, [&] {
    // The arguments reach the flags only through Run, so the options are filled in here and not
    // before it.
    options.config = flags.config;
    options.log_sink = flags.LogSink();
    const std::set<std::string> chosen = Words(tours);
    {
      sb::Driver driver(sb::MakeGame, options);
      sb::Album album(driver, folder, filter);
      // The menu tour makes the story's player; the others make theirs.
      if (chosen.contains("menu")) sb::TourMenu(driver, album);
      if (chosen.contains("story")) sb::TourStory(driver, album, last_step);
      if (chosen.contains("bonus")) {
        // A bonus chapter that stops short is only reported, and the later tours still run with an
        // exit code of 0. TourStory throws instead, which skips whatever follows it.
        if (const auto failure = sb::TourBonus(driver, album, last_bonus_step))
          std::cerr << "gallery: the bonus chapter stopped short of " << last_bonus_step << ": " << *failure
                    << '\n';
      }
      if (chosen.contains("extras")) sb::TourExtras(driver, album);
    }
    if (chosen.contains("phone")) sb::TourPhone(sb::MakeGame, options, folder, filter);
    return 0;
  });
}
